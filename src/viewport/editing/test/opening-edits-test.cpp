/*
 * Checks the edits that change doors and windows in a design: setting a field, adding, toggling,
 * applying a preset and removing. A test builds a small design, applies edits and looks at both
 * the result and the stored JSON, because an edit that is refused has to leave the design as it
 * was. Positions are stored as the centre in percent of the wall's length, while clearances are in
 * inches, so the expected numbers convert between the two: on a 120 in. wall one percent is 1.2
 * in.
 */
#include "opening-edits.h"

#include "designs.h"
#include "json-text.h"
#include "opening-placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// The 10 ft south wall (120 in.) with the centred 36 in. door (42 to 78 in.) and an 18 in. window
// 9 in. from it:
//
//   0   8  15 window 33   42    door    78                       112  120
//   |      [  18 in.  ]    [  36 in.   ]                                |
ShedConfig southWall() {
    return shed(10, 16, Json::array({door("south", 36, 50)}), Json::array({window("south", 18, 20)}));
}

// `stored` is both the expected return value and the choice between the two checks: a refused case
// compares the whole design, so its `key` and `expected` are not read.
struct FieldCase {
    const char* what;
    const char* path;
    double value;
    bool stored;
    const char* key; // the entry's key to look at afterwards
    double expected;
};

// Wall ends and neighbours are treated differently. At 2 % the window's centre would be 2.4 in.,
// and it is moved to 8 + 9 = 17 in. At 22 % its right edge would be 35.4 in., 6.6 in. from the
// door at 42, and the edit is refused. Exactly 8 in. is enough: a 38 in. door starts at 41 in., 8
// in. from the window's edge at 33, while a 40 in. door leaves 7 in. and is refused.
TEST(SetOpeningField, StoresCheckedValuesAndRefusesTheRest) {
    const FieldCase cases[] = {
        {"a position away from the door", "WINDOWS.0.x_center_pct", 15, true, "x_center_pct", 15},
        {"a position towards the wall end stops 8 in. from it", "WINDOWS.0.x_center_pct", 2, true,
         "x_center_pct", 17 / 1.2},
        {"a position within 8 in. of the door", "WINDOWS.0.x_center_pct", 22, false, "", 0},
        {"a narrower window keeps its place", "WINDOWS.0.width", 14, true, "width", 14},
        {"a window widened into the door's clearance", "WINDOWS.0.width", 22, false, "", 0},
        {"the door widened into the window's clearance", "DOORS.0.width", 40, false, "", 0},
        {"the door widened by the inch the window leaves on each side", "DOORS.0.width", 38, true, "width",
         38},
        {"a height is stored as given", "DOORS.0.height", 80, true, "height", 80},
        {"a sill is stored as given", "WINDOWS.0.sill_height", 40, true, "sill_height", 40},
        {"a grid row count", "WINDOWS.0.grid_rows", 3, true, "grid_rows", 3},
        {"doors have no grid", "DOORS.0.grid_rows", 3, false, "", 0},
        {"a field that is no number of an opening", "DOORS.0.wall", 1, false, "", 0},
        {"an index past the list", "DOORS.1.height", 80, false, "", 0},
        {"a negative index", "WINDOWS.-1.height", 30, false, "", 0},
        {"a list that holds no openings", "DORMERS.0.height", 30, false, "", 0},
        {"no field", "DOORS.0", 30, false, "", 0},
        {"a zero size would read as unset", "DOORS.0.height", 0, false, "", 0},
        {"a negative size", "WINDOWS.0.width", -18, false, "", 0},
        {"a value that is not a number", "DOORS.0.height", std::nan(""), false, "", 0},
    };
    for (const auto& c : cases) {
        // A fresh design for each case keeps a stored value from moving the neighbours of the next
        // one.
        ShedConfig design = southWall();
        const ShedConfig before = design;
        EXPECT_EQ(setOpeningField(design, c.path, c.value), c.stored) << c.what;
        if (!c.stored) {
            EXPECT_EQ(design, before) << c.what << ": a refused edit changes nothing";
            continue;
        }
        // The entry is looked up at index 0, so a case expected to be stored must address the
        // first door or window.
        const char* list = std::string_view(c.path).starts_with("DOORS") ? "DOORS" : "WINDOWS";
        EXPECT_NEAR(design[list][0][c.key].get<double>(), c.expected, 1e-9) << c.what;
    }
}

TEST(SetOpeningField, AWidthNearAWallEndPushesTheCentreInward) {
    // The window (15 to 33 in.) widened to 36 in. about its centre would start 6 in. from the wall
    // end; it moves until its left edge is 8 in. from it, centre 26 in.
    ShedConfig design = southWall();
    // Assigned directly and not through the setter, so no clearance rule acts on this setup.
    design["DOORS"][0]["x_center_pct"] = 80; // the door out of the way: 78 to 114 in.
    ASSERT_TRUE(setOpeningField(design, "WINDOWS.0.width", 36));
    EXPECT_EQ(design["WINDOWS"][0]["width"], 36);
    EXPECT_NEAR(design["WINDOWS"][0]["x_center_pct"].get<double>(), 26 / 1.2, 1e-9);
}

TEST(SetOpeningField, ADragTowardsANeighbourStopsAtTheClearance) {
    // The door, 54 to 90 in., dragged left a percent at a time: the design follows down to 50 %
    // (left edge 42 in., 9 in. from the window); 49 % would leave 7.8 in., and from there on the
    // design keeps 50 % while the drag goes on.
    ShedConfig design = southWall();
    design["DOORS"][0]["x_center_pct"] = 60;
    // The results are ignored because refusals are part of the drag. It ends at 30 %, where the
    // door would cover 18 to 54 in. and still overlap the window, so no step lands beyond it.
    for (double pct = 60; pct >= 30; --pct) setOpeningField(design, "DOORS.0.x_center_pct", pct);
    EXPECT_EQ(design["DOORS"][0]["x_center_pct"], 50);
}

TEST(SetOpeningField, AnEntryThatIsNoObjectBecomesOne) {
    // The engine frames a door entry that is not an object as the default door; editing it keeps
    // that door and sets the one field.
    ShedConfig design = shed(10, 16, Json::array({5}));
    ASSERT_TRUE(setOpeningField(design, "DOORS.0.height", 80));
    // Comparing the whole list as text also shows that no default width, type or wall is written
    // along with the height.
    EXPECT_EQ(toJsonText(design["DOORS"]), R"([{"height":80}])");
}

// One request to add an opening; `gable` asks for the triangle above the wall in place of the wall
// itself.
struct AddCase {
    const char* what;
    ShedConfig design;
    OpeningKind kind;
    const char* wall;
    bool gable;
    const char* added; // the new entry as JSON text, or nullptr when nothing fits
};

TEST(AddOpening, AppendsWhereItFitsOrNothing) {
    // Half of 16 ft at pitch 12 rises 8 ft, or 96 in.; the line falls an inch per inch from the
    // middle, so over half a 30 in. door it is 96 - 15 = 81 in. The expected sill of 102 in. is 6
    // in. above the wall top.
    const ShedConfig steepGable = shed(16, 16, {}, {}, {{"WALL_HEIGHT", 8}, {"ROOF_PITCH", 12}});
    const ShedConfig workshop = mergeConfig(findTemplate("workshop")->defaults);
    // The window beside the centred door shows how a place is found: with 8 in. kept from the wall
    // end and from the door at 42 in., 8 to 34 in. is free, and its middle, 21 in., is 17.5 % of
    // 120. On the 72 in. wall the heights shrink to fit: 72 - 12 = 60 in. for the door, and 72 - 6
    // - 48 = 18 in. for the window above its sill.
    const AddCase cases[] = {
        {"a door on a bare wall", DEFAULTS, OpeningKind::door, "west", false,
         R"({"wall":"west","type":"single","width":36,"height":72,"x_center_pct":50})"},
        {"a double door needs 64 in. the centred door does not leave", DEFAULTS, OpeningKind::double_door,
         "south", false, nullptr},
        {"a window beside the centred door", DEFAULTS, OpeningKind::window, "south", false,
         R"({"wall":"south","width":18,"height":23,"sill_height":48,"x_center_pct":17.5})"},
        {"a double door on the long wall", DEFAULTS, OpeningKind::double_door, "east", false,
         R"({"wall":"east","type":"double","width":64,"height":72,"x_center_pct":50})"},
        {"a 6 ft wall holds the door 12 in. under its top", shed(10, 16, {}, {}, {{"WALL_HEIGHT", 6}}),
         OpeningKind::door, "north", false,
         R"({"wall":"north","type":"single","width":36,"height":60,"x_center_pct":50})"},
        {"and the window 6 in. under it", shed(10, 16, {}, {}, {{"WALL_HEIGHT", 6}}), OpeningKind::window,
         "north", false, R"({"wall":"north","width":18,"height":18,"sill_height":48,"x_center_pct":50})"},
        // 8 ft of roof line above the 96 in. wall top: 81 in. over a 30 in. door at the middle.
        {"a gable door on the first trial sill", steepGable, OpeningKind::door, "north", true,
         R"({"wall":"north","type":"single","width":30,"height":60,"x_center_pct":50,"sill_height":102,"gable":true})"},
        {"a double door on a gable is a single 30 in. door", steepGable, OpeningKind::double_door, "south",
         true,
         R"({"wall":"south","type":"single","width":30,"height":60,"x_center_pct":50,"sill_height":102,"gable":true})"},
        // Workshop: 43.3 in. of roof line over a 14 in. window at the middle of the gable.
        {"a gable window", workshop, OpeningKind::window, "south", true,
         R"({"wall":"south","width":14,"height":21,"sill_height":114,"x_center_pct":50,"gable":true})"},
        {"a 30 in. door leaves 26 in. under the workshop's gable, under the 36 in. it needs", workshop,
         OpeningKind::door, "south", true, nullptr},
        {"a roof too flat for 10 in. of window at any trial sill", shed(10, 16, {}, {}, {{"ROOF_PITCH", 2}}),
         OpeningKind::window, "north", true, nullptr},
        {"end walls have no gable", workshop, OpeningKind::window, "east", true, nullptr},
        {"a single-slope roof has no gable",
         shed(16, 16, {}, {}, {{"ROOF_TYPE", "shed"}, {"ROOF_PITCH", 12}}), OpeningKind::window, "north",
         true, nullptr},
        {"a text that names no wall", DEFAULTS, OpeningKind::door, "roof", false, nullptr},
    };
    for (const auto& c : cases) {
        ShedConfig design = c.design;
        // Single and double doors share the DOORS list and differ only in the entry's type, so
        // both kinds map to one opening type.
        const OpeningType type = c.kind == OpeningKind::window ? OpeningType::window : OpeningType::door;
        const char* list = type == OpeningType::door ? "DOORS" : "WINDOWS";
        // Counted before the edit, because a new entry goes to the end and its index must equal
        // the old length.
        const std::size_t count = listAt(design, list).size();
        std::optional<OpeningRef> added = addOpening(design, c.kind, c.wall, c.gable);
        if (!c.added) {
            EXPECT_FALSE(added) << c.what;
            EXPECT_EQ(design, c.design) << c.what;
            continue;
        }
        ASSERT_TRUE(added) << c.what;
        EXPECT_EQ(*added, (OpeningRef{type, static_cast<int>(count)})) << c.what;
        // The text comparison pins the order of the keys as well as their values, and fails on an
        // extra key.
        EXPECT_EQ(toJsonText(design[list].back()), c.added) << c.what;
    }
}

TEST(AddOpening, RepeatedGableWindowsFillTheGableWithoutMeeting) {
    // A 24 ft gable of pitch 12 over a 12 ft wall (144 in.): windows are added until none fits.
    // The trial sills fill from the lowest (150, 179 and 208 in.), every window keeps 12 in. under
    // the roof line over its span, and two windows whose heights come within 8 in. of each other
    // stand at least 8 in. apart along the wall.
    ShedConfig design = shed(24, 16, {}, {}, {{"WALL_HEIGHT", 12}, {"ROOF_PITCH", 12}});
    std::vector<double> sills;
    while (std::optional<OpeningRef> added = addOpening(design, OpeningKind::window, "south", true)) {
        sills.push_back(design["WINDOWS"][added->index]["sill_height"].get<double>());
        // Ends the test if adding never stops, which would otherwise loop without end.
        ASSERT_LT(sills.size(), 100u) << "the gable fills up";
    }
    EXPECT_EQ(sills.front(), 150);
    EXPECT_EQ(sills.back(), 208);
    // Together with the first and last values, the sorted order shows that a lower row is filled
    // before the next sill is tried.
    EXPECT_TRUE(std::is_sorted(sills.begin(), sills.end()));
    EXPECT_NE(std::find(sills.begin(), sills.end(), 179), sills.end());
    const int count = static_cast<int>(sills.size());
    for (int i = 0; i < count; ++i) {
        PlacedOpening a = *placedOpening(design, {OpeningType::window, i});
        // Sills are measured from the floor, so the 144 in. wall is taken off to get the height
        // above the wall top; the headroom comes in feet. A 21 in. window on the 150 in. sill
        // needs 21 + 6 + 12 = 39 in. of roof line over its full width.
        EXPECT_LE(a.height + (a.sill - 144) + 12, gableHeadroom(design, a.pct, a.width) * 12 + 1e-9) << i;
        for (int j = i + 1; j < count; ++j) {
            PlacedOpening b = *placedOpening(design, {OpeningType::window, j});
            // Both heights are widened by the 8 in. clearance. For 21 in. windows on sills 150 and
            // 179, 179 < 150 + 21 + 8 is false, so the two rows are far enough apart and their
            // windows may stand above each other.
            const bool sameBand = a.sill < b.sill + b.height + 8 && b.sill < a.sill + a.height + 8;
            if (sameBand) {
                EXPECT_TRUE(a.right + 8 <= b.left + 1e-9 || b.right + 8 <= a.left + 1e-9) << i << ", " << j;
            }
        }
    }
}

TEST(AddOpening, AWallHoldsNoMoreOpeningsThanTheEngineFrames) {
    Json windows = Json::array();
    // The centres run from 3.6 to 115.2 in. of a 360 in. wall, which leaves more than 200 in.
    // free. The refusal below therefore comes from the number of openings and not from lack of
    // room.
    for (int k = 0; k < 63; ++k) windows.push_back(window("east", 2, 1 + 0.5 * k));
    ShedConfig design = shed(10, 30, Json::array(), windows);
    // Doors and windows count together: this door after 63 windows fills the wall, and the window
    // after it is refused. The west wall has a count of its own.
    ASSERT_TRUE(addOpening(design, OpeningKind::door, "east")) << "the 64th";
    EXPECT_FALSE(addOpening(design, OpeningKind::window, "east")) << "a 65th would not be framed";
    EXPECT_TRUE(addOpening(design, OpeningKind::window, "west"));
}

TEST(AddOpening, AListThatIsNotOneStartsAfresh) {
    ShedConfig design = shed(10, 16, {}, {}, {{"WINDOWS", "none"}});
    ASSERT_TRUE(addOpening(design, OpeningKind::window, "east"));
    // The text is replaced by a list holding just the new window.
    EXPECT_EQ(design["WINDOWS"].size(), 1u);
}

TEST(Toggles, RoundTripsKeepTheirSizes) {
    ShedConfig design =
        shed(10, 16, Json::array({door("east", 40, 50)}), Json::array({window("east", 18, 20)}));
    // The 40 in. width is not remembered anywhere: going to double sets 64 in. and coming back
    // sets 36 in.
    ASSERT_TRUE(toggleDoubleDoor(design, 0));
    EXPECT_EQ(design["DOORS"][0]["type"], "double");
    EXPECT_EQ(design["DOORS"][0]["width"], 64) << "a 40 in. single door becomes 64 in. double";
    ASSERT_TRUE(toggleDoubleDoor(design, 0));
    EXPECT_EQ(design["DOORS"][0]["type"], "single");
    EXPECT_EQ(design["DOORS"][0]["width"], 36) << "and back, 36 in.";

    // The window starts with neither flag nor row count. A missing flag reads as double hung, so
    // the first toggle makes it fixed.
    ASSERT_TRUE(toggleWindowOperable(design, 0));
    EXPECT_EQ(design["WINDOWS"][0]["operable"], false);
    EXPECT_EQ(design["WINDOWS"][0]["grid_rows"], 1) << "a window without rows gets one as fixed";
    ASSERT_TRUE(toggleWindowOperable(design, 0));
    EXPECT_EQ(design["WINDOWS"][0]["operable"], true);
    EXPECT_EQ(design["WINDOWS"][0]["grid_rows"], 1) << "and keeps it when double hung again";

    // The count was filled in by the first toggle, so it has to be erased to reach the other
    // default: a missing count becomes 1 on the way to fixed and 2 on the way to double hung.
    design["WINDOWS"][0].erase("grid_rows");
    design["WINDOWS"][0]["operable"] = false;
    ASSERT_TRUE(toggleWindowOperable(design, 0));
    EXPECT_EQ(design["WINDOWS"][0]["grid_rows"], 2) << "a fixed window without rows gets two per sash";

    // Both lists hold one entry, so index 1 lies just past the end.
    EXPECT_FALSE(toggleDoubleDoor(design, 1));
    EXPECT_FALSE(toggleWindowOperable(design, 1));
}

TEST(Toggles, ADoubleDoorStaysClearOfItsNeighboursAndTheWallEnds) {
    ShedConfig crowded = southWall();
    const ShedConfig before = crowded;
    EXPECT_FALSE(toggleDoubleDoor(crowded, 0)) << "64 in. at the centre would overlap the window";
    EXPECT_EQ(crowded, before);

    // A 36 in. door 20.4 in. from the south end of a 16 ft wall: 64 in. wide it moves to 40 in.
    ShedConfig nearEnd = shed(10, 16, Json::array({door("west", 36, 20)}));
    ASSERT_TRUE(toggleDoubleDoor(nearEnd, 0));
    // One percent of the 192 in. wall is 1.92 in. At the old centre of 38.4 in. a 64 in. door
    // would start at 6.4 in.; 8 + 32 = 40 in. is the nearest centre that keeps the clearance.
    EXPECT_NEAR(nearEnd["DOORS"][0]["x_center_pct"].get<double>(), 40 / 1.92, 1e-9);
}

TEST(Toggles, SettersChangeOnlyWhatDiffers) {
    ShedConfig design =
        shed(10, 16, Json::array({door("east", 36, 30, {{"type", "sliding"}, {"swing", "up"}})}),
             Json::array({window("east", 18, 70)}));
    const ShedConfig before = design;
    // The setters compare what a value means and not its text, so "sliding" and "up" stay in the
    // design when the request already matches how they are read.
    EXPECT_FALSE(setDoorType(design, 0, "single")) << "any type but double is framed as a single leaf";
    EXPECT_FALSE(setDoorSwing(design, 0, "left")) << "any swing but right hinges on the left";
    EXPECT_FALSE(setWindowType(design, 0, true)) << "a window without the flag is double hung";
    EXPECT_FALSE(setDoorSwing(design, 3, "right"));
    EXPECT_EQ(design, before);

    // There is room for 64 in. here: centred at 57.6 in. the door reaches 89.6 in., well short of
    // the window, which starts at 125.4 in.
    EXPECT_TRUE(setDoorType(design, 0, "double"));
    EXPECT_EQ(design["DOORS"][0]["type"], "double");
    // The door is double by now, and the swing is stored all the same, although the panel shows no
    // swing for a double door.
    EXPECT_TRUE(setDoorSwing(design, 0, "right"));
    EXPECT_EQ(design["DOORS"][0]["swing"], "right");
    EXPECT_TRUE(setWindowType(design, 0, false));
    EXPECT_EQ(design["WINDOWS"][0]["operable"], false);
}

TEST(SetWindowPreset, StandardSizesBringTheirTypeAndGrid) {
    ShedConfig design =
        shed(10, 16, {}, Json::array({window("east", 18, 50, {{"grid_cols", 3}, {"grid_rows", 2}})}));
    // 23 × 10 is one of the standard fixed sizes, so the preset also turns the type to fixed and
    // replaces the 3 × 2 grid by 1 × 1. Sill and position stay.
    ASSERT_TRUE(setWindowPreset(design, 0, 23, 10));
    EXPECT_EQ(
        toJsonText(design["WINDOWS"][0]),
        R"({"wall":"east","width":23,"height":10,"sill_height":48,"x_center_pct":50,"grid_cols":1,"grid_rows":1,"operable":false})");
    ASSERT_TRUE(setWindowPreset(design, 0, 20, 30));
    EXPECT_EQ(design["WINDOWS"][0]["width"], 20);
    EXPECT_EQ(design["WINDOWS"][0]["operable"], false) << "a size of no standard row keeps the type";

    ShedConfig crowded = southWall();
    // 24 in. about the centre at 24 in. would end at 36 in., 6 in. from the door. The second call
    // names a window that does not exist.
    EXPECT_FALSE(setWindowPreset(crowded, 0, 24, 36)) << "6 in. wider would reach into the door's clearance";
    EXPECT_FALSE(setWindowPreset(crowded, 1, 24, 36));
}

TEST(RemoveOpening, TellsTheWallOfTheRemovedEntry) {
    ShedConfig design = shed(10, 16, Json::array({door("west", 36, 50)}), Json::array({Json::object()}));
    EXPECT_EQ(removeOpening(design, {OpeningType::window, 0}), "east")
        << "a window without a wall is on the east";
    EXPECT_EQ(removeOpening(design, {OpeningType::door, 0}), "west");
    // The list is empty after the first removal, so the same reference finds nothing and no wall
    // is returned.
    EXPECT_FALSE(removeOpening(design, {OpeningType::door, 0}));
    EXPECT_TRUE(design["DOORS"].empty());
}

} // namespace
} // namespace tc
