#include "opening-limits.h"

#include "designs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

void expectLimits(const std::optional<OpeningLimits>& got, const OpeningLimits& want,
                  const std::string& what) {
    ASSERT_TRUE(got) << what;
    EXPECT_NEAR(got->posMinPct, want.posMinPct, 1e-9) << what;
    EXPECT_NEAR(got->posMaxPct, want.posMaxPct, 1e-9) << what;
    EXPECT_EQ(got->minWidthIn, want.minWidthIn) << what;
    EXPECT_EQ(got->maxWidthIn, want.maxWidthIn) << what;
    EXPECT_EQ(got->minHeightIn, want.minHeightIn) << what;
    EXPECT_EQ(got->maxHeightIn, want.maxHeightIn) << what;
    EXPECT_EQ(got->sillMinIn, want.sillMinIn) << what;
    EXPECT_EQ(got->sillMaxIn, want.sillMaxIn) << what;
}

// The south wall of a 12 ft shed (144 in.) on a 7.5 ft wall (90 in.):
//
//   0    9   27         54    door 0    90          114    138  144
//   |    [win 0]         [    36 in.   ]             [ win 1 ]    |
//
// The door may move until it is 8 in. from either window (centre 53 to 88 in.) and grow by what
// the nearer window leaves (34 in. on the right, so 68 in. wide at most).
ShedConfig betweenTwoWindows() {
    return shed(12, 16, Json::array({door("south", 36, 50)}),
                Json::array({window("south", 18, 12.5), window("south", 24, 87.5),
                             window("south", 14, 50, {{"gable", true}, {"sill_height", 96}}),
                             window("east", 18, 50)}));
}

TEST(OpeningLimits, NeighboursOfTheGroupBoundPositionAndWidth) {
    expectLimits(openingLimits(betweenTwoWindows(), {OpeningType::door, 0}),
                 {53 / 1.44, 88 / 1.44, 24, 68, 60, 78, {}, {}}, "door between two windows");
    // Window 1: from the door's right edge (90) + 8 + 12 = 110 to the wall end 144 - 8 - 12 = 124.
    expectLimits(openingLimits(betweenTwoWindows(), {OpeningType::window, 1}),
                 {110 / 1.44, 124 / 1.44, 12, 20, 12, 36, {}, {}}, "window at the right end");
}

TEST(OpeningLimits, AnOpeningStraddlingTheCentreBoundsNeither) {
    // A window overlapping the door (a hand-made record) constrains neither side.
    ShedConfig design =
        shed(12, 16, Json::array({door("south", 36, 50)}), Json::array({window("south", 12, 52)}));
    expectLimits(openingLimits(design, {OpeningType::door, 0}),
                 {26 / 1.44, 118 / 1.44, 24, 128, 60, 78, {}, {}}, "straddled door");
}

TEST(OpeningLimits, MaximaNeverFallUnderTheMinima) {
    // A 10 ft wall with a 36 in. door between two windows 8 in. away on each side, on a 6 ft wall
    // whose windows sit high: nothing may grow, every range collapses onto its minimum.
    ShedConfig design = shed(
        10, 16, Json::array({door("south", 36, 50)}),
        Json::array({window("south", 18, 25 / 1.2, {{"sill_height", 60}}), window("south", 18, 95 / 1.2)}),
        {{"WALL_HEIGHT", 5}});
    std::optional<OpeningLimits> doorLimits = openingLimits(design, {OpeningType::door, 0});
    ASSERT_TRUE(doorLimits);
    EXPECT_NEAR(doorLimits->posMinPct, 50, 1e-9);
    EXPECT_NEAR(doorLimits->posMaxPct, 50, 1e-9);
    EXPECT_EQ(doorLimits->maxWidthIn, 36);
    EXPECT_EQ(doorLimits->maxHeightIn, 60) << "a 5 ft wall leaves 48 in., held at the 60 in. minimum";
    std::optional<OpeningLimits> windowLimits = openingLimits(design, {OpeningType::window, 0});
    ASSERT_TRUE(windowLimits);
    EXPECT_EQ(windowLimits->maxHeightIn, 12) << "a 60 in. sill on a 60 in. wall";
    EXPECT_GE(windowLimits->posMaxPct, windowLimits->posMinPct);
}

// A 12 ft gable of pitch 8 over a 9 ft wall (108 in.): the peak is 48 in. above the wall top. A
// 14 × 21 in. window on a sill 6 in. above the wall top needs 33 in. of roof line over its span.
//
//              /\           roof line: 4 ft at x = 6 ft, falling to 0 at both walls
//             /  \ .
//            / [] \ .       the window fits while its span stays where the roof is 2.75 ft high
//   --------/------\------  wall top
TEST(OpeningLimits, GableOpeningsKeepUnderTheRoofLine) {
    ShedConfig design =
        shed(12, 16, Json::array(),
             Json::array({window("south", 14, 50, {{"height", 21}, {"sill_height", 114}, {"gable", true}})}),
             {{"WALL_HEIGHT", 9}, {"ROOF_PITCH", 8}});
    // Headroom over the window at the middle: 43.3 in., so 31 in. of height at most above the sill;
    // the widest span at the middle that keeps 33 in. is 45 in., the even step under it 44; scanning
    // in half percents, the centre may go from 39.4167 % to 60.5833 %; the sill from 110 in. to
    // 108 + 43 - 21 - 6 = 124 in.
    expectLimits(openingLimits(design, {OpeningType::window, 0}),
                 {15 / 1.44 + 29, 129 / 1.44 - 29, 12, 44, 12, 31, 110, 124}, "gable window");
    design["WINDOWS"][0]["height"] = 80;
    std::optional<OpeningLimits> tooTall = openingLimits(design, {OpeningType::window, 0});
    ASSERT_TRUE(tooTall);
    EXPECT_EQ(tooTall->maxWidthIn, 12) << "no span keeps the room: the width stays at its minimum";
    EXPECT_NEAR(tooTall->posMinPct, 15 / 1.44, 1e-9)
        << "no position fits: the range stays as the neighbours leave it";
    EXPECT_EQ(tooTall->sillMaxIn, 110) << "the sill range collapses onto its minimum";
}

TEST(OpeningLimits, GableDoorsNeedThreeFeet) {
    ShedConfig design = shed(
        16, 16, Json::array({door("north", 30, 50, {{"height", 60}, {"gable", true}, {"sill_height", 102}})}),
        Json::array(), {{"WALL_HEIGHT", 8}, {"ROOF_PITCH", 12}});
    std::optional<OpeningLimits> limits = openingLimits(design, {OpeningType::door, 0});
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->minHeightIn, 36);
    EXPECT_EQ(limits->minWidthIn, 24);
    EXPECT_EQ(limits->maxHeightIn, 69)
        << "81 in. of roof line over the door, less its 6 in. above the wall and 6 under the roof";
}

TEST(OpeningLimits, MissingOrHomelessOpeningsHaveNone) {
    EXPECT_FALSE(openingLimits(betweenTwoWindows(), {OpeningType::door, 1}));
    EXPECT_FALSE(openingLimits(betweenTwoWindows(), {OpeningType::window, -1}));
    EXPECT_FALSE(openingLimits(shed(10, 16, Json::array({door("up", 36, 50)})), {OpeningType::door, 0}));
    EXPECT_FALSE(openingLimits(shed(10, 16, Json::array({door("south", 36, 50)}), {}, {{"DOORS", "many"}}),
                               {OpeningType::door, 0}));
}

TEST(OpeningLimits, TheLargestFramedNumbersGiveLimitsAtOnce) {
    // A 1,000 ft gable, the widest the engine frames, with a window 1,000 ft tall: no span keeps
    // its room, so the width steps all the way down to its minimum.
    ShedConfig design = shed(
        1000, 16, Json::array(),
        Json::array({window("south", 14, 50, {{"height", 12000}, {"sill_height", 200}, {"gable", true}})}));
    std::optional<OpeningLimits> limits = openingLimits(design, {OpeningType::window, 0});
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->maxWidthIn, 12);

    // A gable window 1,000 ft wide on a 10 ft gable has no position range to scan.
    design = shed(10, 16, Json::array(),
                  Json::array({window("north", 12000, 50, {{"sill_height", 96}, {"gable", true}})}));
    limits = openingLimits(design, {OpeningType::window, 0});
    ASSERT_TRUE(limits);
    EXPECT_GE(limits->posMaxPct, limits->posMinPct);
}

// The 10 ft south wall with the centred 36 in. door (42 to 78 in.), and a 20 in. window to place.
struct PositionCase {
    const char* what;
    double asked;
    std::optional<double> stored;
};

TEST(ValidatePosition, MovesInwardFromWallEndsAndRefusesNeighbours) {
    const ShedConfig design =
        shed(10, 16, Json::array({door("south", 36, 50)}), Json::array({window("south", 20, 15)}));
    const PositionCase cases[] = {
        {"more than 8 in. from the door is kept as asked", 15, 15},
        {"exactly 8 in. from the door (right edge at 34 in.)", 20, 20},
        {"within 8 in. of the door is refused", 22, {}},
        {"past the left end moves to 8 in. from it", 5, 15},
        {"past the right end moves to 8 in. from it", 99, 85},
        {"a negative position moves in as well", -40, 15},
        {"over the door is refused", 50, {}},
        {"a value that is not a number is refused", std::nan(""), {}},
    };
    for (const auto& c : cases) {
        std::optional<double> stored = validatePosition(design, {OpeningType::window, 0}, c.asked);
        ASSERT_EQ(stored.has_value(), c.stored.has_value()) << c.what;
        if (stored) {
            EXPECT_NEAR(*stored, *c.stored, 1e-9) << c.what;
        }
    }
}

// A sliding door needs its leaf's width of clear wall beside it. On a 12 ft wall (144 in.) a 36 in.
// sliding door reaches 18 in. from its centre on one side and 18 + 36 + 3 = 57 in. on its slide
// side, where the 38 in. leaf parks (1 in. lap each side). Sliding left it may stand from 8 + 57 =
// 65 to 144 - 8 - 18 = 118 in., sliding right from 26 to 79 in.; a window in the parking place is
// refused.
TEST(OpeningLimits, ASlidingDoorKeepsItsParkingPlaceClear) {
    struct Case {
        const char* slide;
        double lo, hi;
        double windowPct; // a window 18 in. wide here is in the leaf's way
    };
    const Case cases[] = {{"left", 65, 118, 15}, {"right", 26, 79, 85}};
    for (const Case& c : cases) {
        Json sliding = door("south", 36, 50, {{"type", "sliding"}, {"slide", c.slide}});
        const auto limits = openingLimits(shed(12, 16, Json::array({sliding})), {OpeningType::door, 0});
        ASSERT_TRUE(limits) << c.slide;
        EXPECT_NEAR(limits->posMinPct, c.lo / 1.44, 1e-9) << c.slide;
        EXPECT_NEAR(limits->posMaxPct, c.hi / 1.44, 1e-9) << c.slide;
        EXPECT_NEAR(*validatePosition(shed(12, 16, Json::array({sliding})), {OpeningType::door, 0}, 0),
                    c.lo / 1.44, 1e-9)
            << c.slide;
        const ShedConfig withWindow =
            shed(12, 16, Json::array({sliding}), Json::array({window("south", 18, 50)}));
        EXPECT_FALSE(validatePosition(withWindow, {OpeningType::window, 0}, c.windowPct)) << c.slide;
    }
}

TEST(ValidatePosition, NeverPushesAnOpeningIntoAnother) {
    // A window at 21 to 39 in.; the door asked to the left end would be moved to 8 to 44 in.
    const ShedConfig design =
        shed(10, 16, Json::array({door("south", 36, 80)}), Json::array({window("south", 18, 25)}));
    EXPECT_FALSE(validatePosition(design, {OpeningType::door, 0}, 2));
}

TEST(ValidatePosition, RefusesWhatCannotFitAndMissingEntries) {
    const ShedConfig wide = shed(10, 16, Json::array({door("south", 105, 50)}));
    EXPECT_FALSE(validatePosition(wide, {OpeningType::door, 0}, 50))
        << "105 in. leaves no 8 in. at both ends of 120";
    EXPECT_FALSE(validatePosition(wide, {OpeningType::door, 3}, 50));
    EXPECT_FALSE(
        validatePosition(shed(10, 16, Json::array({door("roof", 36, 50)})), {OpeningType::door, 0}, 50));
}

TEST(ValidatePosition, AnOpeningIsKnownByItsIndexNotItsPlace) {
    // Two identical windows on one spot (a hand-made record): each stands in the other's way.
    const ShedConfig twins =
        shed(10, 16, Json::array(), Json::array({window("east", 18, 50), window("east", 18, 50)}));
    EXPECT_FALSE(validatePosition(twins, {OpeningType::window, 0}, 50));
    EXPECT_FALSE(validatePosition(twins, {OpeningType::window, 1}, 52));
    EXPECT_TRUE(validatePosition(twins, {OpeningType::window, 1}, 80));
}

} // namespace
} // namespace tc
