// An access ramp from the floor down to the ground in front of one wall: tapered stringers cut
// from 2x6 under decking boards laid across the slope. It stands in front of the wall's first
// door on the floor, or in the middle of the wall when it has none.
#include "framing-context.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double STRINGER_DEPTH = 5.5_in; // 2x6 stock, tapered to a point at the ground
constexpr double STRINGER_TIP = 0.5_in;   // what is left of the stringer at the ground end
constexpr double STRINGER_SPACING = 16_in;
constexpr double DECK_BOARD = 5.5_in, DECK_GAP = 0.25_in, DECK_T = 1_in; // 5/4x6 boards

// The ramp's own axes: `along` the wall, `out` away from its outer face, z up. Sloped pieces
// vary in height with `out`, i.e. along y for the south and north walls and along x for the
// west and east walls.
struct RampFrame {
    const Shed& s;
    Wall wall;

    // A piece over along [a0, a1] and out [u0, u1] (u0 < u1) whose bottom and top run from
    // (b0, t0) at u0 to (b1, t1) at u1.
    void piece(LayerBuffer& layer, double a0, double a1, double u0, double u1, double b0, double t0,
               double b1, double t1) const {
        switch (wall) {
        case Wall::south: // out runs toward -y: u1 is the lower y
            addSlopedBoxY(layer, a0, a1, -u1, -u0, b1, t1, b0, t0);
            break;
        case Wall::north:
            addSlopedBoxY(layer, a0, a1, s.D + u0, s.D + u1, b0, t0, b1, t1);
            break;
        case Wall::west:
            addSlopedBoxX(layer, -u1, -u0, a0, a1, b1, t1, b0, t0);
            break;
        case Wall::east:
            addSlopedBoxX(layer, s.W + u0, s.W + u1, a0, a1, b0, t0, b1, t1);
            break;
        }
    }
};

// Centre of the ramp along its wall.
double rampCentre(const Shed& s, Wall wall) {
    for (const WallOpening& o : s.openingsOn(wall))
        if (o.isDoor && !s.isGableOpening(o)) return (o.s + o.e) / 2;
    return s.wallLength(wall) / 2;
}

} // namespace

void buildRamp(const Shed& s, Layers& layers) {
    if (!s.ramp) return;
    auto wall = wallNamed(s.ramp->wall);
    if (!wall) return;
    const RampFrame frame{s, *wall};
    const double width = s.ramp->width / 12, run = s.ramp->length, floor = s.levels.floor;
    const double a0 = rampCentre(s, *wall) - width / 2, a1 = a0 + width;
    const double slope = (floor - DECK_T - STRINGER_TIP) / run; // stringer top drop per foot out
    const double bottomAtWall = std::max(floor - DECK_T - STRINGER_DEPTH, 0.0);

    // Stringers at both edges and every 16 in between them.
    const int gaps = static_cast<int>(
        std::clamp(std::ceil((width - MEMBER) / STRINGER_SPACING), 1.0, double{MAX_RUN_PIECES - 1}));
    for (int i = 0; i <= gaps; ++i) {
        double x = a0 + (width - MEMBER) * i / gaps;
        frame.piece(layers[Layer::ramp_stringers], x, x + MEMBER, 0, run, bottomAtWall, floor - DECK_T, 0,
                    STRINGER_TIP);
    }

    // Decking from the wall outward, each board lying on the stringer tops.
    auto topAt = [&](double u) { return floor - DECK_T - slope * u; };
    double u = 0;
    for (int n = 0; n < MAX_RUN_PIECES && u < run; ++n, u += DECK_BOARD + DECK_GAP) {
        double u1 = std::min(u + DECK_BOARD, run);
        frame.piece(layers[Layer::ramp_decking], a0, a1, u, u1, topAt(u), topAt(u) + DECK_T, topAt(u1),
                    topAt(u1) + DECK_T);
    }
}

} // namespace tc
