// The workspace in the main window: the controller with its timers, and the overlays over the 3D
// view (Customize sidebar, panel rail, action group, view-mode toggle, dimension overlay, floating
// panels, popovers and the confirmation dialog), laid out on every resize and kept in step with
// the panel state. It implements what the controller asks of the interface.
#pragma once

#include "app.h"
#include "panel-state.h"
#include "qt-timers.h"

#include <QObject>
#include <QRect>
#include <optional>

class QMainWindow;
class QWidget;

namespace tc {

class ViewportWidget;
class ActionGroup;
class ColorPopover;
class ConfirmDialog;
class CustomizeButton;
class CustomizeSidebar;
class DimensionOverlay;
class HelpPopover;
class LayersPanel;
class PanelRail;
class SettingsPanel;
class SliderPopover;
class ViewModeToggle;

// Width of the panel rail at the window's left edge; the sidebar and the left-hand panels stand
// to its right.
inline constexpr int RAIL_WIDTH = 64;

class WorkspaceUi final : public QObject, public WorkspaceView {
  public:
    // Builds the overlays inside `window` over `viewport`; the design store keeps the unit
    // system and the first-start mark. Call start() once the window is shown.
    WorkspaceUi(QMainWindow& window, ViewportWidget& viewport, KeyValueStore& store,
                ControllerHooks hooks = {});
    ~WorkspaceUi() override;

    // The start-up sequence: first rebuilds, refreshers, the sidebar's orientation default.
    void start();

    AppController& controller() { return app_; }
    const PanelState& panels() const { return panels_; }
    ActionGroup* actionGroup() const { return actions_; }
    PanelRail* rail() const { return rail_; }
    QWidget* settingsPanel() const;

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

  protected:
    // Pointer releases close the undo batch, presses close panels, the undo keys reach the
    // history, and window resizes re-lay the overlays.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layout();
    void apply(const PanelEffects& effects);
    void showPanelState();
    void refreshDisplays();
    PressRegion regionOf(QWidget* target) const;
    std::optional<QRect> coveredBySidebar() const;

    QMainWindow& window_;
    ViewportWidget& viewport_;
    QtTimers timers_;
    AppController app_;
    PanelState panels_;
    bool started_ = false;
    bool stepTimed_ = false; // a slider step waits for its frame, to log where its time went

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
    ColorPopover* colors_;
    ConfirmDialog* dialog_;
};

} // namespace tc
