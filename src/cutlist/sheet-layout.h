// Sheet layouts: how 4 x 8 sheets cover a floor, a wall or a roof slope with their end seams on
// the framing members under them, which piece each sheet gives, and which offcuts give the rest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tc {

inline constexpr double SHEET_LENGTH_IN = 96;
inline constexpr double SHEET_WIDTH_IN = 48;

// A rectangle in inches: [u0, u1] x [v0, v1].
struct SheetRect {
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    double width() const { return u1 - u0; }
    double height() const { return v1 - v0; }
    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

struct SheetPoint {
    double u = 0, v = 0;
    friend bool operator==(const SheetPoint&, const SheetPoint&) = default;
};

// A surface to cover, in its own plane and in inches from its corner: u runs across the framing
// members that carry the sheets' ends (joists, studs, rafters), v along them.
struct SheetSurface {
    std::string name;                  // "subfloor", "south wall", "west slope"
    std::string sheet;                 // the catalog's key of the sheet it is covered with
    std::string takeoffLine;           // the takeoff's line that counts these sheets by area
    double lengthIn = 0, heightIn = 0; // along u and v
    std::vector<double> supportsIn;    // the members' centres along u, ascending
    std::vector<SheetRect> openings;   // cut out of the sheets
    bool sheetAlongU = true; // the sheets' 8 ft side runs along u (floors, roofs), else along v (walls)
    bool staggered = false;  // every other row starts with half a sheet, so end seams never line up
    // A convex outline within the rectangle, such as a gable's triangle, that the sheets are cut
    // to; none for the whole rectangle.
    std::vector<SheetPoint> outline;
};

// One piece of a sheet: where it goes on the surface and where it is cut from.
struct SheetPiece {
    SheetRect onSurface; // its full rectangle; openings inside it are cut out after it is placed
    std::size_t sheet;   // the sheet it comes from, from 0 in the order bought
    SheetRect onSheet;   // its place on that sheet, the sheet lying 96 in along u and 48 in along v
    bool fromOffcut;     // cut from what an earlier piece left of the sheet
};

// Whether the piece is a whole sheet laid as bought, not cut and not from an offcut.
bool isWholeSheet(const SheetPiece& piece);

struct SheetLayout {
    SheetSurface surface;
    std::vector<double> seamsIn;    // u of every end seam, ascending, each on a support where one is in reach
    std::vector<SheetPiece> pieces; // row by row from v = 0, each row from u = 0
    int sheets = 0;                 // sheets bought
};

// Lays sheets over `surface` in rows from v = 0, from whichever end of the rows needs fewer sheets
// (u = 0 when both need as many). Each sheet reaches as far along the row as it can with its end
// on a support (the last support within a sheet's length that leaves it a foot long at least; with
// none, or at the surface's end, the full length); the last row and column are cut to fit.
// A piece is the part of its cell inside the outline, to the rectangle around it. A piece lying
// wholly in an opening is left out; one an opening cuts along a whole side is shortened. Pieces are then cut
// from sheets largest first, each from the smallest offcut that holds it either way round, or else from a new
// sheet. An empty or non-finite surface gives no pieces and no sheets.
SheetLayout layOutSheets(const SheetSurface& surface);

// The surface's openings cut to its rectangle, leaving out those with nothing inside it: what a
// drawing of the surface shows.
std::vector<SheetRect> visibleOpenings(const SheetSurface& surface);

} // namespace tc
