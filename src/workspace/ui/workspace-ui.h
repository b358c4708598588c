// The workspace in the main window: the controller with its timers, and the overlays over the 3D
// view (Customize sidebar, panel rail, action group, view-mode toggle, dimension overlay, floating
// panels, popovers and the confirmation dialog), laid out on every resize and kept in step with
// the panel state. It implements what the controller asks of the interface.
#pragma once

#include "app.h"
#include "http-client.h"
#include "inspector.h"
#include "panel-state.h"
#include "qt-timers.h"
#include "user-prompts.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QMainWindow;
class QWidget;

namespace tc {

class ViewportWidget;
class ActionGroup;
class AssistantPanel;
class AssistantRequests;
class DesignLibraryUi;
class DocumentExportUi;
class DesignsPanel;
class ColorPopover;
class ConfirmDialog;
class CutListDialog;
class PriceListDialog;
class CustomizeButton;
class CustomizeSidebar;
class DimensionOverlay;
class HelpPopover;
class LayersPanel;
class PanelRail;
class RefMenu;
class SelectionPanel;
class StructureUi;
class SettingsPanel;
class SliderPopover;
class ViewModeToggle;
class IssueTools;
class LogBuffer;
class WindowPrompts;

// The store key of the design service address the settings panel keeps; empty or unset for the
// service built into the program.
inline constexpr std::string_view SERVICE_ADDRESS_STORE_KEY = "tc_service_url";

// The design service as the host reaches it: the client every request goes through, and an address
// given for this run (--service or TC_SERVICE_URL) that takes the place of the stored one.
struct WorkspaceService {
    HttpClient* client = nullptr;
    std::string fixedAddress{};
    // The recent log entries issue reports quote; the workspace keeps its own when null.
    const LogBuffer* log = nullptr;
    // False while the user asks that nothing about their use leaves the machine (the analytics
    // opt-out or the privacy signal): diagnostics nobody asked for are then not uploaded.
    std::function<bool()> mayShareUsage{};
};

// Width of the panel rail at the window's left edge; the sidebar and the left-hand panels stand
// to its right.
inline constexpr int RAIL_WIDTH = 64;

class WorkspaceUi final : public QObject, public WorkspaceView, public InspectorView {
  public:
    // Builds the overlays inside `window` over `viewport`; the design store keeps the unit
    // system and the first-start mark. Call start() once the window is shown.
    // `newShed` restarts the workspace from the defaults ("New shed"); the owner does it once the
    // press that asked for it has returned. Every box the workspace raises goes through `prompts`;
    // when null, through the window's own boxes.
    WorkspaceUi(QMainWindow& window, ViewportWidget& viewport, KeyValueStore& store,
                ControllerHooks hooks = {}, std::function<void()> newShed = {}, WorkspaceService service = {},
                UserPrompts* prompts = nullptr);
    ~WorkspaceUi() override;

    // The start-up sequence: what the start link carries (if any), or else the working shed the
    // last run left unless `resume` is false ("New shed"); first rebuilds, refreshers, the
    // sidebar's orientation default.
    void start(const StateLinkContents* startLink = nullptr, bool resume = true);
    // The window closes or the workspace restarts: what the library must keep is stored.
    void shutdown();

    AppController& controller() { return app_; }
    Inspector& inspector() { return inspector_; }
    StructureUi& structure() { return *structure_; }
    CustomizeSidebar* sidebar() const { return sidebar_; }
    SelectionPanel* selectionPanel() const { return selection_; }
    RefMenu* refMenu() const { return refMenu_; }
    DesignLibraryUi& library() { return *library_; }
    const PanelState& panels() const { return panels_; }
    ActionGroup* actionGroup() const { return actions_; }
    PanelRail* rail() const { return rail_; }
    QWidget* settingsPanel() const;
    AssistantPanel* assistantPanel() const { return assistant_; }
    IssueTools* issueTools() const { return issues_; }
    UserPrompts& prompts() { return *prompts_; }

    // What the controller asks of the interface.
    void showModel(const FramingResult& result) override;
    void showViewState(const ViewState& state) override;
    void setCameraPose(const CameraPose& pose) override;
    void refreshMaterials() override;
    void updateUndoButtons(bool canUndo, bool canRedo) override;
    void invalidateTextures() override;
    void refreshSliderList() override;
    void closeSliders() override;
    void refreshSidingPicker() override;
    void refreshRoofPicker() override;
    void markTemplate(std::string_view id) override;
    void showUnits(std::string_view units) override;
    void confirmDialog(const std::string& title, const std::string& body, const std::string& confirmLabel,
                       const std::string& cancelLabel, std::function<void(bool)> answer) override;
    void setSelectionMeta(const SelectionMeta& meta, double zEave, double zRidge) override;
    void redrawSelectionOutline() override;
    void clearSelection() override;

    // What the inspector asks of the interface.
    void showInspector(const std::optional<InspectorPanel>& panel) override;
    void showOutline(const std::optional<Bounds>& box) override;

  protected:
    // Pointer releases close the undo batch, presses close panels, the undo keys reach the
    // history, and window resizes re-lay the overlays.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layout();
    void apply(const PanelEffects& effects);
    // A press on a part of the selection panel: a picker, the reference menu, or an edit.
    void pressInspector(const PanelAction& action, QWidget* anchor);
    void showPanelState();
    void refreshDisplays();
    // The assistant panel and the requests it sends; nothing to ask without a service client.
    void createAssistant(QWidget* host);
    PressRegion regionOf(QWidget* target) const;
    std::optional<QRect> coveredBySidebar() const;
    // The design service address requests go to now: the run's fixed one, else the stored one.
    std::string serviceAddress() const;
    // A typed address stored under `key`: "" when taken, else why not. Empty is taken (none set).
    QString storeAddress(std::string_view key, const QString& address);

    QMainWindow& window_;
    ViewportWidget& viewport_;
    KeyValueStore& store_;
    WorkspaceService service_;
    const QObjectList windowContentsBefore_; // the window's children before this workspace
    QtTimers timers_;
    AppController app_;
    Inspector inspector_;
    PanelState panels_;
    bool started_ = false;
    bool stepTimed_ = false;        // a slider step waits for its frame, to log where its time went
    bool settingsPolished_ = false; // the settings panel has been laid out once after its first show

    PanelRail* rail_;
    CustomizeSidebar* sidebar_;
    CustomizeButton* customize_;
    ActionGroup* actions_;
    ViewModeToggle* toggle_;
    DimensionOverlay* dimensions_;
    LayersPanel* layers_;
    SettingsPanel* settings_;
    HelpPopover* help_;
    SliderPopover* slider_;
    SelectionPanel* selection_;
    RefMenu* refMenu_;
    std::unique_ptr<DesignLibraryUi> library_;
    std::unique_ptr<DocumentExportUi> exports_;
    std::unique_ptr<StructureUi> structure_;
    IssueTools* issues_ = nullptr;
    ColorPopover* colors_;
    ConfirmDialog* dialog_;
    std::unique_ptr<WindowPrompts> windowPrompts_; // when no prompts were given
    UserPrompts* prompts_;
    CutListDialog* cutList_;
    PriceListDialog* prices_;
    AssistantPanel* assistant_ = nullptr;
    std::unique_ptr<AssistantRequests> requests_;
};

} // namespace tc
