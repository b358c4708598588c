// The lines a gable or gambrel roof is built on, shared by its framing and its skins: the rafter
// depth, the slopes, the rafter bottom line with its bends (the ridge, and a gambrel's two knees),
// where the gable rafter pairs stand and which openings sit in each gable.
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

// A point where the rafter bottom line changes slope.
struct RoofBend {
    double x, z;
    bool isRidge;
};

struct GableGeometry {
    double rd;                    // rafter depth, ft
    double sL, sR;                // west and east slope, rise per foot of run (a gambrel's lower slopes)
    double W, ridgeX;             // wall line of the east slope, ridge line
    double eave, ridge;           // rafter bottom heights at the wall lines and at the ridge
    double yF, yL;                // south faces of the south and north gable pairs
    std::array<GableEnd, 2> ends; // the south gable, then the north
    // A gambrel's knees stand xKnee in from each wall line at height knee; above them the upper
    // slope sU runs to the peak. A gable has no knees (xKnee 0).
    bool gambrel = false;
    double xKnee = 0, knee = 0, sU = 0;
    std::array<RoofBend, 3> bends{}; // west to east: the ridge alone, or knee, peak, knee
    int bendCount = 0;

    // Height of the rafters' bottom edge over x: eave at both wall lines, ridge at ridgeX, and
    // straight on over the overhangs.
    double rafterBottomZ(double x) const {
        if (!gambrel) return x <= ridgeX ? eave + sL * x : eave + sR * (W - x);
        double in = x <= ridgeX ? x : W - x; // run from the nearer wall line
        return in <= xKnee ? eave + sL * in : knee + sU * (in - xKnee);
    }

    // Calls piece(x0, z0, x1, z1) for each straight run of a line parallel to the rafter bottom
    // line from (xa, za) to (xb, zb), split at every bend strictly between xa and xb. The line
    // passes the ridge at `atRidge` and every other bend as far above the rafter bottom line.
    template <class Piece>
    void alongRoof(double xa, double za, double xb, double zb, double atRidge, Piece piece) const {
        double x0 = xa, z0 = za;
        for (int i = 0; i < bendCount; ++i) {
            const RoofBend& b = bends[i];
            if (!(b.x > xa && b.x < xb)) continue;
            double z = b.isRidge ? atRidge : b.z + (atRidge - ridge);
            piece(x0, z0, b.x, z);
            x0 = b.x, z0 = z;
        }
        piece(x0, z0, xb, zb);
    }
};

// Rise over run, or flat when the run is empty: a ridge squeezed onto a wall line must not turn
// the whole roof into NaN.
inline double gableSlope(double rise, double run) {
    double slope = rise / run;
    return std::isfinite(slope) ? slope : 0;
}

// The gable or gambrel roof's lines for a design read by readShed.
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
    if (s.roofType == RoofType::gambrel) {
        g.gambrel = true;
        g.sL = g.sR = s.gambrel.lowerPitch / 12;
        g.sU = s.gambrel.upperPitch / 12;
        g.xKnee = s.ridgeX * s.gambrel.breakFraction;
        g.knee = l.eave + g.sL * g.xKnee;
        g.bends = {RoofBend{g.xKnee, g.knee, false}, RoofBend{g.ridgeX, g.ridge, true},
                   RoofBend{s.W - g.xKnee, g.knee, false}};
        g.bendCount = 3;
    } else {
        g.bends[0] = {g.ridgeX, g.ridge, true};
        g.bendCount = 1;
    }
    for (GableEnd& end : g.ends)
        for (const WallOpening& o : s.openingsOn(end.wall))
            if (s.isGableOpening(o)) end.openings.push_back(o);
    return g;
}

} // namespace tc
