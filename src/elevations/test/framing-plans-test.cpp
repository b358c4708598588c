#include "framing-plans.h"

#include "cut-list.h"
#include "shed-pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tc {
namespace {

// Pieces per mark as the cut list counts them, for the layers a plan shows.
std::map<std::string, int> cutListMarks(const ShedConfig& design, std::initializer_list<Layer> layers) {
    std::map<std::string, int> marks;
    for (const CutPiece& piece : cutListOf(generateShedPieces(design)).pieces)
        for (Layer layer : layers)
            if (piece.layer == layer) marks[piece.mark] = piece.count;
    return marks;
}

std::map<std::string, int> drawnMarks(const ElevationDrawing& drawing) {
    std::map<std::string, int> marks;
    for (const ElevationMark& mark : drawing.marks) marks[mark.mark] = mark.count;
    return marks;
}

// The plans show every piece of their layers under the cut list's marks, and dimension the
// layout a framer marks out: joists from the front rim, rafters from the front (or, for a single
// slope, across the width).
TEST(FramingPlans, EveryFloorAndRoofPieceUnderItsMarkWithItsLayout) {
    struct Case {
        const char* name;
        ShedConfig design;
        bool roof, horizontalRafterLayout;
    };
    const Case cases[] = {
        {"defaults", mergeConfig(nullptr), true, false},
        {"workshop", mergeConfig(findTemplate("workshop")->defaults), true, false},
        {"lean-to", mergeConfig(findTemplate("lean-to")->defaults), true, true},
        {"no roof", mergeConfig({{"ROOF_TYPE", "flat"}}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElevationDrawing floor = floorFramingPlan(c.design);
        EXPECT_EQ(drawnMarks(floor),
                  cutListMarks(c.design, {Layer::skids, Layer::rim_joists, Layer::floor_joists}));
        int joists = 0;
        for (const ElevationOutline& o : floor.outlines) joists += o.kind == ElevationKind::floor_joists;
        ASSERT_FALSE(floor.dimensions.empty());
        const ElevationDimension& layout = floor.dimensions.front();
        EXPECT_FALSE(layout.horizontal);
        EXPECT_EQ(layout.stops.size(), static_cast<std::size_t>(joists) + 2)
            << "both rims' faces and every joist";

        const ElevationDrawing roof = roofFramingPlan(c.design);
        EXPECT_EQ(drawnMarks(roof),
                  cutListMarks(c.design, {Layer::rafters, Layer::rafter_ties, Layer::gussets}));
        EXPECT_EQ(!roof.outlines.empty(), c.roof);
        if (c.roof) {
            ASSERT_FALSE(roof.dimensions.empty());
            EXPECT_EQ(roof.dimensions.front().horizontal, c.horizontalRafterLayout);
        }
    }
}

int outlinesOf(const ElevationDrawing& d, ElevationKind kind) {
    return static_cast<int>(std::count_if(d.outlines.begin(), d.outlines.end(),
                                          [&](const ElevationOutline& o) { return o.kind == kind; }));
}

// The default 10 x 16 ft shed has 3 skids 190 1/2 in long. Blocks 16 in long, at most 4 ft apart,
// set flush with the skid ends: centres over 174 1/2 in in 4 gaps, 5 a skid, 15 in all. Piers
// 10 in square at most 6 ft apart: centres over 180 1/2 in in 3 gaps, 12 in all. A gravel pad
// and a slab are one outline each; a slab takes the place of skids, rims and joists, and the
// walls' bottom plates are drawn on it.
TEST(FramingPlans, FloorPlanFollowsTheFoundation) {
    struct Case {
        const char* foundation;
        int supports;          // foundation outlines
        int supportsAlongSkid; // stops of the support layout, after the front
        bool framedFloor;      // skids, rims and joists drawn
        const char* subtitleStart;
    } const CASES[] = {
        {"skids", 0, 0, true, "Skids, rim joists"},
        {"blocks", 15, 5, true, "Skids on concrete blocks"},
        {"piers", 12, 4, true, "Skids on concrete piers"},
        {"gravel-pad", 1, 0, true, "Skids on a 4\" gravel pad"},
        {"slab", 1, 0, false, "The 4\" slab"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.foundation);
        const ShedConfig design = mergeConfig({{"FOUNDATION", c.foundation}});
        const ElevationDrawing plan = floorFramingPlan(design);
        EXPECT_EQ(outlinesOf(plan, ElevationKind::foundation), c.supports);
        EXPECT_EQ(outlinesOf(plan, ElevationKind::skids), c.framedFloor ? 3 : 0);
        EXPECT_EQ(outlinesOf(plan, ElevationKind::floor_joists) > 0, c.framedFloor);
        EXPECT_EQ(outlinesOf(plan, ElevationKind::plates) > 0, !c.framedFloor);
        EXPECT_TRUE(plan.subtitle.starts_with(c.subtitleStart)) << plan.subtitle;
        // The supports' layout stands east of the plan, after the joists' layout at the west.
        const auto running = std::count_if(plan.dimensions.begin(), plan.dimensions.end(),
                                           [](const auto& d) { return d.running && !d.horizontal; });
        EXPECT_EQ(running, (c.framedFloor ? 1 : 0) + (c.supportsAlongSkid > 0 ? 1 : 0));
        const auto layout = std::find_if(plan.dimensions.rbegin(), plan.dimensions.rend(),
                                         [](const auto& d) { return d.running && !d.horizontal; });
        if (c.supportsAlongSkid == 0) continue;
        ASSERT_NE(layout, plan.dimensions.rend());
        ASSERT_EQ(layout->stops.size(), static_cast<std::size_t>(c.supportsAlongSkid) + 1);
        // The last support's centre stands half its length in from the back end of the skid.
        EXPECT_NEAR(layout->stops.back() - layout->stops.front(), c.supports == 15 ? 190.5 - 8 : 190.5 - 5,
                    1e-3);
    }
    // A ramp's stringers lie in front of the wall it serves, outside the floor frame.
    const ElevationDrawing ramp = floorFramingPlan(mergeConfig({{"RAMP", {{"wall", "south"}}}}));
    EXPECT_GT(outlinesOf(ramp, ElevationKind::ramp_stringers), 1);
    for (const ElevationOutline& o : ramp.outlines) {
        if (o.kind != ElevationKind::ramp_stringers) continue;
        for (const ElevationPoint& p : o.corners) EXPECT_LE(p.y, 1e-3);
    }
}

} // namespace
} // namespace tc
