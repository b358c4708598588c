// The surfaces of a framed shed that are covered with sheets, read from its framing pieces so
// every seam lands on a member the engine placed: the subfloor on the rim and floor joists, and
// each wall's sheathing (or its panel siding) on its studs, with the doors and windows cut out.
#pragma once

#include "shed-pieces.h"
#include "sheet-layout.h"

#include <string>
#include <vector>

namespace tc {

// A surface and the line of the takeoff that counts its sheets by area.
struct SheetedSurface {
    SheetSurface surface;
    std::string takeoffLine; // "Subfloor (3/4 plywood)", "Wall sheathing (OSB 7/16)", "Siding (T1-11)"
};

// The subfloor (none without floor joists, as on a slab), then the south, north, west and east
// walls (each only where it has plates). A wall's u runs west to east or south to north along its
// plates, its v up from the bottom plate to the top of the top plates; its sheets stand upright.
// Walls take the panels of `siding` when it is "T1-11" (sheathing and finish in one), otherwise
// sheathing. Pieces in feet, as the engine places them.
std::vector<SheetedSurface> sheetedSurfacesOf(const std::vector<ShedPiece>& pieces, std::string_view siding);

// The layout of each surface, in the order above.
std::vector<SheetLayout> sheetLayoutsOf(const std::vector<ShedPiece>& pieces, std::string_view siding);

} // namespace tc
