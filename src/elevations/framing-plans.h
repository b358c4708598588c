// The framing plans of a design: the floor framing (skids, rim joists and floor joists) and the
// roof framing (rafters, ties and gussets) seen from above, drawn from the pieces the cut list
// counts, with each piece's mark and the dimensions a framer lays them out by.
#pragma once

#include "elevation-drawing.h"
#include "shed-templates.h"

#include <vector>

namespace tc {

// The floor framing plan: every skid, rim and joist outlined from above with its mark; the
// overall width and depth; the joists' positions as a running dimension from the front rim and the
// skids' positions across the width. Under them the foundation the engine places: the blocks or
// piers (their centres dimensioned from the front), the gravel pad (its width), or a slab, which
// takes the place of the floor frame and is drawn with the bottom plates the walls stand on; and a
// ramp's stringers. Plan x runs west to east, y south (the front) to north.
ElevationDrawing floorFramingPlan(const ShedConfig& config);

// The roof framing plan: every rafter, rafter tie and lookout, and every gusset, from above with
// its mark; the roof's overall width and length; the rafters' positions as a running dimension
// from the front. A design without a roof gives a drawing with its title only.
ElevationDrawing roofFramingPlan(const ShedConfig& config);

} // namespace tc
