#include "settings-panel.h"

#include "materials-table.h"
#include "panel-state.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

struct UnitSegment {
    std::string_view units;
    const char* label;
};

constexpr std::array<UnitSegment, 3> UNIT_SEGMENTS = {{{"ft", "Feet"}, {"in", "Inches"}, {"m", "Metric"}}};

} // namespace

SettingsPanel::SettingsPanel(Actions actions, QWidget* parent)
    : FloatingPanel(qs(findPanel("devtools")->header), parent) {
    addPinButton(std::move(actions.togglePin));
    bodyLayout()->addWidget(makeLabel("Units", "section", this));
    auto* segmented = new QHBoxLayout;
    segmented->setSpacing(0);
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i) {
        QPushButton* segment = makeButton(UNIT_SEGMENTS[i].label, ButtonStyle::Segment, this);
        connect(segment, &QPushButton::clicked, this,
                [this, units = UNIT_SEGMENTS[i].units, setUnits = actions.setUnits] {
                    showUnits(units);
                    if (setUnits) setUnits(units);
                });
        segmented->addWidget(segment);
        segments_[i] = segment;
    }
    bodyLayout()->addLayout(segmented);

    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(makeLabel("Materials & Export", "section", this));
    materials_ = new MaterialsTable(std::move(actions.materialsRows), std::move(actions.buildPlan), this);
    bodyLayout()->addWidget(materials_);
    bodyLayout()->addStretch();
}

void SettingsPanel::showUnits(std::string_view units) {
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i)
        setMarked(segments_[i], UNIT_SEGMENTS[i].units == units);
}

QPushButton* SettingsPanel::unitButton(std::string_view units) const {
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i)
        if (UNIT_SEGMENTS[i].units == units) return segments_[i];
    return nullptr;
}

} // namespace tc
