// Door leaves: a siding panel on a frame of rails, stiles and two diagonal braces, with three
// strap hinges and a latch plate, for every door on a known wall (gable doors included).
#include "framing-context.h"

namespace tc {

namespace {

// Bands across the wall, measured inward from its outer line.
constexpr double HARDWARE_D0 = -0.875_in, HARDWARE_D1 = -0.75_in;
constexpr double PANEL_D0 = 0, PANEL_D1 = 0.75_in;
constexpr double FRAME_D0 = PANEL_D1, FRAME_D1 = PANEL_D1 + 3.5_in;

// A brace over along-wall [a0, a1] in the door frame band whose bottom and top run straight from
// (b0, t0) at a0 to (b1, t1) at a1. The sloped-box primitive follows the wall's along axis.
void addBrace(LayerBuffer& layer, const Shed& shed, Wall wall, double a0, double a1, double b0, double t0,
              double b1, double t1) {
    switch (wall) {
    case Wall::south:
        addSlopedBoxX(layer, a0, a1, FRAME_D0, FRAME_D1, b0, t0, b1, t1);
        break;
    case Wall::north:
        addSlopedBoxX(layer, a0, a1, shed.D - FRAME_D1, shed.D - FRAME_D0, b0, t0, b1, t1);
        break;
    case Wall::west:
        addSlopedBoxY(layer, FRAME_D0, FRAME_D1, a0, a1, b0, t0, b1, t1);
        break;
    case Wall::east:
        addSlopedBoxY(layer, shed.W - FRAME_D1, shed.W - FRAME_D0, a0, a1, b0, t0, b1, t1);
        break;
    }
}

// One leaf over along-wall [a0, a1] and heights [lb, lt], hinged on the a0 edge unless
// `hingedHigh`, in which case on the a1 edge.
void addLeaf(const Shed& shed, Layers& layers, Wall wall, double a0, double a1, double lb, double lt,
             bool hingedHigh) {
    auto box = [&](Layer layer, double b0, double b1, double d0, double d1, double z0, double z1) {
        addWallBox(layers[layer], shed, wall, b0, b1, d0, d1, z0, z1);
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
            addBrace(layers[layer], shed, wall, a0 + MEMBER, a1 - MEMBER, latchB, latchT, hingeB, hingeT);
        else
            addBrace(layers[layer], shed, wall, a0 + MEMBER, a1 - MEMBER, hingeB, hingeT, latchB, latchT);
    };
    brace(Layer::door_brace_lower, lb + 1.5_in, lb + 3_in, m - 2.25_in, m - 0.75_in);
    brace(Layer::door_brace_upper, m + 0.75_in, m + 2.25_in, lt - 3_in, lt - 1.5_in);

    // Straps run 6 in. from the hinge edge into the leaf.
    double hinge = hingedHigh ? a1 : a0, latch = hingedHigh ? a0 : a1;
    double strap0 = hingedHigh ? hinge - 6_in : hinge, strap1 = hingedHigh ? hinge : hinge + 6_in;
    for (double hz : {lb + 4_in, m, lt - 5.5_in}) {
        box(Layer::door_hardware, hinge - 0.5_in, hinge + 0.5_in, HARDWARE_D0, HARDWARE_D1, hz, hz + 1.5_in);
        box(Layer::door_hardware, strap0, strap1, HARDWARE_D0, HARDWARE_D1, hz, hz + 1.5_in);
    }
    box(Layer::door_hardware, latch - 1.5_in, latch + 1.5_in, HARDWARE_D0, HARDWARE_D1, m - 2_in, m + 2_in);
}

} // namespace

void buildDoorLeaves(const Shed& shed, Layers& layers) {
    for (const auto& [wall, o] : shed.allOpenings) {
        if (!o.isDoor) continue;
        const DoorSpec& door = shed.doors[o.spec];
        int n = door.isDouble() ? 2 : 1;
        double gap = n == 2 ? 0.5_in : 0.25_in;
        double lw = (door.width / 12 - 0.5_in - gap * (n - 1)) / n;
        double lb = o.zBot + 0.25_in, lt = o.zBot + door.height / 12 - 0.25_in;
        for (int k = 0; k < n; ++k) {
            double a0 = o.s + 0.25_in + k * (lw + gap);
            // A pair hangs from its outer edges; a single leaf hangs where its swing says.
            bool hingedHigh = n == 2 ? k == 1 : door.swing == "right";
            addLeaf(shed, layers, wall, a0, a0 + lw, lb, lt, hingedHigh);
        }
    }
}

} // namespace tc
