// The Customize sidebar at the left edge: the name bar slot and the collapse chevron, the hint
// line, the specs summary, the template grid and the siding and roof pickers, and the build
// plan request and the structure badge at the foot. It scrolls when the window is too short for it.
#pragma once

#include "specs-summary.h"

#include <QWidget>

#include <functional>
#include <string_view>

class QHBoxLayout;
class QPushButton;

namespace tc {

class RoofPicker;
class SidingPicker;
class TemplateGrid;

class CustomizeSidebar : public QWidget {
  public:
    struct Actions {
        std::function<void()> collapse{};  // setCustomizeExpanded(false)
        std::function<void()> buildPlan{}; // getBuildPlan
        SpecsSummary::Actions specs{};
        std::function<void(std::string_view id)> selectTemplate{};
        std::function<void(std::string_view id)> chooseSiding{};
        std::function<void(std::string_view id)> chooseRoofType{};
        std::function<void()> showStructure{}; // the structure badge opens the Structure panel
    };

    explicit CustomizeSidebar(Actions actions, QWidget* parent = nullptr);

    // Full height at the left edge of a window of `window` size, sidebarWidth() wide.
    void place(QSize window);
    // Puts the shed name bar into the slot beside the collapse chevron.
    void setNameBar(QWidget* nameBar);

    SpecsSummary* specs() const { return specs_; }
    TemplateGrid* templates() const { return templates_; }
    SidingPicker* sidingPicker() const { return siding_; }
    RoofPicker* roofPicker() const { return roof_; }
    QPushButton* collapseButton() const { return collapse_; }
    QPushButton* buildPlanButton() const { return buildPlan_; }
    // The structure badge: "Structure ✓" in the accent, or the warnings or failures in their colour.
    void showStructureBadge(const QString& text, const QColor& colour);
    QPushButton* structureBadge() const { return structure_; }

  private:
    QHBoxLayout* topRow_;
    QWidget* nameBar_;
    QPushButton* collapse_;
    SpecsSummary* specs_;
    TemplateGrid* templates_;
    SidingPicker* siding_;
    RoofPicker* roof_;
    QPushButton* buildPlan_;
    QPushButton* structure_;
};

} // namespace tc
