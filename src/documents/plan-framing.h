// The figures of the generated framing that the build plan's notes and steps print: counts,
// sizes, cut lengths and end cuts read from the pieces the engine places and their cut list, so
// the plan and its own cut list always agree.
#pragma once

#include "shed-templates.h"
#include "site-options.h"

#include <array>
#include <string>
#include <vector>

namespace tc {

// One kind of framing piece: all its pieces, and its most numerous mark (the cut list's first of
// the layer), whose length stands for the typical piece.
struct PieceFigures {
    int count = 0;        // pieces in all, as the cut list counts them
    std::string size;     // the typical piece's nominal size ("2x4"), or "" when there are none
    std::string length;   // its cut length as the cut list writes it ("85 1/2"), inches
    std::string cut;      // its end cuts ("square", "plumb cuts 22.6°", "triangle, 7 1/2 high")
    std::string mark;     // its mark ("S1")
    int typicalCount = 0; // pieces under that mark
};

// The headers over openings of one width and size.
struct HeaderFigures {
    std::string size;  // "2x8"
    int plies = 0;     // per header
    std::string width; // the opening's width as the cut list writes lengths ("60")
    int openings = 0;  // headers of this width and size
    std::string mark;
};

// What the floor frame stands on, as the engine places it. Lengths in inches are written as the
// cut list writes them ("43 5/8"), lengths in feet in their shortest form to 1/100 ("1", "12.5").
struct FoundationFigures {
    FoundationKind kind = FoundationKind::skids;
    int supports = 0;                // blocks or piers in all
    int supportsPerSkid = 0;         // along each skid
    std::string supportSpacing;      // in, between the centres of neighbouring supports along a skid
    std::string blockSize;           // a block's width x height x length, in: "8x8x16"
    std::string pierForm;            // in, the side of a pier's form
    std::string pierDepth;           // ft a pier reaches into the ground
    std::string padDepth;            // in of gravel
    std::string padOverhang;         // ft the pad reaches past the walls
    std::string padWidth, padLength; // ft, west to east and south to north
    std::string slabThickness;       // in
};

struct PlanFraming {
    bool singleSlope = false; // ROOF_TYPE "shed": one slope from the front wall up to the back wall
    bool gambrel = false;     // ROOF_TYPE "gambrel": trusses of a lower and an upper rafter a side
    // A gambrel's `rafters` are its lower pieces, from the eave to the knee; `upperRafters` run on
    // to the peak, and `kneeTies` cross each truss at its knees.
    PieceFigures skids, rims, joists, plates, studs, kings, jacks, cripples, sills, gableStuds, rafters,
        upperRafters, gussets, ties, kneeTies, lookouts;
    std::string rimLengths;             // "2x 187 1/2" and 2x 118 1/2"": every rim mark
    std::string joistSpacing;           // inches between joists, "16"; the stud spacing without two joists
    std::array<int, 4> wallStuds{};     // regular studs after openings: south, north, west, east
    std::vector<HeaderFigures> headers; // by first placement
    int rafterPairs = 0;                // gable: rafters / 2; gambrel: trusses
    double rafterRunFt = 0;             // gable: the west wall line to the ridge, ft
    double rafterSlope = 0;             // rise per foot of run (the west slope of a gable)
    FoundationFigures foundation;
};

// The framing of `design` as generateShed frames it (total: any record gives figures, a design
// without a roof has no rafters). `studSpacingIn` stands in for the joist spacing when fewer
// than two joists are placed.
PlanFraming readPlanFraming(const ShedConfig& design, double studSpacingIn);

} // namespace tc
