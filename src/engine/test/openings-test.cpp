#include "pieces.h"

#include <cmath>
#include <string>

namespace tc::test {
namespace {

// DEFAULTS: W 10 ft, D 16 ft, 2x8 joists, so the floor surface is 11.5 in. above the skids.
constexpr double FLOOR = 11.5;
constexpr double W_IN = 120, D_IN = 192;

// Heights (inches) of a sloped piece's two ends along the wall: bottom and top at its lower
// along-wall end, then at its higher end. `axis` is 0 when the wall runs along x, 1 along y.
struct EndHeights {
    double lowBot, lowTop, highBot, highTop;
};
EndHeights endHeightsOf(const std::vector<float>& data, std::size_t piece, int axis) {
    Bounds b = boundsOf(data, piece * 108, 108);
    double lo = (axis == 0 ? b.x0 : b.y0), hi = (axis == 0 ? b.x1 : b.y1);
    EndHeights h{1e300, -1e300, 1e300, -1e300};
    for (std::size_t i = piece * 108; i < (piece + 1) * 108; i += 3) {
        double along = data[i + axis] * 12.0, z = data[i + 2] * 12.0;
        if (std::abs(along - lo) < TOL) h.lowBot = std::min(h.lowBot, z), h.lowTop = std::max(h.lowTop, z);
        if (std::abs(along - hi) < TOL)
            h.highBot = std::min(h.highBot, z), h.highTop = std::max(h.highTop, z);
    }
    return h;
}

void expectEnds(const EndHeights& actual, const EndHeights& expected) {
    EXPECT_NEAR(actual.lowBot, expected.lowBot, TOL);
    EXPECT_NEAR(actual.lowTop, expected.lowTop, TOL);
    EXPECT_NEAR(actual.highBot, expected.highBot, TOL);
    EXPECT_NEAR(actual.highTop, expected.highTop, TOL);
}

FramingResult withDoors(const std::string& doorsJson, const Json& more = Json::object()) {
    Json patch = more;
    patch["DOORS"] = Json::parse(doorsJson);
    return generateShed(design(patch));
}

FramingResult withWindows(const std::string& windowsJson) {
    return generateShed(design(Json{{"DOORS", Json::array()}, {"WINDOWS", Json::parse(windowsJson)}}));
}

// The DEFAULTS door: 36 x 72 in, single, hinged left, centred on the 10 ft south wall (s = 42 in).
TEST(DoorLeaves, DefaultDoorLeafFramesAndBraces) {
    FramingResult r = generateShed(DEFAULTS);
    const double lb = FLOOR + 0.25, lt = FLOOR + 71.75, m = FLOOR + 36;

    auto panel = boxesIn(r, "door_siding");
    ASSERT_EQ(panel.size(), 1u);
    expectBounds(panel[0], {42.25, 0, lb, 77.75, 0.75, lt});

    auto rails = boxesIn(r, "door_rails");
    ASSERT_EQ(rails.size(), 3u);
    expectBounds(rails[0], {42.25, 0.75, lt - 1.5, 77.75, 4.25, lt});
    expectBounds(rails[1], {42.25, 0.75, lb, 77.75, 4.25, lb + 1.5});
    expectBounds(rails[2], {43.75, 0.75, m - 0.75, 76.25, 4.25, m + 0.75});

    auto stiles = boxesIn(r, "door_stiles");
    ASSERT_EQ(stiles.size(), 2u);
    expectBounds(stiles[0], {42.25, 0.75, lb + 1.5, 43.75, 4.25, lt - 1.5});
    expectBounds(stiles[1], {76.25, 0.75, lb + 1.5, 77.75, 4.25, lt - 1.5});

    // Hinged at the low edge: both braces climb toward higher x.
    const auto& lower = layerOf(r, "door_brace_lower");
    const auto& upper = layerOf(r, "door_brace_upper");
    ASSERT_EQ(lower.size(), 108u);
    ASSERT_EQ(upper.size(), 108u);
    expectBounds(boundsOf(lower, 0, 108), {43.75, 0.75, lb + 1.5, 76.25, 4.25, m - 0.75});
    expectEnds(endHeightsOf(lower, 0, 0), {lb + 1.5, lb + 3, m - 2.25, m - 0.75});
    expectEnds(endHeightsOf(upper, 0, 0), {m + 0.75, m + 2.25, lt - 3, lt - 1.5});
}

TEST(DoorLeaves, DefaultDoorHardware) {
    auto hw = boxesIn(generateShed(DEFAULTS), "door_hardware");
    ASSERT_EQ(hw.size(), 7u);
    const double hinges[] = {4.25, 36, 66.25}; // above the floor
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        double z = FLOOR + hinges[i];
        expectBounds(hw[2 * i], {41.75, -0.875, z, 42.75, -0.75, z + 1.5});     // knuckle
        expectBounds(hw[2 * i + 1], {42.25, -0.875, z, 48.25, -0.75, z + 1.5}); // strap
    }
    expectBounds(hw[6], {76.25, -0.875, FLOOR + 34, 79.25, -0.75, FLOOR + 38}); // latch plate
}

TEST(DoorLeaves, RightSwingMirrorsHingesStrapsAndBraces) {
    FramingResult r = withDoors(R"([{"wall": "south", "swing": "right"}])");
    const double lb = FLOOR + 0.25, lt = FLOOR + 71.75, m = FLOOR + 36;

    auto hw = boxesIn(r, "door_hardware");
    ASSERT_EQ(hw.size(), 7u);
    expectBounds(hw[0], {77.25, -0.875, lb + 4, 78.25, -0.75, lb + 5.5});
    expectBounds(hw[1], {71.75, -0.875, lb + 4, 77.75, -0.75, lb + 5.5});
    expectBounds(hw[6], {40.75, -0.875, m - 2, 43.75, -0.75, m + 2});

    // The braces now climb toward lower x, from the hinges at 77.75 in.
    expectEnds(endHeightsOf(layerOf(r, "door_brace_lower"), 0, 0), {m - 2.25, m - 0.75, lb + 1.5, lb + 3});
    expectEnds(endHeightsOf(layerOf(r, "door_brace_upper"), 0, 0), {lt - 3, lt - 1.5, m + 0.75, m + 2.25});
}

// A 60 in. pair centred at c = 60 in: each leaf hangs from its outer edge.
TEST(DoorLeaves, DoubleDoorLeavesHangFromOuterEdges) {
    FramingResult r = withDoors(R"([{"wall": "south", "type": "double", "width": 60}])");
    auto panels = boxesIn(r, "door_siding");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_NEAR(panels[0].x0, 60 - 29.75, TOL);
    EXPECT_NEAR(panels[0].x1, 60 - 0.25, TOL);
    EXPECT_NEAR(panels[1].x0, 60 + 0.25, TOL);
    EXPECT_NEAR(panels[1].x1, 60 + 29.75, TOL);

    auto hw = boxesIn(r, "door_hardware");
    ASSERT_EQ(hw.size(), 14u);
    EXPECT_NEAR(hw[0].x0, 30.25 - 0.5, TOL); // leaf 0 knuckle on its west edge
    EXPECT_NEAR(hw[7].x1, 89.75 + 0.5, TOL); // leaf 1 knuckle on its east edge
    EXPECT_NEAR(hw[6].x1, 59.75 + 1.5, TOL); // latch plates meet at the centre
    EXPECT_NEAR(hw[13].x0, 60.25 - 1.5, TOL);

    const auto& lower = layerOf(r, "door_brace_lower");
    ASSERT_EQ(lower.size(), 2 * 108u);
    EndHeights leaf0 = endHeightsOf(lower, 0, 0), leaf1 = endHeightsOf(lower, 1, 0);
    EXPECT_LT(leaf0.lowTop, leaf0.highTop);
    EXPECT_GT(leaf1.lowTop, leaf1.highTop);
}

// Each wall maps along-wall and depth to its own axes; the braces slope along the wall.
TEST(DoorLeaves, LeafOnEveryWall) {
    struct Case {
        const char* wall;
        Bounds panel;
        int alongAxis;
    };
    const double lb = FLOOR + 0.25, lt = FLOOR + 71.75;
    const Case cases[] = {
        {"south", {42.25, 0, lb, 77.75, 0.75, lt}, 0},
        {"north", {42.25, D_IN - 0.75, lb, 77.75, D_IN, lt}, 0},
        {"west", {0, 78.25, lb, 0.75, 113.75, lt}, 1},
        {"east", {W_IN - 0.75, 78.25, lb, W_IN, 113.75, lt}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        FramingResult r = withDoors(R"([{"wall": ")" + std::string(c.wall) + R"("}])");
        auto panel = boxesIn(r, "door_siding");
        ASSERT_EQ(panel.size(), 1u);
        expectBounds(panel[0], c.panel);
        // The brace stands in the frame band, level with the rails.
        Bounds brace = boundsOf(layerOf(r, "door_brace_lower"), 0, 108), rail = boxesIn(r, "door_rails")[0];
        if (c.alongAxis == 0) {
            EXPECT_NEAR(brace.y0, rail.y0, TOL);
            EXPECT_NEAR(brace.y1, rail.y1, TOL);
        } else {
            EXPECT_NEAR(brace.x0, rail.x0, TOL);
            EXPECT_NEAR(brace.x1, rail.x1, TOL);
        }
        EndHeights ends = endHeightsOf(layerOf(r, "door_brace_lower"), 0, c.alongAxis);
        EXPECT_NEAR(ends.lowBot, lb + 1.5, TOL);
        EXPECT_NEAR(ends.highTop, FLOOR + 36 - 0.75, TOL);
    }
}

// A gable door without a sill height stands 6 in. above the 7.5 ft wall, whatever the roof.
TEST(DoorLeaves, GableDoorBuiltAtItsHeight) {
    for (const char* roof : {"gable", "shed", "none"}) {
        SCOPED_TRACE(roof);
        FramingResult r = withDoors(R"([{"wall": "south", "gable": true, "width": 24, "height": 18}])",
                                    Json{{"ROOF_TYPE", roof}});
        auto panel = boxesIn(r, "door_siding");
        ASSERT_EQ(panel.size(), 1u);
        expectBounds(panel[0], {48.25, 0, FLOOR + 96.25, 71.75, 0.75, FLOOR + 113.75});
        EXPECT_EQ(boxesIn(r, "door_hardware").size(), 7u);
    }
}

TEST(DoorLeaves, DoorOnNoKnownWallGetsNothing) {
    FramingResult r = withDoors(R"([{"wall": "roof"}])");
    for (const char* layer : {"door_siding", "door_rails", "door_stiles", "door_brace_lower",
                              "door_brace_upper", "door_hardware", "opening_trim", "door_panel_trim"})
        EXPECT_TRUE(layerOf(r, layer).empty()) << layer;
}

// A 24 x 36 in. window centred at 96 in. on the south wall, sill 40 in: frame a [84, 108],
// z [51.5, 87.5] above the skids; clear opening a [85.5, 106.5], z [53, 86], mid height 69.5.
constexpr const char* SOUTH_WINDOW = R"("wall": "south", "width": 24, "height": 36, "sill_height": 40,
                                        "x_center_pct": 80)";

TEST(Windows, DoubleHungTwoByTwo) {
    FramingResult r = withWindows(std::string("[{") + SOUTH_WINDOW + R"(, "grid_cols": 2, "grid_rows": 2}])");
    const double wb = FLOOR + 40, wt = wb + 36;

    // Outer frame, then per sash: four members, one horizontal and one vertical muntin.
    auto frame = boxesIn(r, "window_frame");
    ASSERT_EQ(frame.size(), 16u);
    expectBounds(frame[0], {84, 0, wb, 108, 4.25, wb + 1.5});
    expectBounds(frame[3], {106.5, 0, wb + 1.5, 108, 4.25, wt - 1.5});
    expectBounds(frame[4], {85.5, 0.25, 69, 106.5, 1.5, 70.5});      // upper sash bottom rail
    expectBounds(frame[8], {87, 0.5, 77.125, 105, 1.25, 77.875});    // its horizontal muntin
    expectBounds(frame[9], {95.625, 0.5, 70.5, 96.375, 1.25, 84.5}); // its vertical muntin
    expectBounds(frame[10], {85.5, 1.625, 53, 106.5, 2.875, 54.5});  // lower sash bottom rail
    expectBounds(frame[11], {85.5, 1.625, 68.5, 106.5, 2.875, 70});  // its meeting rail
    expectBounds(frame[14], {87, 1.875, 61.125, 105, 2.625, 61.875});

    // Rows from the bottom, columns from lower a; panes stop 0.375 in. short of shared borders only.
    auto glass = boxesIn(r, "window_glass");
    ASSERT_EQ(glass.size(), 8u);
    expectBounds(glass[0], {87, 0.5, 70.5, 95.625, 1.25, 77.125});
    expectBounds(glass[1], {96.375, 0.5, 70.5, 105, 1.25, 77.125});
    expectBounds(glass[2], {87, 0.5, 77.875, 95.625, 1.25, 84.5});
    expectBounds(glass[3], {96.375, 0.5, 77.875, 105, 1.25, 84.5});
    expectBounds(glass[4], {87, 1.875, 54.5, 95.625, 2.625, 61.125});
    expectBounds(glass[7], {96.375, 1.875, 61.875, 105, 2.625, 68.5});
}

TEST(Windows, FixedWindowHasOneSashOverTheClearOpening) {
    FramingResult r = withWindows(std::string("[{") + SOUTH_WINDOW + R"(, "operable": false}])");
    auto frame = boxesIn(r, "window_frame");
    ASSERT_EQ(frame.size(), 8u);
    expectBounds(frame[4], {85.5, 0.9375, 53, 106.5, 2.1875, 54.5});
    expectBounds(frame[5], {85.5, 0.9375, 84.5, 106.5, 2.1875, 86});
    auto glass = boxesIn(r, "window_glass");
    ASSERT_EQ(glass.size(), 1u);
    expectBounds(glass[0], {87, 1.1875, 54.5, 105, 1.9375, 84.5});
}

// Counts are whole and at least 1, and a grid never exceeds MAX_GRID_SIDE panes a side.
TEST(Windows, GridCountsAreWholeAndBounded) {
    struct Case {
        double cols, rows;
        std::size_t panesPerSash;
    };
    const Case cases[] = {
        {-3, 1, 1},    {0.5, 1, 1}, {2.7, 1, 2},  {3, 2, 6},
        {16, 16, 256}, {17, 2, 32}, {1e9, 1, 16}, {1e9, 1e9, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        Json window = Json::parse(std::string("{") + SOUTH_WINDOW + "}");
        window["grid_cols"] = c.cols;
        window["grid_rows"] = c.rows;
        FramingResult r =
            generateShed(design(Json{{"DOORS", Json::array()}, {"WINDOWS", Json::array({window})}}));
        EXPECT_EQ(layerOf(r, "window_glass").size(), 2 * c.panesPerSash * 108);
    }
}

TEST(OpeningTrim, CasingAroundDoorThenWindow) {
    Json windows = Json::parse(std::string("[{") + SOUTH_WINDOW + "}]");
    auto trim = boxesIn(generateShed(design(Json{{"WINDOWS", windows}})), "opening_trim");
    ASSERT_EQ(trim.size(), 8u);
    const double zt = FLOOR + 72;
    expectBounds(trim[0], {38.5, -0.75, FLOOR - 3.5, 42, 0, zt + 3.5});
    expectBounds(trim[1], {78, -0.75, FLOOR - 3.5, 81.5, 0, zt + 3.5});
    expectBounds(trim[2], {42, -0.75, zt, 78, 0, zt + 3.5});
    expectBounds(trim[3], {42, -0.75, FLOOR - 3.5, 78, 0, FLOOR}); // below the threshold
    expectBounds(trim[4], {80.5, -0.75, FLOOR + 36.5, 84, 0, FLOOR + 79.5});
    expectBounds(trim[7], {84, -0.75, FLOOR + 36.5, 108, 0, FLOOR + 40});
}

TEST(DoorPanelTrim, SingleLeafMatchesTheLeaf) {
    auto trim = boxesIn(generateShed(DEFAULTS), "door_panel_trim");
    ASSERT_EQ(trim.size(), 5u);
    const double lb = FLOOR + 0.25, lt = FLOOR + 71.75, m = FLOOR + 36;
    expectBounds(trim[0], {42.25, -0.75, lb, 45.75, 0, lt});
    expectBounds(trim[1], {74.25, -0.75, lb, 77.75, 0, lt});
    expectBounds(trim[2], {45.75, -0.75, lt - 3.5, 74.25, 0, lt});
    expectBounds(trim[3], {45.75, -0.75, lb, 74.25, 0, lb + 3.5});
    expectBounds(trim[4], {45.75, -0.75, m - 1.75, 74.25, 0, m + 1.75});
}

// A pair's trim leaves close to a 1/4 in. gap at the centre c = 60 in.
TEST(DoorPanelTrim, DoubleDoorTrimReachesPastTheLeaves) {
    auto trim =
        boxesIn(withDoors(R"([{"wall": "south", "type": "double", "width": 60}])"), "door_panel_trim");
    ASSERT_EQ(trim.size(), 10u);
    EXPECT_NEAR(trim[0].x0, 30.25, TOL);
    EXPECT_NEAR(trim[1].x1, 60 - 0.125, TOL);
    EXPECT_NEAR(trim[5].x0, 60 + 0.125, TOL);
    EXPECT_NEAR(trim[6].x1, 89.75, TOL);
}

TEST(OpeningTrim, TrimFalseLeavesLeavesAndWindowsUnchanged) {
    Json windows = Json::parse(std::string("[{") + SOUTH_WINDOW + "}]");
    FramingResult with = generateShed(design(Json{{"WINDOWS", windows}}));
    FramingResult without = generateShed(design(Json{{"WINDOWS", windows}, {"TRIM", false}}));
    EXPECT_TRUE(layerOf(without, "opening_trim").empty());
    EXPECT_TRUE(layerOf(without, "door_panel_trim").empty());
    for (const char* layer : {"door_siding", "door_rails", "door_stiles", "door_brace_lower",
                              "door_brace_upper", "door_hardware", "window_frame", "window_glass"}) {
        EXPECT_FALSE(layerOf(without, layer).empty()) << layer;
        EXPECT_EQ(layerOf(without, layer), layerOf(with, layer)) << layer;
    }
}

} // namespace
} // namespace tc::test
