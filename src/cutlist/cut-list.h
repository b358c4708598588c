// The cut list: every framing piece of the model, grouped into identical pieces under a piece
// mark, with the nominal size it is cut from and its length to the nearest 1/16 in.
#pragma once

#include "shed-pieces.h"

#include <string>
#include <vector>

namespace tc {

// One group of identical pieces.
struct CutPiece {
    std::string mark; // layer prefix and rank within the layer: "S1", "P3", "R1"
    Layer layer;
    std::string size; // lumber: nominal size ("2x4"); sheet parts: the sheet they come from
    double lengthIn;  // to 1/16 in: long point for bevelled ends; a gusset's base
    double widthIn;   // sheet parts: the triangle's height (in); lumber: 0
    std::string cut;  // "square", "plumb cuts 33.7°", "top bevel 26.6°", "triangle, 7 1/2 high"
    std::vector<std::string> where; // the parts of the shed the pieces go into, first seen first
    int count;
    bool sheet;  // a plywood part rather than a length of lumber
    bool priced; // its size is sold by the catalog (a size the catalog lacks is listed, not bought)
};

struct CutList {
    // By layer in vocabulary order; within a layer the most numerous first, then the longest.
    std::vector<CutPiece> pieces;
};

// Rounds inches to the nearest 1/16.
double toSixteenths(double inches);

// Inches as a framer writes them: 92.625 -> "92 5/8".
std::string inchesText(double inches);

// The marks of one nominal size (or sheet), as a table of the cut list shows them.
struct SizeGroup {
    std::string_view size;                // the pieces' `size`
    std::vector<const CutPiece*> pieces;  // in list order
    int count;                            // pieces of this size in all
};

// The list's pieces by size: the catalog's lumber sizes in catalog order, then its sheets, then
// sizes it does not sell, first seen first. The groups point into `list`.
std::vector<SizeGroup> piecesBySize(const CutList& list);

// The cut list of placed pieces. A header is one solid box in the model but two plies of lumber on
// the saw, so it counts twice under its mark.
CutList cutListOf(const std::vector<ShedPiece>& pieces);

} // namespace tc
