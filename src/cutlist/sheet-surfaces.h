// The surfaces of a framed shed that are covered with sheets, read from its framing pieces so
// every seam lands on a member the engine placed: the subfloor on the rim and floor joists, each
// wall's and gable's sheathing (or its panel siding) on its studs, with the doors and windows cut
// out, and the roof deck on the rafters.
#pragma once

#include "shed-materials.h"
#include "shed-pieces.h"
#include "sheet-layout.h"

#include <string>
#include <vector>

namespace tc {

// The subfloor (none without floor joists, as on a slab), then the south, north, west and east
// walls (each only where it has plates). A wall's u runs west to east or south to north along its
// plates, its v up from the bottom plate to the top of the top plates; its sheets stand upright.
// Then the south and north gable ends (where the roof has them), upright like the walls, from the
// eave to the bottom of the rafters standing on them, cut to that outline. Then each roof plane: the west and
// east slopes of a gable (a gambrel's each as ", lower" and
// ", upper"), or a single slope's "roof", u along the ridge across the rafters and v up the slope
// from the eave along the rafters' top edges, sheets staggered. Walls take the panels of `siding` when it is
// "T1-11" (sheathing and finish in one), otherwise sheathing; the takeoff lines are "Subfloor (3/4 plywood)",
// "Siding (T1-11)" or "Wall sheathing (OSB 7/16)", and "Roof sheathing (OSB 7/16)". Pieces in feet, as the
// engine places them.
std::vector<SheetSurface> sheetSurfacesOf(const std::vector<ShedPiece>& pieces, std::string_view siding);

// The layout of each surface, in the order above.
std::vector<SheetLayout> sheetLayoutsOf(const std::vector<ShedPiece>& pieces, std::string_view siding);

// The sheets of one line of the takeoff: as the layouts of its surfaces buy them, and as the
// takeoff's area rule counts them.
struct SheetCount {
    std::string line;
    int layoutSheets;
    double takeoffSheets; // 0 when the takeoff has no such line
};

// One count per takeoff line of `layouts`, first seen first.
std::vector<SheetCount> sheetCountsOf(const std::vector<SheetLayout>& layouts,
                                      const MaterialsEstimate& takeoff);

} // namespace tc
