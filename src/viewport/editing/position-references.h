// From where the inspector measures an opening's position: the left or right end of its wall, the
// wall's centre (doors), or a door on the same wall (windows). The Position row, the position
// picker and the reference menus all read the one PositionReferences record.
#pragma once

#include "wall-openings.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

enum class WindowReference { left, right, door };
enum class DoorSide { after, before };
enum class DoorReference { left, right, center };

// The references of the selected opening. Kept while the same opening is re-selected after an
// edit, back to the start values when another is selected.
struct PositionReferences {
    WindowReference window = WindowReference::left;
    DoorSide doorSide = DoorSide::after;
    std::optional<int> doorIndex; // the door a window is measured from, by its place in DOORS
    DoorReference door = DoorReference::left;
    friend bool operator==(const PositionReferences&, const PositionReferences&) = default;
};

// The reference in force for one opening. A window's door counts only while DOORS holds it on the
// window's wall with the same gable flag; otherwise the window is measured from the left.
enum class PositionOrigin { left, right, center, afterDoor, beforeDoor };
PositionOrigin positionOrigin(const ShedConfig& config, OpeningRef ref, const PositionReferences& references);

// The reference control's text: "Left", "Right", "Center", "Door (after)", "Door (before)".
std::string_view originControlText(PositionOrigin origin);
// The reference in the position picker's label: "Left", "Right", "Center", "Door, after" ...
std::string_view originPickerText(PositionOrigin origin);

// The Position row's value in whole inches: the centre's distance from the reference, negative
// left of the wall's centre, never negative from a door. Nothing for a missing opening.
std::optional<double> positionValue(const ShedConfig& config, OpeningRef ref,
                                    const PositionReferences& references);

// The position picker in whole inches from the reference: the allowed centres of openingLimits,
// and the current position.
struct PositionRange {
    double min, max, start;
};
std::optional<PositionRange> positionRange(const ShedConfig& config, OpeningRef ref,
                                           const PositionReferences& references);

// The x_center_pct that a position picker value (inches from the reference) stands for. It is
// stored through setOpeningField, which checks it.
std::optional<double> pctOfPosition(const ShedConfig& config, OpeningRef ref,
                                    const PositionReferences& references, double value);

// "Center in wall (snap)": the x_center_pct of the middle of the allowed centre range, rounded to
// a whole inch; between two neighbours that is the middle of the space they leave.
std::optional<double> snappedPct(const ShedConfig& config, OpeningRef ref);

enum class ReferenceChoice { snap, fromLeft, fromRight, fromCenter, afterDoor, beforeDoor };

struct ReferenceMenuItem {
    ReferenceChoice value;
    std::string label;
    bool active;
    bool disabled;
};

// The reference menu of a window ("Center in wall (snap)", "From Left", "From Right", "After Door",
// "Before Door"; the door items read "... (no door)" and are disabled when the window's wall has
// no door with its gable flag) or of a door ("Center in wall (snap)", "From Left", "From Right",
// "From Center"). The item of the reference in force is active; the snap item never is.
std::vector<ReferenceMenuItem> referenceMenu(const ShedConfig& config, OpeningRef ref,
                                             const PositionReferences& references);

// The references after a menu choice. Snapping measures from the left afterwards (the caller
// stores snappedPct through setOpeningField); a door item measures from the lowest-indexed door on
// the window's wall with its gable flag. Items that do not apply change nothing.
PositionReferences chooseReference(const ShedConfig& config, OpeningRef ref, PositionReferences references,
                                   ReferenceChoice choice);

} // namespace tc
