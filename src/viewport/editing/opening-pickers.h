// The floating sliders the inspector opens on a value: their id, label, unit, range, step and start,
// and what each dragged value stores. The widgets only show these and pass the values back.
#pragma once

#include "position-references.h"

#include <string>
#include <string_view>

namespace tc {

enum class OpeningField { width, height, sill, position, gridCols, gridRows };

// A door or window value the inspector shows as clickable.
struct EditOpeningField {
    OpeningRef opening;
    OpeningField field;
    friend bool operator==(const EditOpeningField&, const EditOpeningField&) = default;
};

struct PickerOptions {
    std::string id;    // opening the same id again closes the picker
    std::string label; // "Window Width", "Position (Door, after)" ...
    std::string unit;  // shown straight after the value: the inch mark, or nothing for grids
    double min, max, step, value;
};

// The bottom edge the inspector shows for an opening, in inches: its sill_height, or when that is
// unset 48 for a wall window and 96 for a gable window or door. Nothing for a missing opening.
std::optional<double> shownSill(const ShedConfig& config, OpeningRef ref);

// The picker of one door or window field, ranged by openingLimits as the design stands when it
// opens: sizes within the limits, a wall window's sill from 24 to 72 in. in steps of 2, a gable
// opening's bottom edge within the sill limits, the position in whole inches from the current
// reference, grids from 1 to what the pane size allows. Nothing for a missing opening, or for a
// grid of a door.
std::optional<PickerOptions> openingPicker(const ShedConfig& config, const EditOpeningField& target,
                                           const PositionReferences& references);

// The picker of a design parameter with slider metadata: "SHED-" and the key, its label, unit,
// range and step, starting at the current value (the minimum when unset). Nothing for other keys.
std::optional<PickerOptions> shedParamPicker(const ShedConfig& config, std::string_view key);

// What one dragged value of an opening picker stores, as the arguments of setOpeningField: door
// sizes and sills and grid counts are rounded to whole numbers, a position is measured from the
// reference and turned into x_center_pct. Nothing for a missing opening.
struct FieldEdit {
    std::string path;
    double value;
};
std::optional<FieldEdit> pickerEdit(const ShedConfig& config, const EditOpeningField& target,
                                    const PositionReferences& references, double value);

} // namespace tc
