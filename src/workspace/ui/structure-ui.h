// The structure checks in the window: the badge in the Customize sidebar, the Structure panel
// with its fix buttons, the settings panel's load settings and the inspector's lines. The checks
// are worked out after a rebuild only while the badge or the panel is on screen (or the
// inspector asks for the selection's line).
#pragma once

#include "app.h"
#include "structure-status.h"

#include <functional>
#include <string_view>

class QWidget;

namespace tc {

class CustomizeSidebar;
class SettingsPanel;
class StructurePanel;
class StructureSettings;

class StructureUi {
  public:
    // `edited` runs after a fix changed the design (the pickers catch up with it).
    StructureUi(AppController& app, KeyValueStore& store, QWidget* host, CustomizeSidebar& sidebar,
                SettingsPanel& settings, std::function<void()> edited);

    // After every rebuild.
    void rebuilt();
    // Brings the badge and the panel up to date, if either is on screen.
    void refresh();
    void showUnits(std::string_view units);
    void openPanel();
    // Puts the panel back over the overlays the window has just laid out and raised.
    void raisePanel();
    // The inspector's lines for `record`.
    std::vector<PanelRow> inspectorRows(const SelectionRecord& record);

    StructurePanel* panel() const { return panel_; }
    StructureSettings* settings() const { return settings_; }
    StructureStatus& status() { return status_; }

  private:
    void applyFix(const StructureFix& fix);

    AppController& app_;
    CustomizeSidebar& sidebar_;
    StructureStatus status_;
    std::function<void()> edited_;
    StructurePanel* panel_;
    StructureSettings* settings_;
    int shownRuns_ = 0; // the run of the checks the badge and panel show
};

} // namespace tc
