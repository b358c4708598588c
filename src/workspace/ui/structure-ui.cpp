#include "structure-ui.h"

#include "widgets/customize-sidebar.h"
#include "widgets/settings-panel.h"
#include "widgets/structure-panel.h"
#include "widgets/structure-settings.h"
#include "widgets/theme.h"

#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

QColor badgeColour(const std::vector<MemberCheck>& checks) {
    Verdict worst = Verdict::pass;
    for (const MemberCheck& c : checks) worst = std::max(worst, c.verdict);
    return verdictColour(worst);
}

} // namespace

StructureUi::StructureUi(AppController& app, KeyValueStore& store, QWidget* host, CustomizeSidebar& sidebar,
                         SettingsPanel& settings, std::function<void()> edited)
    : app_(app), sidebar_(sidebar), status_(store), edited_(std::move(edited)) {
    panel_ = new StructurePanel(host, [this](const StructureFix& fix) { applyFix(fix); });
    settings_ = new StructureSettings({.setLoads =
                                           [this](const StructureLoads& loads) {
                                               if (!status_.setLoads(loads))
                                                   return QString("The settings could not be stored.");
                                               refresh();
                                               return QString();
                                           },
                                       .showChecks = [this] { openPanel(); }},
                                      &settings);
    // Before the section after Materials & Export's stretch: the panel's column ends in a stretch.
    QVBoxLayout* column = settings.bodyLayout();
    column->insertWidget(column->count() - 1, settings_);
    settings_->showLoads(status_.loads(), app_.units());
}

void StructureUi::rebuilt() {
    status_.rebuilt();
    refresh();
}

void StructureUi::refresh() {
    // Hidden, not merely unseen: the first rebuild comes before the window is on screen.
    const bool badge = !sidebar_.isHidden(), panel = panel_->isVisible();
    if (!badge && !panel) return;
    const ShedConfig& design = app_.currentConfig();
    const std::vector<MemberCheck>& checks = status_.checks(design);
    // The inspector may have worked them out already: what matters is whether these are shown.
    if (status_.runs() == shownRuns_) return;
    shownRuns_ = status_.runs();
    sidebar_.showStructureBadge(qs(structureBadgeText(checks)), badgeColour(checks));
    panel_->showChecks(checks, design, status_.loads());
}

void StructureUi::showUnits(std::string_view units) {
    settings_->showLoads(status_.loads(), units);
}

void StructureUi::openPanel() {
    const ShedConfig& design = app_.currentConfig();
    panel_->showChecks(status_.checks(design), design, status_.loads());
    panel_->open();
}

void StructureUi::raisePanel() {
    panel_->raise();
}

std::vector<PanelRow> StructureUi::inspectorRows(const SelectionRecord& record) {
    const ShedConfig& design = app_.currentConfig();
    return structureInspectorRows(record, status_.checks(design), design);
}

void StructureUi::applyFix(const StructureFix& fix) {
    // One undo step through the one edit path; the rebuild it runs refreshes the panel.
    app_.editDesign(UndoStep::snapshot, [&fix](ShedConfig& design) {
        std::visit([&](const auto& v) { design[fix.key] = v; }, fix.value);
    });
    if (edited_) edited_();
}

} // namespace tc
