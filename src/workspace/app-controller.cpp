#include "app.h"

#include "json-text.h"
#include "units.h"

#include <charconv>

namespace tc {

namespace {

// The slider's text as a number, read like JavaScript's parseFloat: leading blanks are skipped
// and trailing text is ignored. Nothing when no number starts the text.
std::optional<double> parseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool changesFootprintOrPitch(std::string_view key) {
    return key == "WIDTH" || key == "DEPTH" || key == "WALL_HEIGHT" || key == "ROOF_PITCH";
}

} // namespace

AppController::AppController(WorkspaceView& ui, Timers& timers, KeyValueStore& store, ControllerHooks hooks)
    : ui_(ui), timers_(timers), store_(store), hooks_(std::move(hooks)),
      units_(store.get(UNITS_STORE_KEY).value_or(std::string(DEFAULT_UNITS))) {}

void AppController::start() {
    bool firstOpen = !store_.get("_tc_seen").has_value();
    track("app_opened", {{"first_open", firstOpen}});
    store_.set("_tc_seen", "1");
    live_ = mergeConfig(nullptr);
    ui_.markTemplate(templateId_);
    ui_.refreshSliderList();
    ui_.refreshSidingPicker();
    ui_.refreshRoofPicker();
    render();
    // The selection attaches after the first rebuild and has missed its metadata.
    render();
    timers_.restart("units", 600, [this] { setUnits(units_); });
}

void AppController::render() {
    FramingResult result = generateShed(live_);
    ++rebuilds_;
    ui_.showModel(result, view_);
    ui_.setStatus(dimensionOverlayText(live_, "ft"));
    ui_.refreshMaterials(result, live_);
    ui_.refreshWallLabels();
    zEave_ = result.zEave;
    zRidge_ = result.zRidge;
    ui_.setSelectionMeta(result.selectionMeta, zEave_, zRidge_);
    ui_.updateUndoButtons(undo_.canUndo(), undo_.canRedo());
    ui_.redrawSelectionOutline();
}

void AppController::updateParam(std::string_view key, std::string_view value) {
    std::optional<double> n = parseDecimal(value);
    if (!n) return;
    std::string name(key);
    if (changesFootprintOrPitch(key) && !preResize_) preResize_ = live_;
    markDirty();
    undo_.beginBatch(live_);
    lastOldValue_ = live_.contains(name) ? live_[name] : Json(nullptr);
    lastNewValue_ = *n;
    live_[name] = *n;
    ui_.setValueLabel(key, editableValueText(key, *n));
    render();
    timers_.restart("parameter_changed", 500, [this, name] {
        track("parameter_changed", {{"param_name", name},
                                    {"old_value", lastOldValue_},
                                    {"new_value", lastNewValue_},
                                    {"input_method", "slider"}});
    });
    if (changesFootprintOrPitch(key)) timers_.restart("openings_fit", 300, [this] { checkOpeningsFit(); });
}

void AppController::markDirty() {
    if (hooks_.markDirty) hooks_.markDirty();
}

void AppController::postRestore(const ShedConfig& record) {
    live_ = record;
    ui_.invalidateTextures();
    ui_.refreshSliderList();
    render();
    ui_.clearSelection();
    ui_.updateUndoButtons(undo_.canUndo(), undo_.canRedo());
}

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

void AppController::selectTemplate(std::string_view id) {
    const DesignTemplate* t = findTemplate(id);
    if (!t) return;
    templateId_ = std::string(id);
    live_ = mergeConfig(t->defaults);
    ui_.markTemplate(id);
    track("template_selected", {{"template_id", t->id}, {"template_name", t->name}});
    ui_.refreshSliderList();
    ui_.refreshSidingPicker();
    ui_.refreshRoofPicker();
    render();
}

bool AppController::applyChoice(const char* key, const std::string& value, std::string_view event,
                                const Json& extraProperties) {
    if (live_.contains(key) && live_[key] == value) return false;
    undo_.snapshot(live_);
    markDirty();
    Json properties = {{"old_value", live_.contains(key) ? live_[key] : Json(nullptr)}, {"new_value", value}};
    properties.update(extraProperties);
    live_[key] = value;
    track(event, properties);
    return true;
}

void AppController::chooseSiding(const std::string& siding) {
    if (!applyChoice("SIDING", siding, "siding_changed", {{"siding_name", siding}})) return;
    ui_.refreshSidingPicker();
    render();
}

void AppController::chooseRoofType(const std::string& roofType) {
    if (!applyChoice("ROOF_TYPE", roofType, "roof_type_changed", Json::object())) return;
    ui_.refreshRoofPicker();
    render();
}

void AppController::setColour(const char* key, const std::string& colour, bool textured) {
    if (live_.contains(key) && live_[key] == colour) return;
    undo_.snapshot(live_);
    markDirty();
    live_[key] = colour;
    if (textured) ui_.invalidateTextures();
    render();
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
    view_ = std::string(mode);
    track("view_toggled", {{"view_type", view_}});
    if (view_ == "envelope") ui_.allLayerGroupsOn();
    render();
}

void AppController::checkOpeningsFit() {
    std::vector<OpeningMisfit> misfits = findOpeningMisfits(live_);
    if (misfits.empty()) {
        preResize_.reset();
        return;
    }
    ui_.confirmDialog("Openings No Longer Fit", misfitDialogBody(misfits), "Delete Openings", "Undo Change",
                      [this, misfits](bool confirmed) {
                          if (confirmed) {
                              removeOpenings(live_, misfits);
                          } else {
                              if (preResize_) live_ = *preResize_;
                              ui_.refreshSliderList();
                          }
                          preResize_.reset();
                          render();
                      });
}

void AppController::setUnits(std::string_view units) {
    units_ = std::string(units);
    store_.set(UNITS_STORE_KEY, units_);
    ui_.showUnits(units_);
}

void AppController::track(std::string_view event, const Json& properties) {
    if (hooks_.track) hooks_.track(event, properties);
}

} // namespace tc
