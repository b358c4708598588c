#include "opening-placement.h"

#include "designs.h"
#include "shed-engine.h"
#include "shed-walls.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// The south wall of a 10 ft shed, 120 in. long, seen from outside; a 36 in. door at its centre
// leaves two free stretches of 26 in. once the 8 in. clearances are kept:
//
//   0   8          34  42        78  86          112  120
//   |---[  26 in.   ]--[  door   ]--[  26 in.    ]---|
struct PlacementCase {
    const char* what;
    ShedConfig design;
    const char* wall;
    double width;
    std::optional<bool> gable;
    std::optional<HeightBand> band;
    std::optional<double> pct;
};

TEST(FindBestPosition, CentresTheOpeningInTheLargestFreeStretch) {
    const Json centredDoor = Json::array({door("south", 36, 50)});
    const PlacementCase cases[] = {
        {"a bare wall takes a door at its middle", shed(10, 16), "south", 36, false, {}, 50},
        {"26 in. stretches take no 36 in. door", shed(10, 16, centredDoor), "south", 36, false, {}, {}},
        {"equal stretches as far from the middle: the one nearer the start",
         shed(10, 16, centredDoor),
         "south",
         24,
         false,
         {},
         17.5},
        {"sizes within 0.1 in. tie, and the stretch farther from the middle wins",
         shed(10, 16, Json::array({door("south", 36, 60.025 / 1.2)})),
         "south",
         24,
         false,
         {},
         99.0125 / 1.2},
        {"a stretch larger by more than 0.1 in. wins",
         shed(10, 16, Json::array({door("south", 36, 60.2 / 1.2)})),
         "south",
         24,
         false,
         {},
         21.1 / 1.2},
        {"openings on other walls do not count",
         shed(10, 16, Json::array({door("east", 36, 50)})),
         "south",
         36,
         false,
         {},
         50},
        {"a gable opening does not block the wall below it",
         shed(10, 16, Json::array({door("south", 36, 50, {{"gable", true}})})),
         "south",
         36,
         false,
         {},
         50},
        {"without a gable filter every opening of the wall counts",
         shed(10, 16, Json::array({door("south", 36, 50, {{"gable", true}})})),
         "south",
         36,
         {},
         {},
         {}},
        {"an opening inside a wider one does not open a stretch over it",
         shed(10, 16, Json::array({door("south", 96, 50)}), Json::array({window("south", 10, 50)})),
         "south",
         36,
         false,
         {},
         {}},
        {"a west wall runs along the depth", shed(10, 16), "west", 36, false, {}, 50},
        {"a text naming no wall has no room", shed(10, 16), "up", 12, {}, {}, {}},
    };
    for (const auto& c : cases) {
        std::optional<double> pct = findBestPosition(c.design, c.wall, c.width, c.gable, c.band);
        ASSERT_EQ(pct.has_value(), c.pct.has_value()) << c.what;
        if (pct) {
            EXPECT_NEAR(*pct, *c.pct, 1e-9) << c.what;
        }
    }
}

// A north gable with a window 14 in. wide at its middle (53 to 67 in.), on a sill 6 in. above the
// 90 in. wall top and 21 in. high, so its top is at 117 in. A search for a band that meets it takes
// the stretch before it (8 to 45 in.); a band 8 in. clear above it ignores it.
TEST(FindBestPosition, HeightBandsLetGableOpeningsStack) {
    const ShedConfig design =
        shed(10, 16, Json::array(),
             Json::array({window("north", 14, 50, {{"sill_height", 96}, {"height", 21}, {"gable", true}})}));
    const struct {
        double bandBottom, pct;
    } cases[] = {{96, 26.5 / 1.2}, {124, 26.5 / 1.2}, {125, 50}, {40, 50}};
    for (const auto& c : cases) {
        std::optional<double> pct = findBestPosition(design, "north", 14, true, HeightBand{c.bandBottom, 21});
        ASSERT_TRUE(pct) << "band from " << c.bandBottom;
        EXPECT_NEAR(*pct, c.pct, 1e-9) << "band from " << c.bandBottom;
    }
}

struct HeadroomCase {
    const char* what;
    ShedConfig design;
    double pct, width, feet;
};

TEST(GableHeadroom, IsTheLowerRoofLineAtTheSpansEnds) {
    const HeadroomCase cases[] = {
        // 10 ft wide, pitch 6: the peak stands 2.5 ft above the eave at x = 5.
        {"at the ridge, no span", shed(10, 16, {}, {}, {{"ROOF_PITCH", 6}}), 50, 0, 2.5},
        {"a 24 in. span under the ridge", shed(10, 16, {}, {}, {{"ROOF_PITCH", 6}}), 50, 24, 2.0},
        {"a span reaching the wall end meets the eave", shed(10, 16, {}, {}, {{"ROOF_PITCH", 6}}), 10, 24, 0},
        // Ridge at a quarter of 12 ft, pitch 6: the short run rises 1.5 ft, the long side is flatter.
        {"off-centre ridge, at the peak", shed(12, 16, {}, {}, {{"ROOF_PITCH", 6}, {"RIDGE_POSITION", 0.25}}),
         25, 0, 1.5},
        {"off-centre ridge, on the long side",
         shed(12, 16, {}, {}, {{"ROOF_PITCH", 6}, {"RIDGE_POSITION", 0.25}}), 62.5, 0, 0.75},
        {"a ridge past 0.9 stands at 0.9, as framed",
         shed(10, 16, {}, {}, {{"ROOF_PITCH", 12}, {"RIDGE_POSITION", 0.95}}), 90, 0, 1.0},
        {"a single-slope roof has no gable", shed(10, 16, {}, {}, {{"ROOF_TYPE", "shed"}}), 50, 0, 0},
        {"no roof has no gable", shed(10, 16, {}, {}, {{"ROOF_TYPE", "flat"}}), 50, 0, 0},
        {"a roof type given as a number builds no roof", shed(10, 16, {}, {}, {{"ROOF_TYPE", 5}}), 50, 0, 0},
        // Gambrel, 12 ft, 20/12 then 6/12, break 0.5: knees 3 ft in at 5 ft, the peak 6.5 ft.
        {"gambrel at the peak", shed(12, 16, {}, {}, {{"ROOF_TYPE", "gambrel"}}), 50, 0, 6.5},
        {"gambrel, a 24 in. span under the peak", shed(12, 16, {}, {}, {{"ROOF_TYPE", "gambrel"}}), 50, 24,
         6.0},
        {"gambrel at a knee", shed(12, 16, {}, {}, {{"ROOF_TYPE", "gambrel"}}), 25, 0, 5.0},
        {"gambrel on the lower slope", shed(12, 16, {}, {}, {{"ROOF_TYPE", "gambrel"}}), 12.5, 0, 2.5},
        {"gambrel with its break clamped to 0.8",
         shed(12, 16, {}, {}, {{"ROOF_TYPE", "gambrel"}, {"GAMBREL_BREAK", 2}}), 40, 0, 4.8 * 20 / 12},
        {"a roof type not given is a gable",
         shed(10, 16, {}, {}, {{"ROOF_TYPE", nullptr}, {"ROOF_PITCH", 6}}), 50, 0, 2.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(gableHeadroom(c.design, c.pct, c.width), c.feet, 1e-12) << c.what;
}

// The wall lengths the placement rules use are those the engine frames, odd values included: the
// engine's metadata puts a door at 50 % in the middle of the wall.
TEST(WallLength, IsTheFramedOne) {
    for (const Json& width :
         {Json(12), Json(0), Json(-0.0), Json(5000), Json("12"), Json(nullptr), Json(1e308)}) {
        ShedConfig design = shed(10, 16, Json::array({door("south", 36, 50)}));
        design["WIDTH"] = width;
        const OpeningMeta o = generateShed(design).selectionMeta.openings.at(0);
        EXPECT_NEAR(wallLengthIn(design, "south"), 12 * (o.s + o.e), 1e-9) << width.dump();
    }
}

TEST(FindBestPosition, OpeningsTheEngineLeavesOutDoNotCount) {
    // 64 windows 2 in. wide packed on the first 118 in. of a 30 ft east wall, and a 65th in the
    // free part, which the engine does not frame: the free stretch runs from 126 to 352 in.
    Json windows = Json::array();
    for (int k = 0; k < 64; ++k) windows.push_back(window("east", 2, 1 + 0.5 * k));
    windows.push_back(window("east", 18, 75));
    const ShedConfig design = shed(10, 30, Json::array(), windows);
    std::optional<double> pct = findBestPosition(design, "east", 36);
    ASSERT_TRUE(pct);
    EXPECT_NEAR(*pct, 239 / 3.6, 1e-9);
}

TEST(GableHeadroom, PeakMatchesTheFramedRidge) {
    for (double ridge : {0.1, 0.3, 0.5, 0.75, 0.9})
        for (const char* id : {"garden-shed", "workshop", "large-barn"}) {
            ShedConfig design = mergeConfig(findTemplate(id)->defaults, {{"RIDGE_POSITION", ridge}});
            FramingResult framed = generateShed(design);
            EXPECT_NEAR(gableHeadroom(design, ridge * 100, 0), framed.zRidge - framed.zEave, 1e-9)
                << id << " with the ridge at " << ridge;
        }
}

} // namespace
} // namespace tc
