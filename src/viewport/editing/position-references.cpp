/*
 * Converts an opening's stored place, a percentage of its wall's length, to and from inches
 * measured from a chosen reference, and builds and applies the menu that picks that reference.
 * positionOrigin settles which reference is in force, frameOf turns it into an origin and a
 * direction, and positionValue, positionRange and pctOfPosition do their arithmetic on that frame,
 * so the three agree. Nothing is kept between calls: the reference record comes in from the
 * caller, and chooseReference hands back a changed copy.
 */
#include "position-references.h"

#include "math-round.h"
#include "opening-limits.h"
#include "shed-walls.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// The lowest-indexed door on the opening's wall with its gable flag.
std::optional<int> firstDoorBeside(const ShedConfig& config, const PlacedOpening& opening) {
    // Each i below the list's size names an entry of DOORS, which the unchecked dereference in the
    // loop relies on.
    const int count = static_cast<int>(listAt(config, "DOORS").size());
    for (int i = 0; i < count; ++i) {
        PlacedOpening door = *placedOpening(config, {OpeningType::door, i});
        if (door.wall == opening.wall && door.gable == opening.gable) return i;
    }
    return std::nullopt;
}

// The door a window is measured from, while it still stands beside the window.
std::optional<PlacedOpening> referenceDoor(const ShedConfig& config, const PlacedOpening& window,
                                           const PositionReferences& references) {
    // The stored index is looked up again on each call because DOORS can change after the choice
    // was made. Without the wall and gable tests, a door moved elsewhere would still serve as the
    // origin.
    if (references.window != WindowReference::door || !references.doorIndex) return std::nullopt;
    std::optional<PlacedOpening> door = placedOpening(config, {OpeningType::door, *references.doorIndex});
    if (!door || door->wall != window.wall || door->gable != window.gable) return std::nullopt;
    return door;
}

// Positions along the wall as seen from a reference: value = sign × (centre − origin), in inches.
struct Frame {
    PlacedOpening opening;
    double length; // of the wall
    double origin, sign;
    bool fromDoor; // distances from a door are never negative
    // On a 120 in. wall a centre at 30 in. reads 30 from the left, 90 from the right (-1 × (30 −
    // 120)) and -30 from the middle.
    double valueOf(double centre) const {
        double v = sign * (centre - origin);
        return fromDoor ? std::max(0.0, v) : v;
    }
    // Undoes valueOf except where that clamped: a centre on the other side of the reference door
    // reads 0, and 0 turns back into the door's own centre.
    double centreOf(double value) const { return origin + sign * value; }
};

std::optional<Frame> frameOf(const ShedConfig& config, OpeningRef ref, const PositionReferences& references) {
    std::optional<PlacedOpening> o = placedOpening(config, ref);
    if (!o) return std::nullopt;
    const double L = wallLengthIn(config, o->wall);
    // Callers divide by this length, so a zero, negative or NaN one ends here.
    if (!(L > 0)) return std::nullopt;
    switch (positionOrigin(config, ref, references)) {
    case PositionOrigin::left:
        return Frame{*o, L, 0, 1, false};
    case PositionOrigin::right:
        return Frame{*o, L, L, -1, false};
    case PositionOrigin::center:
        return Frame{*o, L, L / 2, 1, false};
    case PositionOrigin::afterDoor:
    case PositionOrigin::beforeDoor:
        break;
    }
    // Only the two door origins get this far, and positionOrigin returns them only after
    // referenceDoor succeeded on the same arguments, so the dereference holds. Keep the two in
    // step when changing either.
    const double doorCentre = L * referenceDoor(config, *o, references)->pct / 100;
    return Frame{*o, L, doorCentre, references.doorSide == DoorSide::after ? 1.0 : -1.0, true};
}

} // namespace

PositionOrigin positionOrigin(const ShedConfig& config, OpeningRef ref,
                              const PositionReferences& references) {
    if (ref.type == OpeningType::door) {
        switch (references.door) {
        case DoorReference::left:
            return PositionOrigin::left;
        case DoorReference::right:
            return PositionOrigin::right;
        case DoorReference::center:
            return PositionOrigin::center;
        }
    }
    // The right end is settled before any door lookup. When the lookup below fails, the record
    // itself stays untouched, so the window is measured from its door again once that door
    // qualifies again.
    if (references.window == WindowReference::right) return PositionOrigin::right;
    std::optional<PlacedOpening> window = placedOpening(config, ref);
    if (window && referenceDoor(config, *window, references))
        return references.doorSide == DoorSide::after ? PositionOrigin::afterDoor
                                                      : PositionOrigin::beforeDoor;
    return PositionOrigin::left;
}

std::string_view originControlText(PositionOrigin origin) {
    switch (origin) {
    case PositionOrigin::left:
        return "Left";
    case PositionOrigin::right:
        return "Right";
    case PositionOrigin::center:
        return "Center";
    case PositionOrigin::afterDoor:
        return "Door (after)";
    case PositionOrigin::beforeDoor:
        return "Door (before)";
    }
    return {};
}

// Only the door origins differ from the control's text: the picker's label puts this text in
// brackets of its own, so a comma replaces the inner pair.
std::string_view originPickerText(PositionOrigin origin) {
    switch (origin) {
    case PositionOrigin::afterDoor:
        return "Door, after";
    case PositionOrigin::beforeDoor:
        return "Door, before";
    default:
        return originControlText(origin);
    }
}

std::optional<double> positionValue(const ShedConfig& config, OpeningRef ref,
                                    const PositionReferences& references) {
    std::optional<Frame> frame = frameOf(config, ref, references);
    if (!frame) return std::nullopt;
    return mathRound(frame->valueOf(frame->length * frame->opening.pct / 100));
}

std::optional<PositionRange> positionRange(const ShedConfig& config, OpeningRef ref,
                                           const PositionReferences& references) {
    std::optional<Frame> frame = frameOf(config, ref, references);
    std::optional<OpeningLimits> limits = openingLimits(config, ref);
    if (!frame || !limits) return std::nullopt;
    const double a = frame->valueOf(limits->posMinPct * frame->length / 100);
    const double b = frame->valueOf(limits->posMaxPct * frame->length / 100);
    // Measured from the right the two limits swap: centres from 20 to 70 in. on a 100 in. wall
    // read 80 and 30, hence the min and max. After a door at 50 in. the same limits read 0
    // (clamped from -30) and 20.
    const double min = mathRound(std::min(a, b));
    return PositionRange{min, std::max(min, mathRound(std::max(a, b))),
                         mathRound(frame->valueOf(frame->length * frame->opening.pct / 100))};
}

// The value is not held to the allowed range here. On a 144 in. wall, 36 in. from the right is a
// centre at 108 in., which gives 75.
std::optional<double> pctOfPosition(const ShedConfig& config, OpeningRef ref,
                                    const PositionReferences& references, double value) {
    std::optional<Frame> frame = frameOf(config, ref, references);
    if (!frame) return std::nullopt;
    return frame->centreOf(value) / frame->length * 100;
}

std::optional<double> snappedPct(const ShedConfig& config, OpeningRef ref) {
    std::optional<OpeningLimits> limits = openingLimits(config, ref);
    if (!limits) return std::nullopt;
    // The dereference relies on openingLimits having found this same opening just above.
    const double L = wallLengthIn(config, placedOpening(config, ref)->wall);
    // Rounding is done in inches and then turned back into a percentage: limits of 20 and 50 on a
    // 144 in. wall have their middle at 50.4 in., which becomes 50 in. and is returned as about
    // 34.72.
    const double middle = (limits->posMinPct + limits->posMaxPct) / 2 * L / 100;
    return mathRound(middle) / L * 100;
}

std::vector<ReferenceMenuItem> referenceMenu(const ShedConfig& config, OpeningRef ref,
                                             const PositionReferences& references) {
    // The active mark follows the reference in force, not the stored choice, so a window whose
    // door is gone shows "From Left" as active.
    const PositionOrigin origin = positionOrigin(config, ref, references);
    std::vector<ReferenceMenuItem> items = {
        {ReferenceChoice::snap, "Center in wall (snap)", false, false},
        {ReferenceChoice::fromLeft, "From Left", origin == PositionOrigin::left, false},
        {ReferenceChoice::fromRight, "From Right", origin == PositionOrigin::right, false},
    };
    if (ref.type == OpeningType::door) {
        items.push_back(
            {ReferenceChoice::fromCenter, "From Center", origin == PositionOrigin::center, false});
        return items;
    }
    std::optional<PlacedOpening> window = placedOpening(config, ref);
    // Looks for any door that could serve, not the one currently referenced. A missing window
    // counts as having none.
    const bool noDoor = !window || !firstDoorBeside(config, *window);
    const std::string suffix = noDoor ? " (no door)" : "";
    items.push_back(
        {ReferenceChoice::afterDoor, "After Door" + suffix, origin == PositionOrigin::afterDoor, noDoor});
    items.push_back(
        {ReferenceChoice::beforeDoor, "Before Door" + suffix, origin == PositionOrigin::beforeDoor, noDoor});
    return items;
}

PositionReferences chooseReference(const ShedConfig& config, OpeningRef ref, PositionReferences references,
                                   ReferenceChoice choice) {
    // Doors and windows keep their choice in separate fields, so choosing for one kind leaves the
    // other's as it was. Going back to an end of the wall also leaves doorSide and doorIndex set,
    // which has no effect while the window field is not `door`.
    const bool door = ref.type == OpeningType::door;
    switch (choice) {
    case ReferenceChoice::snap:
    case ReferenceChoice::fromLeft:
        if (door)
            references.door = DoorReference::left;
        else
            references.window = WindowReference::left;
        break;
    case ReferenceChoice::fromRight:
        if (door)
            references.door = DoorReference::right;
        else
            references.window = WindowReference::right;
        break;
    case ReferenceChoice::fromCenter:
        if (door) references.door = DoorReference::center;
        break;
    case ReferenceChoice::afterDoor:
    case ReferenceChoice::beforeDoor: {
        std::optional<PlacedOpening> window = door ? std::nullopt : placedOpening(config, ref);
        std::optional<int> index = window ? firstDoorBeside(config, *window) : std::nullopt;
        // The door is found before any field is written, so a choice that finds none returns the
        // record whole rather than half changed.
        if (!index) break;
        references.window = WindowReference::door;
        references.doorSide = choice == ReferenceChoice::afterDoor ? DoorSide::after : DoorSide::before;
        references.doorIndex = index;
        break;
    }
    }
    return references;
}

} // namespace tc
