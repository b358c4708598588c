// The doors and windows of two designs matched up wall by wall.
#pragma once

#include "design-comparison.h"

namespace tc {

// Openings equal in every shown field are the same opening, whatever their place in the lists.
// The rest are paired in list order on the same wall: a pair differing only in where it stands is
// moved, only in size resized, else changed. What is left over was added (B) or removed (A).
// Doors come before windows; within each, the changes of A's openings in A's order, then the
// openings B added.
std::vector<OpeningChange> openingChanges(const ShedConfig& a, const ShedConfig& b);

} // namespace tc
