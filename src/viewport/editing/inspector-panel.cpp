/*
 * Builds what the inspector shows for the selected element. inspectorPanel passes the record to
 * rowsOf, which picks a row builder by selection type. Apart from the floor, whose rows come from
 * the record, the builders read the design as it is at the call, so a new panel is needed after an
 * edit to show the new values. Editable pieces carry an action naming the field or parameter to
 * change; nothing here changes the design itself.
 */
#include "inspector-panel.h"

#include "json-text.h"
#include "shed-walls.h"
#include "standard-window-sizes.h"

#include <cctype>

namespace tc {

namespace {

// Plain text carries an empty action, unlike the value and toggle pieces below.
PanelPiece text(std::string t) {
    return {PieceStyle::text, std::move(t), false, {}};
}
PanelPiece value(std::string t, PanelAction action) {
    return {PieceStyle::value, std::move(t), false, std::move(action)};
}
PanelPiece toggle(std::string t, bool active, PanelAction action) {
    return {PieceStyle::toggle, std::move(t), active, std::move(action)};
}

std::string feet(double v) {
    return jsNumberText(v) + "'";
}
std::string inches(double v) {
    return jsNumberText(v) + "\"";
}

PanelRow pitchRow(const ShedConfig& design) {
    return {
        "Pitch",
        {value(jsNumberText(numberOr(design, "ROOF_PITCH", 5)), EditShedParam{"ROOF_PITCH"}), text("/12")}};
}

std::vector<PanelRow> wallRows(const ShedConfig& design, std::string_view wall) {
    const bool alongWidth = runsAlongWidth(wall);
    // A wall's length is the plan dimension it runs along, so editing it resizes the shed and the
    // opposite wall with it. The fallbacks are 10 for the width and 16 for the depth.
    const char* key = alongWidth ? "WIDTH" : "DEPTH";
    return {{"Dimensions",
             {value(feet(numberOr(design, key, alongWidth ? 10 : 16)), EditShedParam{key}), text(" × "),
              value(feet(numberOr(design, "WALL_HEIGHT", 8)), EditShedParam{"WALL_HEIGHT"})}}};
}

std::vector<PanelRow> roofRows(const ShedConfig& design) {
    std::string type = textOr(design, "ROOF_TYPE", "gable");
    // Shows "gable" as "Gable". The cast matters because toupper is undefined for negative char
    // values. For an empty type, type[0] is the terminating null, which toupper leaves as it is.
    type[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
    return {
        {"Type", {text(type)}},
        pitchRow(design),
        {"Overhangs",
         {text("eave "), value(feet(numberOr(design, "OVERHANG_EAVE", 1)), EditShedParam{"OVERHANG_EAVE"}),
          text(" · "), text("rake "),
          value(feet(numberOr(design, "OVERHANG_RAKE", 0.5)), EditShedParam{"OVERHANG_RAKE"})}}};
}

std::vector<PanelRow> gableRows(const ShedConfig& design, const RebuildFacts& facts) {
    return {{"Width", {value(feet(numberOr(design, "WIDTH", 10)), EditShedParam{"WIDTH"})}},
            {"Peak Height", {text(jsToFixed(facts.zRidge - facts.zEave, 1) + "' above eave")}},
            pitchRow(design)};
}

// Rows every door and window has: its size, its bottom edge where the inspector offers it, and
// its position with the reference control.
PanelRow dimensionsRow(OpeningRef ref, double width, double height) {
    return {"Dimensions",
            {value(inches(width), EditOpeningField{ref, OpeningField::width}), text(" × "),
             value(inches(height), EditOpeningField{ref, OpeningField::height})}};
}
PanelRow sillRow(const ShedConfig& design, OpeningRef ref, const char* label) {
    return {label, {value(inches(*shownSill(design, ref)), EditOpeningField{ref, OpeningField::sill})}};
}
// Needs an opening that has a position, since the value is dereferenced unchecked; rowsOf tests
// for that before calling the builders that use this row.
PanelRow positionRow(const ShedConfig& design, OpeningRef ref, const PositionReferences& references) {
    const std::string_view origin = originControlText(positionOrigin(design, ref, references));
    return {"Position",
            {value(inches(*positionValue(design, ref, references)),
                   EditOpeningField{ref, OpeningField::position}),
             {PieceStyle::reference, std::string(origin) + " ▾", false, OpenReferenceMenu{ref}}}};
}

std::vector<PanelRow> windowRows(const ShedConfig& design, OpeningRef ref,
                                 const PositionReferences& references) {
    // The index must still be valid in the design's list, which is why rowsOf rules out removed
    // openings first.
    const WindowSpec w = readWindow(listAt(design, "WINDOWS")[std::size_t(ref.index)]);
    PanelRow grid{"Grid",
                  {value(jsNumberText(w.gridCols), EditOpeningField{ref, OpeningField::gridCols}),
                   text(" × "),
                   value(jsNumberText(w.gridRows), EditOpeningField{ref, OpeningField::gridRows})}};
    // Marks the grid counts as applying to one sash; only an operable window gets this hint.
    if (w.operable) grid.pieces.push_back({PieceStyle::hint, "per sash", false, {}});
    PanelRow doubleHung{"Double Hung", {}}, fixed{"Fixed", {}};
    // Sorts the sizes into two rows of chips; any type name other than "Double Hung" lands in the
    // fixed row. A chip is active when both width and height match exactly, whatever the window's
    // own type, so a fixed window can light a chip in the double-hung row if the sizes agree.
    for (const StandardWindowSize& size : STANDARD_WINDOW_SIZES)
        (size.typeName == "Double Hung" ? doubleHung : fixed)
            .pieces.push_back({PieceStyle::chip, jsNumberText(size.width) + "×" + jsNumberText(size.height),
                               w.width == size.width && w.height == size.height,
                               SetWindowPreset{ref.index, size.width, size.height}});
    return {{"Type",
             {toggle("Double Hung", w.operable, SetWindowType{ref.index, true}),
              toggle("Fixed", !w.operable, SetWindowType{ref.index, false})}},
            dimensionsRow(ref, w.width, w.height),
            sillRow(design, ref, w.gable ? "Bottom Edge" : "Sill Height"),
            positionRow(design, ref, references),
            std::move(grid),
            {"Standard Sizes", {}, true},
            std::move(doubleHung),
            std::move(fixed)};
}

std::vector<PanelRow> doorRows(const ShedConfig& design, OpeningRef ref,
                               const PositionReferences& references) {
    const DoorSpec d = readDoor(listAt(design, "DOORS")[std::size_t(ref.index)]);
    std::vector<PanelRow> rows = {{"Type",
                                   {toggle("Single", !d.isDouble(), SetDoorType{ref.index, "single"}),
                                    toggle("Double", d.isDouble(), SetDoorType{ref.index, "double"})}}};
    // A double door has no swing row. For a single door anything but "right" shows as left, so
    // exactly one toggle is active.
    if (!d.isDouble())
        rows.push_back({"Swing",
                        {toggle("Left", d.swing != "right", SetDoorSwing{ref.index, "left"}),
                         toggle("Right", d.swing == "right", SetDoorSwing{ref.index, "right"})}});
    rows.push_back(dimensionsRow(ref, d.width, d.height));
    // Only a door in a gable gets a bottom edge row.
    if (d.gable) rows.push_back(sillRow(design, ref, "Bottom Edge"));
    rows.push_back(positionRow(design, ref, references));
    return rows;
}

std::vector<PanelRow> rowsOf(const SelectionRecord& record, const ShedConfig& design,
                             const RebuildFacts& facts, const PositionReferences& references) {
    switch (record.type) {
    case SelectionType::floor: {
        std::vector<PanelRow> rows;
        // The floor's properties are copied as plain text, so no floor row can be edited from the
        // panel.
        for (const auto& [label, shown] : record.props) rows.push_back({label, {text(shown)}});
        return rows;
    }
    case SelectionType::wall:
        return wallRows(design, record.wall);
    case SelectionType::roof:
        return roofRows(design);
    case SelectionType::gable_wall:
        return gableRows(design, facts);
    // Doors and windows leave the switch because they share the check below before their rows can
    // be built.
    case SelectionType::door:
    case SelectionType::window:
        break;
    }
    // An opening that has been removed since it was selected shows no rows; one on no wall (the
    // engine frames none) has no position to show either.
    std::optional<OpeningRef> ref = openingOf(record);
    // This test must stay ahead of the builders: they index the design's list and dereference the
    // position without checking again.
    if (!ref || !positionValue(design, *ref, references)) return {};
    return ref->type == OpeningType::door ? doorRows(design, *ref, references)
                                          : windowRows(design, *ref, references);
}

} // namespace

InspectorPanel inspectorPanel(const SelectionRecord& record, const ShedConfig& design,
                              const RebuildFacts& facts, const PositionReferences& references) {
    InspectorPanel panel{record.label, rowsOf(record, design, facts, references), {}, record.deletable};
    // Only the labels are passed on, in the order of record.actions, so a button's place in the
    // panel matches its action's place in the record.
    for (const SelectionAction& action : record.actions) panel.actionButtons.push_back(action.label);
    return panel;
}

} // namespace tc
