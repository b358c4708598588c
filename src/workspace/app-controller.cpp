/*
 * Holds the one live design and carries each change to the screen. An edit passes through
 * tryEditDesign, which records undo, marks the design dirty and calls render; render runs the
 * engine and hands its result to the view, the materials summary and the selection. Templates,
 * restored records and start links replace the whole record and go through showWholeDesign
 * instead. Size and pitch edits also arm a delayed check for openings that no longer fit, and
 * while its question is open tryEditDesign refuses further edits. View state is kept apart from
 * the design, and only a change of mode needs a rebuild.
 */
#include "app.h"

#include "json-text.h"
#include "log.h"
#include "price-list-store.h"
#include "units.h"

#include <charconv>
#include <chrono>

namespace tc {

namespace {

// The slider's text as a number, read like JavaScript's parseFloat: leading blanks are skipped
// and trailing text is ignored. Nothing when no number starts the text.
std::optional<double> parseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars takes a leading minus but rejects a plus, so "+12" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // Reads the longest numeric prefix whatever the locale: "12.5ft" gives 12.5, and the rest is
    // left unread.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan" as numbers, so the finite test is what keeps them
    // out of the design. An out-of-range number is caught by the error code.
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool changesFootprintOrPitch(std::string_view key) {
    return key == "WIDTH" || key == "DEPTH" || key == "WALL_HEIGHT" || key == "ROOF_PITCH";
}

} // namespace

AppController::AppController(WorkspaceView& ui, Timers& timers, KeyValueStore& store, ControllerHooks hooks)
    : ui_(ui), timers_(timers), store_(store), hooks_(std::move(hooks)),
      units_(store.get(UNITS_STORE_KEY).value_or(std::string(DEFAULT_UNITS))) {
    materials_.setPrices(storedPrices(store_));
}

// The list is written to the store first and then read back from it, so the prices in force come
// from the same source the constructor uses at the next start.
std::string AppController::setPriceList(std::string_view csv) {
    std::string error = storePriceList(store_, csv);
    if (error.empty()) materials_.setPrices(storedPrices(store_));
    return error;
}

bool AppController::resetPrices() {
    if (!forgetPriceList(store_)) return false;
    materials_.setPrices(PRICE_CATALOG);
    return true;
}

void AppController::start(const StateLinkContents* startLink) {
    // Must be read before the flag is written two lines down, or every session would count as a
    // return visit.
    bool firstOpen = !store_.get("_tc_seen").has_value();
    track("app_opened", {{"first_open", firstOpen}});
    store_.set("_tc_seen", "1");
    live_ = mergeConfig(nullptr);
    if (startLink) restoreFromLink(*startLink);
    // A restarted workspace finds the camera where the last one left it.
    ui_.setCameraPose(view_.camera);
    // The view has to know the mode before the first rebuild, since showModel builds the layers of
    // the mode last shown.
    ui_.showViewState(view_);
    showWholeDesign();
    // The selection attaches after the first rebuild and has missed its metadata.
    render();
    timers_.restart("units", 600, [this] { setUnits(units_); });
}

// Fills in the fields only and shows nothing; start does the showing afterwards. View mode,
// template id and camera each keep their present value when the link lacks them.
void AppController::restoreFromLink(const StateLinkContents& link) {
    if (link.configFailed) logMessage("link", LINK_CONFIG_WARNING, LogLevel::Warn);
    live_ = link.design;
    if (link.view) view_ = withViewMode(view_, viewModeNamed(*link.view));
    if (link.templateId) templateId_ = *link.templateId;
    if (link.camera) {
        // The first rebuild re-aims the orbit at the model, so the position is what lasts.
        const auto [p, t] = *link.camera;
        view_.camera = {{p[0], p[1], p[2]}, {t[0], t[1], t[2]}};
    }
}

// The order matters: designChanged takes the members out of the result by move, so whatever needs
// them, such as showModel, has to run before it. The heights and selection metadata are separate
// fields and can still be read afterwards. The outline comes last, once the new metadata has been
// handed over.
void AppController::render() {
    const auto engineStart = std::chrono::steady_clock::now();
    FramingResult result = generateShed(live_);
    lastEngineMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - engineStart).count();
    ++rebuilds_;
    ui_.showModel(result);
    ui_.setStatus(dimensionOverlayText(live_, "ft"));
    materials_.designChanged(std::move(result.members), live_);
    ui_.refreshMaterials();
    ui_.refreshWallLabels();
    zEave_ = result.zEave;
    zRidge_ = result.zRidge;
    ui_.setSelectionMeta(result.selectionMeta, zEave_, zRidge_);
    ui_.updateUndoButtons(undo_.canUndo(), undo_.canRedo());
    ui_.redrawSelectionOutline();
}

void AppController::editDesign(UndoStep step, const std::function<void(ShedConfig&)>& change) {
    tryEditDesign(step, [&](ShedConfig& design) {
        change(design);
        return true;
    });
}

// `change` works on the live record itself and nothing is rolled back here, so one that returns
// false must have left the record untouched.
bool AppController::tryEditDesign(UndoStep step, const std::function<bool(ShedConfig&)>& change) {
    if (questionOpen_) return false;
    // The undo step records the design as it was, taken only once the change is known to apply.
    std::optional<ShedConfig> before;
    // The first step of a drag copies the design and opens the batch; later steps find it open and
    // copy nothing. Dragging a width through 10, 11 and 12 therefore leaves one undo step, holding
    // 10. A snapshot edit makes its own copy even while a batch is open.
    if (step == UndoStep::snapshot || !undo_.batchOpen()) before = live_;
    if (!change(live_)) return false;
    if (before) step == UndoStep::batch ? undo_.beginBatch(*before) : undo_.snapshot(*before);
    markDirty();
    render();
    return true;
}

void AppController::updateParam(std::string_view key, std::string_view value) {
    std::optional<double> n = parseDecimal(value);
    if (!n || questionOpen_) return;
    std::string name(key);
    const bool resize = changesFootprintOrPitch(key);
    // Kept only when empty, so later steps of the gesture don't overwrite it: a drag from 12
    // through 10 to 8 still holds the design at 12.
    if (resize && !preResize_) preResize_ = live_;
    editDesign(UndoStep::batch, [&](ShedConfig& design) {
        lastOldValue_ = design.contains(name) ? design[name] : Json(nullptr);
        lastNewValue_ = *n;
        design[name] = *n;
        ui_.setValueLabel(key, editableValueText(key, *n));
    });
    // Each step restarts the timer, so a quick drag sends one event, 500 ms after its last step.
    // The lambda holds its own copy of the key because `key` is only a view and may be gone by
    // then.
    timers_.restart("parameter_changed", 500, [this, name] {
        track("parameter_changed", {{"param_name", name},
                                    {"old_value", lastOldValue_},
                                    {"new_value", lastNewValue_},
                                    {"input_method", "slider"}});
    });
    if (resize)
        timers_.restart("openings_fit", 300, [this] {
            // A pause in a drag is not its end: the check waits for the release, so the copy from
            // before the gesture is the one "Undo Change" returns to.
            if (pointerDown_)
                fitCheckDue_ = true;
            else
                checkOpeningsFit();
        });
}

// The batch closes before the check runs, so the next slider step starts an undo step of its own.
// The check runs here only if its timer fired while the button was down; otherwise the pending
// timer still does it.
void AppController::pointerReleased() {
    pointerDown_ = false;
    undo_.endBatch();
    if (fitCheckDue_) {
        fitCheckDue_ = false;
        checkOpeningsFit();
    }
}

void AppController::markDirty() {
    if (hooks_.markDirty) hooks_.markDirty();
}

// Callers set the live design and template id first, because the pickers and the rebuild read them
// from the controller.
void AppController::showWholeDesign() {
    ui_.markTemplate(templateId_);
    ui_.refreshSliderList();
    ui_.refreshSidingPicker();
    ui_.refreshRoofPicker();
    render();
}

void AppController::loadDesign(const ShedConfig& design, std::string_view templateId) {
    templateId_ = std::string(templateId);
    ui_.markTemplate(templateId_);
    postRestore(design);
}

void AppController::postRestore(const ShedConfig& record) {
    live_ = record;
    ui_.invalidateTextures();
    showWholeDesign();
    ui_.clearSelection();
    ui_.updateUndoButtons(undo_.canUndo(), undo_.canRedo());
}

// False means the history had nothing to give; the button handlers then send no event.
bool AppController::restoreFrom(std::optional<ShedConfig> record) {
    if (!record) return false;
    postRestore(*record);
    return true;
}

void AppController::doUndo() {
    if (restoreFrom(undo_.undo(live_))) track("undo", Json::object());
}

void AppController::doRedo() {
    if (restoreFrom(undo_.redo(live_))) track("redo", Json::object());
}

void AppController::undoKey() {
    restoreFrom(undo_.undo(live_));
}

void AppController::redoKey() {
    restoreFrom(undo_.redo(live_));
}

// An unknown id, or an open openings question, leaves everything as it is. The new record is
// merged from the template's values alone, so nothing of the previous design carries over.
void AppController::selectTemplate(std::string_view id) {
    const DesignTemplate* t = findTemplate(id);
    if (!t || questionOpen_) return;
    // A template replaces the whole design: an active saved design must not take it at write-back.
    markDirty();
    templateId_ = std::string(id);
    live_ = mergeConfig(t->defaults);
    track("template_selected", {{"template_id", t->id}, {"template_name", t->name}});
    showWholeDesign();
}

void AppController::applyChoice(const char* key, const std::string& value, std::string_view event,
                                const Json& extraProperties) {
    // Pressing the card already in force stops here, so it costs no undo step, event or rebuild.
    if (live_.contains(key) && live_[key] == value) return;
    // Event and picker refresh sit inside the change so that a refused edit triggers neither. The
    // old value is read before the assignment, and the pickers are refreshed after it because they
    // mark what the record holds.
    editDesign(UndoStep::snapshot, [&](ShedConfig& design) {
        Json properties = {{"old_value", design.contains(key) ? design[key] : Json(nullptr)},
                           {"new_value", value}};
        properties.update(extraProperties);
        design[key] = value;
        track(event, properties);
        ui_.refreshSidingPicker();
        ui_.refreshRoofPicker();
    });
}

void AppController::chooseSiding(const std::string& siding) {
    applyChoice("SIDING", siding, "siding_changed", {{"siding_name", siding}});
}

void AppController::chooseRoofType(const std::string& roofType) {
    applyChoice("ROOF_TYPE", roofType, "roof_type_changed", Json::object());
}

void AppController::setColour(const char* key, const std::string& colour, bool textured) {
    if (live_.contains(key) && live_[key] == colour) return;
    editDesign(UndoStep::snapshot, [&](ShedConfig& design) {
        design[key] = colour;
        // Runs before the rebuild that follows the change, so the new scene doesn't reuse textures
        // drawn in the old colour. Trim passes false and skips this.
        if (textured) ui_.invalidateTextures();
    });
}

void AppController::setSidingColor(const std::string& colour) {
    setColour("SIDING_COLOR", colour, true);
}

void AppController::setShingleColor(const std::string& colour) {
    setColour("SHINGLE_COLOR", colour, true);
}

void AppController::setTrimColor(const std::string& colour) {
    setColour("TRIM_COLOR", colour, false);
}

void AppController::setView(std::string_view mode) {
    ViewState next = withViewMode(view_, viewModeNamed(mode));
    track("view_toggled", {{"view_type", viewModeName(next.mode)}});
    // Compared before view_ is overwritten. Choosing the mode already shown still sends the event,
    // and in the envelope view still turns the groups on, but doesn't rebuild.
    const bool newLayers = next.mode != view_.mode;
    view_ = next;
    ui_.showViewState(view_);
    if (newLayers) render();
}

void AppController::toggleLayerGroup(std::string_view group) {
    std::optional<std::size_t> index = layerGroupIndex(group);
    if (!index) return;
    view_.groups[*index] = !view_.groups[*index];
    ui_.showViewState(view_);
    track("layer_toggled", {{"layer", group}, {"enabled", view_.groups[*index]}});
}

// Takes the group switches exactly as recorded, where setView would turn them all on for the
// envelope. The camera is set last because a rebuild frames the model and would move it.
void AppController::restoreViewState(const ViewState& state) {
    const bool newLayers = state.mode != view_.mode;
    view_ = state;
    ui_.showViewState(view_);
    if (newLayers) render();
    ui_.setCameraPose(view_.camera);
}

void AppController::checkOpeningsFit() {
    std::vector<OpeningMisfit> misfits = findOpeningMisfits(live_);
    if (misfits.empty()) {
        // Everything fits, so the gesture is accepted and the next one takes a fresh copy.
        preResize_.reset();
        return;
    }
    // Set before the dialog opens, since a view may answer within the call, as the default
    // confirmDialog does. Set afterwards, the flag would stay true and block every later edit.
    questionOpen_ = true;
    ui_.closeSliders();
    // The misfits are captured by value because the answer may come long after this function has
    // returned.
    ui_.confirmDialog("Openings No Longer Fit", misfitDialogBody(misfits), "Delete Openings", "Undo Change",
                      [this, misfits](bool confirmed) {
                          questionOpen_ = false;
                          if (confirmed) {
                              removeOpenings(live_, misfits);
                          } else {
                              // Brings back the whole design from before the gesture, not just the
                              // last step, and the slider list is refreshed to match it.
                              if (preResize_) live_ = *preResize_;
                              ui_.refreshSliderList();
                          }
                          preResize_.reset();
                          render();
                      });
}

std::string AppController::stateLink() const {
    const std::string base = store_.get(LINK_BASE_STORE_KEY).value_or(std::string(DEFAULT_LINK_BASE));
    const CameraPose& camera = view_.camera;
    return buildStateLink(base, live_, view(),
                          {{camera.position.x, camera.position.y, camera.position.z},
                           {camera.target.x, camera.target.y, camera.target.z}});
}

void AppController::setUnits(std::string_view units) {
    units_ = std::string(units);
    store_.set(UNITS_STORE_KEY, units_);
    ui_.showUnits(units_);
}

// An empty std::function throws when called, so an unset hook is skipped.
void AppController::track(std::string_view event, const Json& properties) {
    if (hooks_.track) hooks_.track(event, properties);
}

} // namespace tc
