// The lines a gable roof is built on, shared by its framing and its skins: the rafter depth, the
// two slopes, the rafter bottom line, where the gable rafter pairs stand and which openings sit
// in each gable.
#pragma once

#include "framing-context.h"

#include <array>
#include <cmath>
#include <vector>

namespace tc {

inline constexpr double LOOKOUT_STEP = 2; // ft between the lookouts that carry the rake rafters

// One gable wall: its framing zone across the wall and the openings that stand in it.
struct GableEnd {
    Wall wall;                         // south or north
    double zoneY0, zoneY1;             // gable framing zone (y range)
    std::vector<WallOpening> openings; // doors, then windows, in list order
};

struct GableGeometry {
    double rd;                    // rafter depth, ft
    double sL, sR;                // west and east slope, rise per foot of run
    double W, ridgeX;             // wall line of the east slope, ridge line
    double eave, ridge;           // rafter bottom heights at the wall lines and at the ridge
    double yF, yL;                // south faces of the south and north gable pairs
    std::array<GableEnd, 2> ends; // the south gable, then the north

    // Height of the rafters' bottom edge over x: eave at both wall lines, ridge at ridgeX, and
    // straight on over the overhangs.
    double rafterBottomZ(double x) const { return x <= ridgeX ? eave + sL * x : eave + sR * (W - x); }
};

// Rise over run, or flat when the run is empty: a ridge squeezed onto a wall line must not turn
// the whole roof into NaN.
inline double gableSlope(double rise, double run) {
    double slope = rise / run;
    return std::isfinite(slope) ? slope : 0;
}

// The gable roof's lines for a design read by readShed.
inline GableGeometry gableGeometryOf(const Shed& s) {
    const Levels& l = s.levels;
    GableGeometry g{
        .rd = rafterDepthFor(s.rafterSize) / 12,
        .sL = gableSlope(l.rise, s.ridgeX),
        .sR = gableSlope(l.rise, s.W - s.ridgeX),
        .W = s.W,
        .ridgeX = s.ridgeX,
        .eave = l.eave,
        .ridge = l.ridge,
        .yF = s.dims.siding,
        .yL = s.D - s.dims.siding - s.dims.rafter_w,
        .ends = {GableEnd{Wall::south, s.skin, s.wallT, {}},
                 GableEnd{Wall::north, s.D - s.wallT, s.D - s.skin, {}}},
    };
    for (GableEnd& end : g.ends)
        for (const WallOpening& o : s.openingsOn(end.wall))
            if (s.isGableOpening(o)) end.openings.push_back(o);
    return g;
}

} // namespace tc
