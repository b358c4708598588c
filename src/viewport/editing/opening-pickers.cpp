/*
 * Turns a door, window or shed parameter into the range, step and start value of a slider, and
 * turns a slider value back into a stored field and number. openingPicker takes its ranges from
 * openingLimits and positionRange; pickerEdit reverses the conversion and yields a path in the
 * form setOpeningField accepts. Both must be given the same position references, or a slider value
 * would be read from a different origin than the one shown. The design is only read here.
 */
#include "opening-pickers.h"

#include "math-round.h"
#include "opening-edits.h"
#include "opening-limits.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr const char* INCH = "\"";

// These are the keys stored in the entry and the names parseFieldPath accepts, so they must match
// its list exactly.
const char* fieldName(OpeningField field) {
    switch (field) {
    case OpeningField::width:
        return "width";
    case OpeningField::height:
        return "height";
    case OpeningField::sill:
        return "sill_height";
    case OpeningField::position:
        return "x_center_pct";
    case OpeningField::gridCols:
        return "grid_cols";
    case OpeningField::gridRows:
        return "grid_rows";
    }
    return "";
}

// The picker id's short name of a field: "WINDOW-2-sill", "DOOR-0-pos".
const char* idSuffix(OpeningField field) {
    switch (field) {
    case OpeningField::sill:
        return "sill";
    case OpeningField::position:
        return "pos";
    case OpeningField::gridCols:
        return "cols";
    case OpeningField::gridRows:
        return "rows";
    // Width and height have no shorter form and use their stored names.
    default:
        return fieldName(field);
    }
}

} // namespace

std::optional<double> shownSill(const ShedConfig& config, OpeningRef ref) {
    std::optional<PlacedOpening> opening = placedOpening(config, ref);
    // This check also guards the list access below, which indexes without a test of its own.
    if (!opening) return std::nullopt;
    const Json& entry =
        listAt(config, ref.type == OpeningType::door ? "DOORS" : "WINDOWS")[std::size_t(ref.index)];
    const bool wallWindow = ref.type == OpeningType::window && !opening->gable;
    // A missing or zero sill shows as 48 in. for a window on a wall, and as 96 in. for a door or a
    // gable window.
    return nonZeroOr(entry, "sill_height", wallWindow ? 48 : 96);
}

std::optional<PickerOptions> openingPicker(const ShedConfig& config, const EditOpeningField& target,
                                           const PositionReferences& references) {
    const OpeningRef ref = target.opening;
    const bool door = ref.type == OpeningType::door;
    const bool grid = target.field == OpeningField::gridCols || target.field == OpeningField::gridRows;
    std::optional<OpeningLimits> limits = openingLimits(config, ref);
    // openingLimits gives nothing when there is no placed opening, so passing this test is what
    // allows the unchecked dereference of placedOpening below. Doors have no panes, so a grid
    // field gets no picker.
    if (!limits || (door && grid)) return std::nullopt;
    const PlacedOpening opening = *placedOpening(config, ref);
    const Json& entry = listAt(config, door ? "DOORS" : "WINDOWS")[static_cast<std::size_t>(ref.index)];
    const std::string id =
        std::string(door ? "DOOR-" : "WINDOW-") + std::to_string(ref.index) + "-" + idSuffix(target.field);
    auto inches = [&](std::string label, double min, double max, double value, double step = 1) {
        return PickerOptions{id, std::move(label), INCH, min, max, step, value};
    };
    switch (target.field) {
    case OpeningField::width:
        return inches(door ? "Door Width" : "Window Width", limits->minWidthIn, limits->maxWidthIn,
                      opening.width);
    case OpeningField::height:
        return inches(door ? "Door Height" : "Window Height", limits->minHeightIn, limits->maxHeightIn,
                      opening.height);
    case OpeningField::sill:
        // A wall window has a fixed range in steps of 2 in.; the limits hold sill values for gable
        // openings alone, so the fallbacks 90 and 120 serve a door on a wall.
        if (!door && !opening.gable) return inches("Sill Height", 24, 72, *shownSill(config, ref), 2);
        return inches("Bottom Edge", limits->sillMinIn.value_or(90), limits->sillMaxIn.value_or(120),
                      *shownSill(config, ref));
    case OpeningField::position: {
        // The slider runs in inches from the chosen origin, not in the stored percentage;
        // pickerEdit converts back through pctOfPosition.
        const PositionRange range = *positionRange(config, ref, references);
        const std::string_view origin = originPickerText(positionOrigin(config, ref, references));
        return inches("Position (" + std::string(origin) + ")", range.min, range.max, range.start);
    }
    case OpeningField::gridCols: {
        // Allows one column per 4 in. of width after 3 in. are taken off, and never fewer than 2
        // as the maximum: 18 in. gives 15 / 4, so 3, and 36 in. gives 8.
        const double most = std::max(2.0, std::floor((opening.width - 3) / 4));
        return PickerOptions{id, "Grid Columns", "", 1, most, 1, readWindow(entry).gridCols};
    }
    case OpeningField::gridRows: {
        const WindowSpec window = readWindow(entry);
        // A double-hung window's rows are per sash, each half the window's height.
        const double paneHeight = window.operable ? window.height / 2 : window.height;
        // Allows one row per 3 in. after 1 in. is taken off. A window 23 in. high gets up to 7
        // rows when fixed, but 3 per sash when double hung, where each sash is 11.5 in.
        const double most = std::max(2.0, std::floor((paneHeight - 1) / 3));
        return PickerOptions{
            id, window.operable ? "Grid Rows (per sash)" : "Grid Rows", "", 1, most, 1, window.gridRows};
    }
    }
    return std::nullopt;
}

std::optional<PickerOptions> shedParamPicker(const ShedConfig& config, std::string_view key) {
    const ParamMeta* meta = findParamMeta(key);
    if (!meta) return std::nullopt;
    // A design that holds no number for the key starts the slider at the parameter's minimum.
    return PickerOptions{"SHED-" + std::string(key),
                         std::string(meta->label),
                         std::string(meta->unit),
                         meta->min,
                         meta->max,
                         meta->step,
                         numberOr(config, key, meta->min)};
}

// Nothing is stored here: the caller applies the returned edit, and setOpeningField may still
// refuse it.
std::optional<FieldEdit> pickerEdit(const ShedConfig& config, const EditOpeningField& target,
                                    const PositionReferences& references, double value) {
    const OpeningRef ref = target.opening;
    if (!placedOpening(config, ref)) return std::nullopt;
    const std::string path = openingFieldPath(ref, fieldName(target.field));
    switch (target.field) {
    case OpeningField::position: {
        // The percentage is passed on unrounded, since rounding it would shift the opening from
        // the inch picked: 1 % of a 200 in. wall is already 2 in.
        std::optional<double> pct = pctOfPosition(config, ref, references, value);
        if (!pct) return std::nullopt;
        return FieldEdit{path, *pct};
    }
    case OpeningField::gridCols:
    case OpeningField::gridRows:
        // Grid counts must be whole, so 2.5 becomes 3.
        return FieldEdit{path, mathRound(value)};
    default:
        // Door sizes are whole inches; a window's come from its slider's whole steps as they are.
        return FieldEdit{path, ref.type == OpeningType::door ? mathRound(value) : value};
    }
}

} // namespace tc
