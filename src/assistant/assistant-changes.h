// How a reply of the design service's parser changes the live design: plain keys are copied, the
// door and window lists follow the reply's edit instructions, and new openings are placed by the
// same search the opening editor uses.
#pragma once

#include "shed-templates.h"

#include <string>
#include <vector>

namespace tc {

// Applies a reply's `config` to `design` in place. The size, pitch, roof and siding keys go first
// (WIDTH, DEPTH, WALL_HEIGHT, ROOF_PITCH, ROOF_TYPE, OVERHANG_EAVE, OVERHANG_RAKE, RIDGE_POSITION,
// SIDING), so openings added by the same reply are placed on the resized walls; then every other
// key in the reply's order. DOORS and WINDOWS take an edit instruction (a list of groups with
// `mode` and `items`, each group applied in turn in its own mode; a list of entries with `index`;
// a plain list; or an object with `mode`); other keys are copied as they are, without range checks.
//
// Returns one sentence for each kind of opening and wall where added openings found no room and
// were dropped ("No room for a double door on the front wall."), in order; empty when all fit.
//
// The reply is untrusted: `changes` that is not an object changes nothing, items that are not
// objects are skipped, and a design list that is not a list counts as empty where one is built.
// A design that is not an object is left as it is.
std::vector<std::string> applyAssistantChanges(ShedConfig& design, const Json& changes);

} // namespace tc
