// The layers panel: one check row per layer group, in LAYER_GROUPS order, all on at start.
#pragma once

#include "floating-panel.h"
#include "layer-groups.h"

#include <array>

class QCheckBox;

namespace tc {

class LayersPanel : public FloatingPanel {
  public:
    // A press anywhere on a row flips its box and hands the group to `onToggle` (toggleLayer).
    explicit LayersPanel(std::function<void(std::string_view group)> onToggle, QWidget* parent = nullptr);

    // Shows the switches in force, for changes made elsewhere (the envelope view turns all on).
    void showSwitches(const GroupSwitches& switches);

    QWidget* row(std::size_t group) const { return rows_[group]; }
    QCheckBox* checkBox(std::size_t group) const { return boxes_[group]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void flip(std::size_t group);

    std::function<void(std::string_view)> onToggle_;
    std::array<QWidget*, LAYER_GROUP_COUNT> rows_{};
    std::array<QCheckBox*, LAYER_GROUP_COUNT> boxes_{};
};

} // namespace tc
