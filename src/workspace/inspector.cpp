/*
 * Keeps the selected object, its outline and its panel in step with a design that is rebuilt under
 * them. Clicks pick a record using the facts of the last rebuild, and showSelection draws outline
 * and panel from that record, those facts and the live design. Edits from the panel go through the
 * controller's tryEditDesign, which rebuilds at once; reselect then looks the opening up again,
 * because the old record describes it as it was before the edit. A generation counter lets clear
 * cancel a reselection that is still waiting.
 */
#include "inspector.h"

#include "selection-outline.h"

namespace tc {

Inspector::Inspector(AppController& app, InspectorView& view, Timers& timers)
    : app_(app), view_(view), timers_(timers) {}

// Has to run before redrawOutline, which reads the metadata stored here; AppController::render
// makes its two view calls in that order.
void Inspector::rebuilt(const SelectionMeta& meta, double zEave, double zRidge) {
    state_.facts = RebuildFacts{meta, zEave, zRidge};
}

void Inspector::redrawOutline() {
    if (state_.record && state_.facts)
        view_.showOutline(selectionOutline(*state_.record, app_.currentConfig(), state_.facts->meta));
}

// Before the first rebuild there are no facts to pick with, so a click then counts as a miss and
// clears the selection.
void Inspector::click(const std::vector<LayerObject>& objects, const OrbitCamera& camera, const PixelRect& view,
                      PixelPoint pointer) {
    std::optional<SelectionRecord> record;
    if (state_.facts) record = pickSelection(objects, camera, view, pointer, app_.currentConfig(), *state_.facts);
    if (!record) return clear();
    // The roof and the floor stand on no wall.
    const Json wall = record->wall.empty() ? Json(nullptr) : Json(record->wall);
    app_.track("object_selected", {{"type", selectionTypeName(record->type)}, {"wall", wall}});
    select(std::move(*record));
}

void Inspector::select(SelectionRecord record) {
    setSelection(state_, std::move(record));
    showSelection();
}

// The counter moves even when nothing is selected, because a delayed reselection may still be
// pending and would bring a selection back.
void Inspector::clear() {
    ++generation_;
    if (!state_.record) return;
    state_.record.reset();
    showSelection();
}

void Inspector::refreshPanel() {
    if (state_.record) showSelection();
}

void Inspector::showSelection() {
    if (!state_.record || !state_.facts) {
        view_.showOutline(std::nullopt);
        view_.showInspector(std::nullopt);
        return;
    }
    const ShedConfig& design = app_.currentConfig();
    view_.showOutline(selectionOutline(*state_.record, design, state_.facts->meta));
    InspectorPanel panel = inspectorPanel(*state_.record, design, *state_.facts, state_.references);
    if (extraRows_)
        for (PanelRow& row : extraRows_(*state_.record)) panel.rows.push_back(std::move(row));
    view_.showInspector(panel);
}

// Wall and generation are copied now and compared when the timer fires. If the request was made at
// generation 4 and clear has since made it 5, the lambda returns without selecting.
void Inspector::reselect(OpeningRef opening, int delayMs) {
    const std::string wall = state_.record ? state_.record->wall : std::string();
    auto again = [this, opening, wall, generation = generation_] {
        if (generation != generation_ || !state_.facts) return;
        // An opening missing from the last rebuild leaves the selection as it is.
        if (auto record = reselectionRecord(app_.currentConfig(), state_.facts->meta, opening, wall))
            select(std::move(*record));
    };
    // Delayed requests share one timer name, so a newer one replaces the one still waiting.
    if (delayMs == 0) return again();
    timers_.restart("reselect", delayMs, std::move(again));
}

void Inspector::editSelected(OpeningRef opening, const std::function<bool(ShedConfig&)>& change) {
    if (app_.tryEditDesign(UndoStep::snapshot, change)) reselect(opening, RESELECT_AFTER_TOGGLE_MS);
}

void Inspector::runAction(std::size_t position) {
    if (!state_.record || position >= state_.record->actions.size()) return;
    // Action and wall are copied out because the edit below rebuilds and reselect replaces the
    // record, while both are still needed for the event.
    const SelectionAction action = state_.record->actions[position];
    const std::string wall = state_.record->wall;
    std::optional<OpeningRef> added;
    app_.tryEditDesign(UndoStep::snapshot, [&](ShedConfig& design) {
        added = addOpening(design, action.kind, wall, action.gable);
        return added.has_value();
    });
    // Empty both when addOpening found nothing to add and when the controller refused the edit, so
    // one test covers the two.
    if (!added) return;
    app_.track("opening_added", {{"opening_type", openingTypeName(added->type)},
                                 {"wall", wall},
                                 {"is_gable", action.gable},
                                 {"is_double", action.kind == OpeningKind::double_door}});
    // No delay is needed: tryEditDesign has already rebuilt, so the metadata covers the new
    // opening.
    reselect(*added, 0);
}

void Inspector::deleteSelection() {
    if (!state_.record || !state_.record->deletable) return;
    const std::optional<OpeningRef> opening = openingOf(*state_.record);
    if (!opening) return;
    // Filled inside the change and read after it, since clear has dropped the record by then. It
    // stays empty when the edit was refused, and no event is sent.
    std::optional<std::string> wall;
    app_.tryEditDesign(UndoStep::snapshot, [&](ShedConfig& design) {
        wall = removeOpening(design, *opening);
        // Cleared before the rebuild, whose outline would otherwise land on the opening that
        // moved up into the removed one's place.
        if (wall) clear();
        return wall.has_value();
    });
    if (wall) app_.track("opening_removed", {{"opening_type", openingTypeName(opening->type)}, {"wall", *wall}});
}

// Each alternative carries the index of its opening, which serves both the edit and the later
// reselection. The lambdas may capture by reference because the change runs before editSelected
// returns.
void Inspector::apply(const PanelAction& action) {
    if (const auto* type = std::get_if<SetWindowType>(&action))
        editSelected({OpeningType::window, type->index},
                     [&](ShedConfig& design) { return setWindowType(design, type->index, type->operable); });
    else if (const auto* door = std::get_if<SetDoorType>(&action))
        editSelected({OpeningType::door, door->index},
                     [&](ShedConfig& design) { return setDoorType(design, door->index, door->type); });
    else if (const auto* swing = std::get_if<SetDoorSwing>(&action))
        editSelected({OpeningType::door, swing->index},
                     [&](ShedConfig& design) { return setDoorSwing(design, swing->index, swing->side); });
    else if (const auto* preset = std::get_if<SetWindowPreset>(&action))
        editSelected({OpeningType::window, preset->index}, [&](ShedConfig& design) {
            return setWindowPreset(design, preset->index, preset->width, preset->height);
        });
}

std::optional<PickerOptions> Inspector::picker(const EditOpeningField& target) const {
    return openingPicker(app_.currentConfig(), target, state_.references);
}

// Steps share the open undo batch, so one drag undoes as a whole. The panel isn't reselected here
// but in pickerReleased.
void Inspector::pickerInput(const EditOpeningField& target, double value) {
    const std::optional<FieldEdit> edit = pickerEdit(app_.currentConfig(), target, state_.references, value);
    if (!edit) return;
    app_.tryEditDesign(UndoStep::batch,
                       [&](ShedConfig& design) { return setOpeningField(design, edit->path, edit->value); });
}

void Inspector::pickerReleased(OpeningRef opening) {
    reselect(opening, RESELECT_AFTER_PICKER_MS);
}

std::vector<ReferenceMenuItem> Inspector::referenceMenu(OpeningRef opening) const {
    // Without the tc:: prefix the name would find this member function instead of the free one.
    return tc::referenceMenu(app_.currentConfig(), opening, state_.references);
}

// Only snap changes the design, and only when there is a position to snap to; the other choices
// just change the references. The reselection follows in every case so that the panel is rebuilt
// with the new reference.
void Inspector::chooseReference(OpeningRef opening, ReferenceChoice choice) {
    state_.references = tc::chooseReference(app_.currentConfig(), opening, state_.references, choice);
    if (choice == ReferenceChoice::snap)
        if (std::optional<double> pct = snappedPct(app_.currentConfig(), opening))
            app_.tryEditDesign(UndoStep::snapshot, [&](ShedConfig& design) {
                return setOpeningField(design, openingFieldPath(opening, "x_center_pct"), *pct);
            });
    reselect(opening, RESELECT_AFTER_PICKER_MS);
}

} // namespace tc
