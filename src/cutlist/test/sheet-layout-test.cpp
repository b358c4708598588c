// Sheet layouts worked by hand: a 10 x 16 ft floor on 16 in joists and a wall with a wide door.
#include "sheet-layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tc {
namespace {

// Member centres every 16 in, with the end members' centres 3/4 in in from each end.
std::vector<double> onCentres(double length) {
    std::vector<double> supports{0.75};
    for (double u = 16; u < length - 1; u += 16) supports.push_back(u);
    supports.push_back(length - 0.75);
    return supports;
}

std::vector<SheetRect> placed(const SheetLayout& layout) {
    std::vector<SheetRect> rects;
    for (const SheetPiece& piece : layout.pieces) rects.push_back(piece.onSurface);
    return rects;
}

// 192 in across the joists, 120 in along them; the middle row starts with half a sheet:
//
//   v 96 +-----------96x24------------+-----------96x24------------+   (both from sheet 5)
//   v 48 +----48x48---+-------------96x48--------------+----48x48---+   (the ends: sheet 4)
//   v  0 +-----------96x48------------+-----------96x48------------+
//        0           48              96             144           192
TEST(SheetLayout, TenBySixteenFloorOnSixteenInchJoists) {
    const SheetLayout layout =
        layOutSheets({"subfloor", "plywood 3/4 4x8", "", 192, 120, onCentres(192), {}, true, true, {}});
    EXPECT_EQ(layout.seamsIn, (std::vector<double>{48, 96, 144}));
    EXPECT_EQ(placed(layout), (std::vector<SheetRect>{{0, 0, 96, 48},
                                                      {96, 0, 192, 48},
                                                      {0, 48, 48, 96},
                                                      {48, 48, 144, 96},
                                                      {144, 48, 192, 96},
                                                      {0, 96, 96, 120},
                                                      {96, 96, 192, 120}}));
    EXPECT_EQ(layout.sheets, 5);
    // Each half sheet and each 24 in strip shares a sheet with its twin, cut from the offcut.
    const std::size_t sheetOf[] = {0, 1, 3, 2, 3, 4, 4};
    const bool fromOffcut[] = {false, false, false, false, true, false, true};
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        EXPECT_EQ(layout.pieces[i].sheet, sheetOf[i]) << i;
        EXPECT_EQ(layout.pieces[i].fromOffcut, fromOffcut[i]) << i;
    }
    EXPECT_EQ(layout.pieces[4].onSheet, (SheetRect{48, 0, 96, 48}));
    EXPECT_EQ(layout.pieces[6].onSheet, (SheetRect{0, 24, 96, 48}));
}

// A 10 ft wall, 8 ft high, with a 64 in door from 40 in to 104 in, 80 in high; sheets stand upright:
//
//   96 +--------+--------+----+
//      |        | 48x16  |    |
//   80 |   +----+--------+-+  |
//      |   |     door      |  |
//    0 +---+---------------+--+
//      0   40   48       96 104 120
TEST(SheetLayout, WallWithADoorGetsTheStripAboveItFromAnOffcut) {
    const SheetLayout layout = layOutSheets(
        {"south wall", "OSB 7/16 4x8", "", 120, 96, onCentres(120), {{40, 0, 104, 80}}, false, false, {}});
    EXPECT_EQ(layout.seamsIn, (std::vector<double>{48, 96}));
    EXPECT_EQ(placed(layout), (std::vector<SheetRect>{{0, 0, 48, 96}, {48, 80, 96, 96}, {96, 0, 120, 96}}));
    EXPECT_EQ(layout.sheets, 2);
    EXPECT_FALSE(layout.pieces[0].fromOffcut);
    EXPECT_FALSE(layout.pieces[2].fromOffcut);
    // The 24 in column leaves a 96 x 24 offcut; the strip over the door is turned to fit it.
    EXPECT_EQ(layout.pieces[1].sheet, layout.pieces[2].sheet);
    EXPECT_TRUE(layout.pieces[1].fromOffcut);
    EXPECT_EQ(layout.pieces[1].onSheet, (SheetRect{0, 24, 48, 40}));
}

TEST(SheetLayout, EdgeCases) {
    struct Case {
        const char* name;
        SheetSurface surface;
        std::vector<SheetRect> pieces;
        int sheets;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"an opening over a whole piece leaves it out",
         {"w", "s", "", 96, 96, onCentres(96), {{48, 0, 96, 96}}, false, false, {}},
         {{0, 0, 48, 96}},
         1},
        {"no member in reach: full sheets, the last cut to fit",
         {"f", "s", "", 200, 48, {}, {}, true, false, {}},
         {{0, 0, 96, 48}, {96, 0, 192, 48}, {192, 0, 200, 48}},
         3},
        {"an opening with sheet left on both sides keeps the piece whole",
         {"w", "s", "", 48, 96, {}, {{0, 30, 48, 60}}, false, false, {}},
         {{0, 0, 48, 96}},
         1},
        {"a member just past the start is no place for a seam",
         {"w", "s", "", 100, 96, {0.75, 52, 99.25}, {}, false, false, {}},
         {{0, 0, 48, 96}, {48, 0, 96, 96}, {96, 0, 100, 96}},
         3},
        {"an empty surface", {"f", "s", "", 0, 48, {}, {}, true, false, {}}, {}, 0},
        {"a surface that is not a number", {"f", "s", "", nan, 48, {}, {}, true, false, {}}, {}, 0},
        {"an endless surface", {"f", "s", "", INFINITY, 48, {}, {}, true, false, {}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetLayout layout = layOutSheets(c.surface);
        EXPECT_EQ(placed(layout), c.pieces);
        EXPECT_EQ(layout.sheets, c.sheets);
    }
}

} // namespace
} // namespace tc
