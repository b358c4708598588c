// The application controller: the one live design, the rebuild cycle that turns it into what the
// window shows, parameter edits, the openings-fit check, templates, and undo and redo.
//
// Plain C++: the interface layer implements WorkspaceView (scene, dialogs, pickers, buttons) and
// Timers, and forwards pointer releases and the undo keys. Tests drive it with fakes.
#pragma once

#include "key-value-store.h"
#include "materials-summary.h"
#include "openings-fit.h"
#include "shed-engine.h"
#include "state-link.h"
#include "undo-manager.h"
#include "view-state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// What the controller asks of the interface. Every call has a do-nothing default, so a part of
// the interface that does not exist yet needs no stub.
class WorkspaceView {
  public:
    virtual ~WorkspaceView() = default;
    // Replace the scene's layer objects with those of `result` for the view mode last shown, then
    // frame the model (dispose, build, visibility, frame).
    virtual void showModel(const FramingResult&) {}
    // Puts the view mode, group switches and colour scheme in force and marks them in the view
    // controls; the camera stays where it is.
    virtual void showViewState(const ViewState&) {}
    // Moves the camera and its orbit target at once.
    virtual void setCameraPose(const CameraPose&) {}
    virtual void setStatus(const std::string&) {}
    // The materials summary is out of date; a shown table reads it again.
    virtual void refreshMaterials() {}
    virtual void refreshWallLabels() {}
    virtual void setSelectionMeta(const SelectionMeta&, double /*zEave*/, double /*zRidge*/) {}
    virtual void updateUndoButtons(bool /*canUndo*/, bool /*canRedo*/) {}
    virtual void redrawSelectionOutline() {}
    virtual void clearSelection() {}
    virtual void invalidateTextures() {}
    virtual void refreshSliderList() {}
    virtual void refreshSidingPicker() {}
    virtual void refreshRoofPicker() {}
    virtual void markTemplate(std::string_view /*id*/) {}
    // A question about the design takes over: an open slider closes, so no drag goes on behind it.
    virtual void closeSliders() {}
    // The unit system changed: mark its segment, re-format value labels and the dimension overlay.
    virtual void showUnits(std::string_view /*units*/) {}
    // Shows the value a slider just set, as the value and its unit ("12ft").
    virtual void setValueLabel(std::string_view /*key*/, const std::string&) {}
    // The shared two-button question; `answer(true)` for confirm, `answer(false)` for cancel or a
    // press outside the box.
    virtual void confirmDialog(const std::string& /*title*/, const std::string& /*body*/,
                               const std::string& /*confirmLabel*/, const std::string& /*cancelLabel*/,
                               std::function<void(bool)> answer) {
        answer(false);
    }
};

// Restartable single-shot timers of the interface thread.
class Timers {
  public:
    virtual ~Timers() = default;
    // (Re)starts the timer named `name`: `fire` runs once, `ms` after the last restart.
    virtual void restart(std::string_view name, int ms, std::function<void()> fire) = 0;
};

// Analytics and the design library reach the controller through these hooks; they do nothing
// until those parts are wired in.
struct ControllerHooks {
    std::function<void(std::string_view event, const Json& properties)> track{};
    std::function<void()> markDirty{};
};

// The store key of the base address shared links are written with; DEFAULT_LINK_BASE when unset.
inline constexpr std::string_view LINK_BASE_STORE_KEY = "tc_link_base";

// How an edit enters the undo history: one step of its own, or a step shared with the rest of a
// drag gesture (the first edit of the gesture takes the snapshot).
enum class UndoStep { snapshot, batch };

class AppController {
  public:
    // Reads the stored unit system; the design is DEFAULTS until start().
    AppController(WorkspaceView& view, Timers& timers, KeyValueStore& store, ControllerHooks hooks = {});

    // The start of a session: app_opened, a fresh copy of DEFAULTS, what the start link carries
    // (design, view mode, template id, camera; a config it cannot read leaves the defaults and logs
    // the warning), pickers, the first rebuild, then one more for the selection, which attaches
    // only after the first; the stored unit system is applied 600 ms later.
    void start(const StateLinkContents* startLink = nullptr);

    // The record in force, from the first moment on.
    ShedConfig& currentConfig() { return live_; }
    const ViewState& viewState() const { return view_; }
    std::string_view view() const { return viewModeName(view_.mode); }
    const std::string& templateId() const { return templateId_; }
    UndoManager& undoManager() { return undo_; }
    // The takeoff of the last rebuild, estimated when first read, at the prices in force.
    MaterialsSummary& materials() { return materials_; }
    // The builder's price list (CSV) stored and put in force; "" or why not (nothing changes).
    std::string setPriceList(std::string_view csv);
    // Back to the built-in prices. False when the store could not be written.
    bool resetPrices();
    double zEave() const { return zEave_; }
    double zRidge() const { return zRidge_; }
    int rebuildCount() const { return rebuilds_; }
    // How long the engine took in the last rebuild, in milliseconds.
    double lastEngineMs() const { return lastEngineMs_; }
    const std::string& units() const { return units_; }

    // The rebuild cycle: engine, scene, status, materials, framing, labels, selection metadata,
    // undo buttons, selection outline. Synchronous.
    void render();

    // The one road for every change of the live design: the undo step, markDirty, `change` applied
    // to the record in place, the rebuild. Refused (nothing happens) while the openings question
    // is open, since the design it asks about must not move under it.
    void editDesign(UndoStep step, const std::function<void(ShedConfig&)>& change);
    // The same road for a change that may refuse itself: `change` says whether it changed the
    // record. A refused change leaves no undo step, no dirty mark and no rebuild. True when applied.
    bool tryEditDesign(UndoStep step, const std::function<bool(ShedConfig&)>& change);

    // A slider step: `value` is the slider's text. Text that is not a number leaves the design
    // unchanged.
    void updateParam(std::string_view key, std::string_view value);
    // A pointer button went down or up anywhere in the window. A release closes the open undo
    // batch and ends the gesture, so the openings-fit check held back during the drag runs.
    void pointerPressed() { pointerDown_ = true; }
    void pointerReleased();
    void markDirty();
    void postRestore(const ShedConfig& record);
    // A saved design replaces the live one under its own template: controls, pickers and model
    // rebuilt, the selection cleared. Takes no undo step (the library clears the history).
    void loadDesign(const ShedConfig& design, std::string_view templateId);
    // The Undo and Redo buttons (with analytics); the keys call undoKey/redoKey (without).
    void doUndo();
    void doRedo();
    void undoKey();
    void redoKey();
    void selectTemplate(std::string_view id);
    void chooseSiding(const std::string& siding);
    void chooseRoofType(const std::string& roofType);
    // The colour setters: a colour text equal to the stored one (exactly) changes nothing.
    void setSidingColor(const std::string& colour);
    void setShingleColor(const std::string& colour);
    void setTrimColor(const std::string& colour);
    // The view toggle: a new mode rebuilds (the layers differ); the envelope view turns every group on.
    void setView(std::string_view mode);
    // Flips one layer group's switch (no rebuild); unknown groups change nothing.
    void toggleLayerGroup(std::string_view group);
    // Puts a whole view state in force (a link, a plan capture restoring the view), camera included.
    void restoreViewState(const ViewState& state);
    // The camera came to rest after the user moved it: the record follows the view.
    void cameraSettled(const CameraPose& pose) { view_.camera = pose; }
    void checkOpeningsFit();
    bool openingsQuestionOpen() const { return questionOpen_; }
    // Puts a unit system in force and stores it.
    void setUnits(std::string_view units);

    // "Share Link": the link of the design, the view mode and the camera at rest.
    std::string stateLink() const;

    // Raises a usage event through the analytics hook; never fails.
    void track(std::string_view event, const Json& properties);

  private:
    void restoreFromLink(const StateLinkContents& link);
    bool restoreFrom(std::optional<ShedConfig> record);
    void showWholeDesign();
    void setColour(const char* key, const std::string& colour, bool textured);
    // A picker choice with its undo step and analytics event; nothing when already in force.
    void applyChoice(const char* key, const std::string& value, std::string_view event,
                     const Json& extraProperties);

    WorkspaceView& ui_;
    Timers& timers_;
    KeyValueStore& store_;
    ControllerHooks hooks_;
    ShedConfig live_ = DEFAULTS;
    std::string units_;
    ViewState view_;
    std::string templateId_ = std::string(DEFAULT_TEMPLATE_ID);
    UndoManager undo_;
    MaterialsSummary materials_;
    std::optional<ShedConfig> preResize_; // the design before the first size or pitch step of a gesture
    bool pointerDown_ = false;
    bool fitCheckDue_ = false; // the fit check waits for the end of the gesture
    bool questionOpen_ = false;
    double zEave_ = 0, zRidge_ = 0;
    int rebuilds_ = 0;
    double lastEngineMs_ = 0;
    Json lastOldValue_, lastNewValue_; // of the last slider step, for the debounced event
};

} // namespace tc
