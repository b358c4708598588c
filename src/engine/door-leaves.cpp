// Door leaves: a siding panel on a frame of rails, stiles and two diagonal braces, with three
// strap hinges and a latch plate, for every door on a known wall (gable doors included). A sliding
// barn door's one leaf hangs outside the wall instead, from a track over the opening that runs on
// past it to the side the leaf slides to, with a stop at each end.
#include "framing-context.h"

namespace tc {

namespace {

// Bands across the wall, measured inward from its outer line.
constexpr double HARDWARE_D0 = -0.875_in, HARDWARE_D1 = -0.75_in;
constexpr double PANEL_D0 = 0, PANEL_D1 = 0.75_in;
constexpr double FRAME_D0 = PANEL_D1, FRAME_D1 = PANEL_D1 + 3.5_in;

// A sliding leaf hangs this far further out than a hinged one: its frame then lies outside the
// opening trim with a 1/2 in. gap, and its panel faces out.
constexpr double SLIDING_SHIFT = -(FRAME_D1 + 0.75_in + 0.5_in);
constexpr double LEAF_LAP = 1_in;  // a sliding leaf overlaps the opening on every side but the bottom
constexpr double TRACK_H = 1.5_in; // the track's height, its underside this far above the leaf
constexpr double TRACK_GAP = 1_in;
constexpr double TRACK_D0 = SLIDING_SHIFT + PANEL_D0, TRACK_D1 = -0.75_in; // from the panel to the trim
constexpr double STOP_L = 1.5_in;                     // stops are 1.5 in blocks under the track's ends
constexpr double HANGER_W = 1.5_in, HANGER_IN = 4_in; // roller hangers, 4 in in from the leaf's edges

// A brace over along-wall [a0, a1] in the door frame band (moved out by `shift`) whose bottom and
// top run straight from (b0, t0) at a0 to (b1, t1) at a1. The sloped-box primitive follows the
// wall's along axis.
void addBrace(LayerBuffer& layer, const Shed& shed, Wall wall, double shift, double a0, double a1, double b0,
              double t0, double b1, double t1) {
    const double d0 = FRAME_D0 + shift, d1 = FRAME_D1 + shift;
    switch (wall) {
    case Wall::south:
        addSlopedBoxX(layer, a0, a1, d0, d1, b0, t0, b1, t1);
        break;
    case Wall::north:
        addSlopedBoxX(layer, a0, a1, shed.D - d1, shed.D - d0, b0, t0, b1, t1);
        break;
    case Wall::west:
        addSlopedBoxY(layer, d0, d1, a0, a1, b0, t0, b1, t1);
        break;
    case Wall::east:
        addSlopedBoxY(layer, shed.W - d1, shed.W - d0, a0, a1, b0, t0, b1, t1);
        break;
    }
}

// How a leaf hangs: on hinges at its a0 edge (or a1 when `hingedHigh`) in the wall's skin band, or
// for a sliding leaf on a track, `shift` further out, with a pull where the latch would be.
struct LeafHanging {
    bool hingedHigh = false;
    bool sliding = false;
    double shift = 0;
};

// One leaf over along-wall [a0, a1] and heights [lb, lt].
void addLeaf(const Shed& shed, Layers& layers, Wall wall, double a0, double a1, double lb, double lt,
             const LeafHanging& hang) {
    const bool hingedHigh = hang.hingedHigh;
    auto box = [&](Layer layer, double b0, double b1, double d0, double d1, double z0, double z1) {
        addWallBox(layers[layer], shed, wall, b0, b1, d0 + hang.shift, d1 + hang.shift, z0, z1);
    };
    double m = lb + (lt - lb) / 2;

    box(Layer::door_siding, a0, a1, PANEL_D0, PANEL_D1, lb, lt);
    box(Layer::door_rails, a0, a1, FRAME_D0, FRAME_D1, lt - MEMBER, lt);
    box(Layer::door_rails, a0, a1, FRAME_D0, FRAME_D1, lb, lb + MEMBER);
    box(Layer::door_stiles, a0, a0 + MEMBER, FRAME_D0, FRAME_D1, lb + MEMBER, lt - MEMBER);
    box(Layer::door_stiles, a1 - MEMBER, a1, FRAME_D0, FRAME_D1, lb + MEMBER, lt - MEMBER);
    box(Layer::door_rails, a0 + MEMBER, a1 - MEMBER, FRAME_D0, FRAME_D1, m - MEMBER / 2, m + MEMBER / 2);

    // Each brace rises from the hinge side toward the latch side, so it carries the latch edge's
    // weight down to the hinges. Heights are (bottom, top) at the hinge end, then at the latch end.
    auto brace = [&](Layer layer, double hingeB, double hingeT, double latchB, double latchT) {
        if (hingedHigh)
            addBrace(layers[layer], shed, wall, hang.shift, a0 + MEMBER, a1 - MEMBER, latchB, latchT, hingeB,
                     hingeT);
        else
            addBrace(layers[layer], shed, wall, hang.shift, a0 + MEMBER, a1 - MEMBER, hingeB, hingeT, latchB,
                     latchT);
    };
    brace(Layer::door_brace_lower, lb + 1.5_in, lb + 3_in, m - 2.25_in, m - 0.75_in);
    brace(Layer::door_brace_upper, m + 0.75_in, m + 2.25_in, lt - 3_in, lt - 1.5_in);

    double hinge = hingedHigh ? a1 : a0, latch = hingedHigh ? a0 : a1;
    if (hang.sliding) {
        // Two roller hangers from the leaf's top up to the track, and a pull on the trailing edge.
        for (double h0 : {a0 + HANGER_IN, a1 - HANGER_IN - HANGER_W})
            box(Layer::door_hardware, h0, h0 + HANGER_W, HARDWARE_D0, HARDWARE_D1, lt - 6_in,
                lt + TRACK_GAP + TRACK_H);
        box(Layer::door_hardware, latch - 1.5_in, latch + 1.5_in, HARDWARE_D0, HARDWARE_D1, m - 2_in,
            m + 2_in);
        return;
    }
    // Straps run 6 in. from the hinge edge into the leaf.
    double strap0 = hingedHigh ? hinge - 6_in : hinge, strap1 = hingedHigh ? hinge : hinge + 6_in;
    for (double hz : {lb + 4_in, m, lt - 5.5_in}) {
        box(Layer::door_hardware, hinge - 0.5_in, hinge + 0.5_in, HARDWARE_D0, HARDWARE_D1, hz, hz + 1.5_in);
        box(Layer::door_hardware, strap0, strap1, HARDWARE_D0, HARDWARE_D1, hz, hz + 1.5_in);
    }
    box(Layer::door_hardware, latch - 1.5_in, latch + 1.5_in, HARDWARE_D0, HARDWARE_D1, m - 2_in, m + 2_in);
}

} // namespace

// A sliding door: one leaf lapping the opening, hung from a track that reaches the leaf's width
// past the opening toward the side it slides to, with a stop under each end of the track.
void addSlidingDoor(const Shed& shed, Layers& layers, Wall wall, const WallOpening& o, const DoorSpec& door) {
    const double a0 = o.s - LEAF_LAP, a1 = o.e + LEAF_LAP, lb = o.zBot, lt = o.zTop + LEAF_LAP;
    // The pull is on the trailing edge, the one left at the opening once the leaf is open; the
    // braces rise toward it.
    addLeaf(shed, layers, wall, a0, a1, lb, lt,
            {.hingedHigh = door.slidesRight(), .sliding = true, .shift = SLIDING_SHIFT});
    const double leaf = a1 - a0;
    const double t0 = door.slidesRight() ? a0 : a0 - leaf, t1 = door.slidesRight() ? a1 + leaf : a1;
    const double zt = lt + TRACK_GAP;
    LayerBuffer& track = layers[Layer::door_track];
    addWallBox(track, shed, wall, t0, t1, TRACK_D0, TRACK_D1, zt, zt + TRACK_H);
    addWallBox(track, shed, wall, t0, t0 + STOP_L, TRACK_D0, TRACK_D1, zt - TRACK_GAP, zt);
    addWallBox(track, shed, wall, t1 - STOP_L, t1, TRACK_D0, TRACK_D1, zt - TRACK_GAP, zt);
}

void buildDoorLeaves(const Shed& shed, Layers& layers) {
    for (const auto& [wall, o] : shed.allOpenings) {
        if (!o.isDoor) continue;
        const DoorSpec& door = shed.doors[o.spec];
        if (door.isSliding()) {
            addSlidingDoor(shed, layers, wall, o, door);
            continue;
        }
        int n = door.isDouble() ? 2 : 1;
        double gap = n == 2 ? 0.5_in : 0.25_in;
        double lw = (door.width / 12 - 0.5_in - gap * (n - 1)) / n;
        double lb = o.zBot + 0.25_in, lt = o.zBot + door.height / 12 - 0.25_in;
        for (int k = 0; k < n; ++k) {
            double a0 = o.s + 0.25_in + k * (lw + gap);
            // A pair hangs from its outer edges; a single leaf hangs where its swing says.
            bool hingedHigh = n == 2 ? k == 1 : door.swing == "right";
            addLeaf(shed, layers, wall, a0, a0 + lw, lb, lt, {.hingedHigh = hingedHigh});
        }
    }
}

} // namespace tc
