// Readers of one clause each, in the order the parser tries them. Each takes the terms it
// understands (marking them used) and records what it did, or why not, in the changes.
#pragma once

#include "design-changes.h"
#include "request-terms.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tc {

// "call it Garden Shed": the name from the clause's own text after the naming words, without
// quotes; those terms are dropped from the clause (a name is not read for sizes or colours).
// Nothing when the clause names nothing.
std::optional<std::string> takeName(Clause& clause, std::string_view request);

// What the previous opening clause of the request asked for, so that "remove the doors and
// windows" removes both.
struct OpeningClauseMemory {
    bool adding = false;
    bool removing = false;
    std::optional<OpeningList> list; // nothing after a clause about something else
};

// A clause about doors or windows. Returns false when the clause names neither. The terms it
// reads are marked used; the rest (a size, a roof, a colour with its target) are the settings'.
bool readOpeningClause(Clause& clause, DesignChanges& changes, OpeningClauseMemory& memory);

// A length said of an opening, in inches: inches unless said otherwise, but a bare number up to 8
// can only mean feet ("make the door 3 wide"), as no door or window is that few inches across.
double openingInches(const Quantity& q);

// Where a clause moves an opening that is already there: to another wall, along its wall, or both.
struct MoveTarget {
    std::optional<std::string> wall; // another wall ("south" ...)
    enum class Along { keep, left, right, centre, fromLeft, fromRight, fromNearerEnd };
    Along along = Along::keep;
    double distanceIn = 0; // from...: from the wall's end to the opening's near edge
};

// The move a clause asks for ("move the door to the back wall", "centre the window", "shift the
// door 3 ft from the left corner"), its words marked used; nothing when the clause moves nothing.
// Left and right after "to" or "from" are along the wall, from its start (left) or its end (right),
// unless a "wall" follows; walls named before "to" say which opening moves and are left unused.
std::optional<MoveTarget> readMoveWords(Clause& clause, std::size_t noun);

// The modify item ({"index", "wall" when it changes, "x_center_pct"}) that moves entry `index` of
// `list` of `current` as `target` says, or the reason it cannot move there.
std::variant<Json, std::string> movedItem(const ShedConfig& current, OpeningList list, std::size_t index,
                                          const MoveTarget& target);

// A clause about the access ramp: "add a ramp" (on the wall named, else at the first door), "a 6 ft
// ramp on the back", "remove the ramp". Returns false when the clause names no ramp; the doors it
// names then only say where the ramp goes, and the sizes it gives are the ramp's.
bool readRampClause(Clause& clause, DesignChanges& changes);

// A clause setting plan size, walls, roof, framing, siding, trim or colours.
void readSettingClause(Clause& clause, DesignChanges& changes);

// A metric length in inches, unrounded; nothing for a quantity in any other unit.
std::optional<double> metricInches(const Quantity& q);

// The quantity in the unit of a property: feet, inches, rise per 12, or a fraction of the width.
// A number without a unit is a length in `bare` (none: feet, or inches for spacings); metric
// lengths are rounded to a hundredth of a foot (of an inch for spacings).
double inUnitOf(const PropertyInfo& info, const Quantity& q, double width, QuantityUnit bare);

// The nearest unused quantity term before (`before`) or after index `at`; nullptr when none.
Term* nearestQuantity(Clause& clause, std::size_t at, bool before);

} // namespace tc
