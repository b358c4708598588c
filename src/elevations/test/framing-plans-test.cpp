#include "framing-plans.h"

#include "cut-list.h"
#include "shed-pieces.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tc
