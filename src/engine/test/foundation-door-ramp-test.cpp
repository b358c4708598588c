// What a shed stands on and what hangs on it beyond the box: each foundation's members in the
// floor system, a sliding barn door's leaf, track and stops, and a ramp's stringers and decking.
// Figures are worked by hand from DEFAULTS (W 10 ft, D 16 ft, T1-11, skin 0.75 in, 2x8 joists,
// floor 11.5 in, three skids at x = 0.75, 57.25 and 113.75 in).
#include "pieces.h"

#include "shed-engine.h"

#include <gtest/gtest.h>

#include <string>

namespace tc::test {
namespace {

std::size_t membersOfType(const FramingResult& r, const std::string& type) {
    std::size_t n = 0;
    for (const MemberRecord& m : r.members) n += m.type == type;
    return n;
}

TEST(Foundation, EachKindChangesTheFloorSystem) {
    struct Case {
        const char* name;
        Json patch;
        std::size_t supports, skids, joists;
        double floorIn;
        Bounds first; // the first foundation piece, when there is one
    };
    const Case cases[] = {
        {"skids alone", Json::object(), 0, 3, 11, 11.5, {}},
        // Blocks 16 in long centred from 8.75 to 183.25 in (run 174.5 in, at most 48 in apart:
        // four gaps of 43.625 in), five under each skid, 8 in across the skid's centre line.
        {"blocks",
         {{"FOUNDATION", "blocks"}},
         15,
         3,
         11,
         11.5,
         {0.75 + 2.75 - 4, 0.75, -8, 0.75 + 2.75 + 4, 16.75, 0}},
        // Piers 10 in square, centres 5.75 to 186.25 in (run 180.5 in, at most 72 in: three gaps).
        {"piers", {{"FOUNDATION", "piers"}}, 12, 3, 11, 11.5, {-1.5, 0.75, -48, 8.5, 10.75, 0}},
        {"gravel pad",
         {{"FOUNDATION", "gravel-pad"}, {"PAD_DEPTH", 6}},
         0,
         3,
         11,
         11.5,
         {-12, -12, -6, 132, 204, 0}},
        // A 4 in slab inside the skins replaces skids, rims, joists and subfloor.
        {"slab", {{"FOUNDATION", "slab"}}, 0, 0, 0, 4, {0.75, 0.75, 0, 119.25, 191.25, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramingResult r = generateShed(design(c.patch));
        EXPECT_EQ(membersOfType(r, "skid"), c.skids);
        EXPECT_EQ(membersOfType(r, "floor_joist"), c.joists);
        EXPECT_EQ(membersOfType(r, "concrete_block") + membersOfType(r, "concrete_pier"), c.supports);
        EXPECT_NEAR(r.selectionMeta.zFloor * 12, c.floorIn, TOL);
        EXPECT_NEAR(r.zEave * 12, c.floorIn + 90, TOL);
        std::vector<Bounds> foundation = boxesIn(r, "foundation");
        if (c.supports != 0) {
            EXPECT_EQ(foundation.size(), c.supports);
        }
        if (std::string(c.name) == "skids alone") {
            EXPECT_TRUE(foundation.empty());
            continue;
        }
        ASSERT_FALSE(foundation.empty());
        expectBounds(foundation[0], c.first);
        EXPECT_EQ(r.framing.find("foundation") != nullptr, true) << "shown in the framing view too";
        for (const char* layer : {"skids", "rim_joists", "floor_joists", "subfloor"})
            EXPECT_EQ(layerOf(r, layer).empty(), c.skids == 0) << layer;
    }
}

TEST(SlidingDoor, HangsOutsideOnATrackThatRunsToItsSlideSide) {
    struct Case {
        const char* slide;
        double track0, track1;
    };
    // A 36 in opening centred on the 10 ft south wall: x [42, 78]. The leaf laps it by 1 in:
    // [41, 79], 38 in wide, from the floor (11.5 in) to 1 in over the head (84.5 in). The track
    // runs the leaf's width past the opening toward the slide side.
    const Case cases[] = {{"left", 3, 79}, {"right", 41, 117}, {"sideways", 3, 79}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slide);
        FramingResult r = generateShed(design(
            {{"DOORS",
              Json::array({{{"wall", "south"}, {"type", "sliding"}, {"slide", c.slide}, {"width", 36}}})}}));
        std::vector<Bounds> panel = boxesIn(r, "door_siding");
        ASSERT_EQ(panel.size(), 1u);
        expectBounds(panel[0], {41, -5.5, 11.5, 79, -4.75, 84.5});
        std::vector<Bounds> track = boxesIn(r, "door_track");
        ASSERT_EQ(track.size(), 3u);
        expectBounds(track[0], {c.track0, -5.5, 85.5, c.track1, -0.75, 87});
        expectBounds(track[1], {c.track0, -5.5, 84.5, c.track0 + 1.5, -0.75, 85.5});
        expectBounds(track[2], {c.track1 - 1.5, -5.5, 84.5, c.track1, -0.75, 85.5});
        EXPECT_EQ(boxesIn(r, "door_hardware").size(), 3u) << "two hangers and a pull, no hinges";
        EXPECT_TRUE(layerOf(r, "door_panel_trim").empty());
        EXPECT_EQ(boxesIn(r, "opening_trim").size(), 4u) << "the opening keeps its casing";
    }
}

TEST(Ramp, StringersAndDeckingRunFromTheFloorToTheGround) {
    // A 48 in ramp 4 ft long in front of the south door (centre 60 in): x [36, 84], y [-48, 0].
    // Stringers at both edges and between them at most 16 in apart: three gaps of 15.5 in.
    // Decking 5.5 in boards with 1/4 in gaps from the wall: nine, the last cut to 2 in.
    FramingResult r = generateShed(design({{"RAMP", {{"wall", "south"}, {"width", 48}, {"length", 4}}}}));
    std::vector<Bounds> stringers = boxesIn(r, "ramp_stringers");
    ASSERT_EQ(stringers.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        expectBounds(stringers[i], {36 + 15.5 * i, -48, 0, 37.5 + 15.5 * i, 0, 10.5});
    std::vector<Bounds> deck = boxesIn(r, "ramp_decking");
    ASSERT_EQ(deck.size(), 9u);
    EXPECT_NEAR(deck.front().y1, 0, TOL);
    EXPECT_NEAR(deck.front().z1, 11.5, TOL) << "flush with the floor at the door";
    EXPECT_NEAR(deck.back().y0, -48, TOL);
    EXPECT_NEAR(deck.back().y1 - deck.back().y0, 2, TOL);
    EXPECT_NEAR(deck.back().z0, 0.5, TOL) << "on the stringer tips at the ground";
    EXPECT_NE(r.envelope.find("ramp_decking"), nullptr);
    EXPECT_NE(r.framing.find("ramp_stringers"), nullptr);
}

TEST(Ramp, StandsInFrontOfItsWallOrNowhere) {
    struct Case {
        const char* name;
        Json ramp;
        bool built;
        Bounds extent; // of the first stringer
    };
    const Case cases[] = {
        // The west wall has no door: the ramp is centred on it, 192 / 2 = 96 in, running toward -x.
        {"west, no door",
         {{"wall", "west"}, {"width", 36}, {"length", 3}},
         true,
         {-36, 78, 0, 0, 79.5, 10.5}},
        {"east", {{"wall", "east"}, {"width", 36}, {"length", 3}}, true, {120, 78, 0, 156, 79.5, 10.5}},
        {"north", {{"wall", "north"}, {"width", 36}, {"length", 3}}, true, {42, 192, 0, 43.5, 228, 10.5}},
        {"unknown wall", {{"wall", "roof"}}, false, {}},
        {"not an object", Json::array({1}), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramingResult r = generateShed(design({{"RAMP", c.ramp}}));
        std::vector<Bounds> stringers = boxesIn(r, "ramp_stringers");
        ASSERT_EQ(stringers.empty(), !c.built);
        if (c.built) expectBounds(stringers[0], c.extent);
    }
}

} // namespace
} // namespace tc::test
