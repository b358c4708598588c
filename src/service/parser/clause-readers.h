// Readers of one clause each, in the order the parser tries them. Each takes the terms it
// understands (marking them used) and records what it did, or why not, in the changes.
#pragma once

#include "design-changes.h"
#include "request-terms.h"

#include <optional>
#include <string>
#include <string_view>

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

// A clause setting plan size, walls, roof, framing, siding, trim or colours.
void readSettingClause(Clause& clause, DesignChanges& changes);

// The quantity in the unit of a property: feet, inches, rise per 12, or a fraction of the width.
double inUnitOf(const PropertyInfo& info, const Quantity& q, double width);

// The nearest unused quantity term before (`before`) or after index `at`; nullptr when none.
Term* nearestQuantity(Clause& clause, std::size_t at, bool before);

} // namespace tc
