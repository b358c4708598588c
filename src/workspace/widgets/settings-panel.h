// The settings panel: the "Units" section with its segmented control and the "Materials &
// Export" section holding the materials summary.
#pragma once

#include "floating-panel.h"
#include "materials-summary.h"

#include <array>
#include <string_view>

namespace tc {

class MaterialsTable;

class SettingsPanel : public FloatingPanel {
  public:
    struct Actions {
        std::function<void(std::string_view units)> setUnits{}; // "ft", "in" or "m"
        std::function<void()> togglePin{};
        std::function<void()> buildPlan{};
        // The rows of the materials table; nothing before the first rebuild.
        std::function<std::optional<std::vector<MaterialsRow>>()> materialsRows{};
    };

    explicit SettingsPanel(Actions actions, QWidget* parent = nullptr);

    // Marks the segment of the unit system in force; an unknown one marks none.
    void showUnits(std::string_view units);

    MaterialsTable* materials() const { return materials_; }
    // The segment of "ft", "in" or "m"; nullptr for any other text.
    QPushButton* unitButton(std::string_view units) const;

  private:
    std::array<QPushButton*, 3> segments_{};
    MaterialsTable* materials_;
};

} // namespace tc
