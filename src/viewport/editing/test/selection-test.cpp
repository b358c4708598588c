/*
 * Checks how a layer name and a point on the built shed become a selection record, and how records
 * feed the selection state and the outline box. Tests that start from a hit build a design, run it
 * through the engine, reduce the result to facts and pass both along, because the answer depends
 * on the design as it is now and on the last rebuild. Tests of plain records build them directly
 * and need no engine run.
 */
#include "hit-classification.h"
#include "selection-outline.h"
#include "selection-state.h"

#include "designs.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// The defaults (10 × 16 ft, 7.5 ft walls, walls 4.25 in. thick, floor at 0.958 ft, eave at
// 8.458 ft) with a window in the middle of the east wall. Plan, x to the right, y up:
//
//          north (Back)
//      +------------------+ y = 16
//      |                  |
//   west                  [] east (Right): window 7.25 to 8.75 ft along, 4.96 to 6.88 ft high
//   (Left)                |
//      +-----[ door ]-----+ y = 0
//          south (Front): door 3.5 to 6.5 ft along, 0.96 to 6.96 ft high
struct DefaultShed : ::testing::Test {
    // Declared before the facts, whose initialiser reads it. Each test gets a fixture of its own,
    // so one that edits the design leaves the others alone, while its facts go on describing the
    // shed as first built.
    ShedConfig design =
        shed(10, 16, Json::array({door("south", 36, 50)}), Json::array({window("east", 18, 50)}));
    RebuildFacts facts = rebuildFactsOf(generateShed(design));
};

// One hit and the record expected for it. In a row with a null label the type, wall and actions
// are fillers that are not compared.
struct HitCase {
    const char* what;
    const char* layer;
    Vec3 point;
    const char* label; // nullptr: nothing selected
    SelectionType type;
    const char* wall;
    std::vector<std::string> actions;
};

TEST_F(DefaultShed, HitsClassifyByLayerBandAndOpening) {
    // The floor at 0.9583 ft plus 7.5 ft of wall. Rows probe just below it: siding 0.05 ft under
    // still reads as gable, a gable stud 0.2 ft under reads as roof.
    const double eave = 8.4583;
    // The expected buttons agree with the free room. The south door leaves 60 - 18 - 8 - 8 = 26
    // in. on either side, and only a window is offered; the east window leaves 96 - 9 - 8 - 8 = 71
    // in., and both doors are offered too.
    const HitCase cases[] = {
        {"gable siding above the eave, south half",
         "gable_siding",
         {5, 0.1, eave + 1},
         "Front Gable",
         SelectionType::gable_wall,
         "south",
         {"+ Add Door", "+ Add Window"}},
        {"gable studs above the eave, north half",
         "gable_studs",
         {5, 15.9, eave},
         "Back Gable",
         SelectionType::gable_wall,
         "north",
         {"+ Add Door", "+ Add Window"}},
        {"a gable stud below the eave is roof",
         "gable_studs",
         {5, 0.2, eave - 0.2},
         "Roof",
         SelectionType::roof,
         "",
         {}},
        {"shingles", "shingles", {5, 8, 10}, "Roof", SelectionType::roof, "", {}},
        {"skids", "skids", {5, 8, 0.1}, "Floor", SelectionType::floor, "", {}},
        {"a corner in the south and west bands is the south wall",
         "siding",
         {0.1, 0.1, 3},
         "Front Wall",
         SelectionType::wall,
         "south",
         {"+ Window"}},
        {"the door leaf", "door_siding", {5, 0.05, 4}, "Door (Front wall)", SelectionType::door, "south", {}},
        {"the door's edge counts",
         "trim",
         {3.5, 0.05, 0.9583333333333333},
         "Door (Front wall)",
         SelectionType::door,
         "south",
         {}},
        {"the east window's glass",
         "window_glass",
         {9.9, 8, 6},
         "Window (Right wall)",
         SelectionType::window,
         "east",
         {}},
        {"siding beside the window",
         "siding",
         {9.9, 3, 6},
         "Right Wall",
         SelectionType::wall,
         "east",
         {"+ Single Door", "+ Double Door", "+ Window"}},
        {"the south wall above the eave is its gable, offering what fits",
         "siding",
         {5, 0.1, eave - 0.05},
         "Front Gable",
         SelectionType::gable_wall,
         "south",
         {"+ Add Door", "+ Add Window"}},
        {"trim outside the wall face belongs to the wall",
         "trim",
         {1, -0.05, 3},
         "Front Wall",
         SelectionType::wall,
         "south",
         {"+ Window"}},
        {"inside the shed, off every wall band", "studs", {5, 8, 3}, nullptr, SelectionType::wall, "", {}},
    };
    for (const auto& c : cases) {
        std::optional<SelectionRecord> record = classifyHit(c.layer, c.point, design, facts);
        if (!c.label) {
            EXPECT_FALSE(record) << c.what;
            continue;
        }
        // Fatal, as the lines below dereference the record; the first row without one ends the
        // whole test.
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->label, c.label) << c.what;
        EXPECT_EQ(record->type, c.type) << c.what;
        EXPECT_EQ(record->wall, c.wall) << c.what;
        std::vector<std::string> actions;
        for (const auto& a : record->actions) actions.push_back(a.label);
        EXPECT_EQ(actions, c.actions) << c.what;
    }
}

// The gables of a gambrel barn are gable walls like a gable roof's; a single slope has none.
TEST(GableSelection, GambrelGablesAreSelectable) {
    struct Case {
        const char* roof;
        bool gable;
    };
    // The point lies at mid-width near the north wall, 2 ft above the eave. The single slope must
    // still give a record there, only not a gable one.
    for (const Case& c : {Case{"gambrel", true}, Case{"gable", true}, Case{"shed", false}}) {
        ShedConfig design = shed(12, 16, Json::array(), Json::array(), {{"ROOF_TYPE", c.roof}});
        RebuildFacts facts = rebuildFactsOf(generateShed(design));
        std::optional<SelectionRecord> record =
            classifyHit("siding", {6, 15.95, facts.zEave + 2}, design, facts);
        ASSERT_TRUE(record) << c.roof;
        EXPECT_EQ(record->type == SelectionType::gable_wall, c.gable) << c.roof;
        if (c.gable) {
            EXPECT_EQ(record->label, "Back Gable") << c.roof;
        }
    }
}

TEST_F(DefaultShed, OpeningRecordsNameTheirListPlace) {
    std::optional<SelectionRecord> record = classifyHit("window_glass", {9.9, 8, 6}, design, facts);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->index, 0);
    EXPECT_TRUE(record->deletable);
    EXPECT_EQ(openingOf(*record), (OpeningRef{OpeningType::window, 0}));
    EXPECT_FALSE(openingOf(*classifyHit("shingles", {5, 8, 10}, design, facts)));
}

// The metadata alone would still report the door, so this shows that a hit is checked against the
// design as well: with the entry gone it falls through to the wall behind, and a design that is no
// object gives no record at all.
TEST_F(DefaultShed, AnOpeningGoneFromTheDesignIsPassedOver) {
    design["DOORS"] = Json::array(); // the metadata still has the door of the last rebuild
    std::optional<SelectionRecord> record = classifyHit("door_siding", {5, 0.05, 4}, design, facts);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Front Wall");
    EXPECT_FALSE(classifyHit("door_siding", {5, 0.05, 4}, Json("not a design"), facts));
}

TEST_F(DefaultShed, ReselectionNamesTheCompassWall) {
    // A click on this window titles it by "Right wall"; picking it again by its list place uses
    // the compass name. A wall passed as the last argument has to agree with the metadata, or
    // there is no record.
    std::optional<SelectionRecord> record = reselectionRecord(design, facts.meta, {OpeningType::window, 0});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Window (east wall)");
    EXPECT_FALSE(reselectionRecord(design, facts.meta, {OpeningType::window, 0}, "west"))
        << "not in the metadata";
    EXPECT_FALSE(reselectionRecord(design, facts.meta, {OpeningType::window, 1})) << "no such entry";
}

TEST(SelectionRecords, GableOpeningsAreTitledByTheirGable) {
    // The door's sill at 102 in. is 6 in. above the 96 in. wall top, and its top at 150 in. stays
    // well under the peak, which pitch 12 over half of 16 ft puts at 192 in.
    ShedConfig design = shed(
        16, 16, Json::array({door("north", 30, 50, {{"gable", true}, {"sill_height", 102}, {"height", 48}})}),
        {}, {{"WALL_HEIGHT", 8}, {"ROOF_PITCH", 12}});
    RebuildFacts facts = rebuildFactsOf(generateShed(design));
    std::optional<SelectionRecord> clicked = classifyHit("door_siding", {8, 15.95, 12}, design, facts);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->label, "Door (Back gable)");
    EXPECT_EQ(reselectionRecord(design, facts.meta, {OpeningType::door, 0})->label, "Door (north gable)");
}

TEST(SelectionRecords, TheHighWallOfASingleSlopeRoofIsAWall) {
    ShedConfig design = mergeConfig(findTemplate("lean-to")->defaults);
    RebuildFacts facts = rebuildFactsOf(generateShed(design));
    // One foot above the eave at the north end, where the siding of a gable roof would read as a
    // gable.
    std::optional<SelectionRecord> record = classifyHit("siding", {3, 7.95, facts.zEave + 1}, design, facts);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Back Wall") << "a single-slope roof has no gable to add openings to";
}

TEST(SelectionRecords, GableButtonsWhereRoomLeavesThemOut) {
    // A 6 ft gable (72 in.) with a 14 in. window at its middle leaves 13 in. on each side.
    ShedConfig design =
        shed(6, 8, {}, Json::array({window("south", 14, 50, {{"gable", true}, {"sill_height", 96}})}));
    // The 13 in. are the window's near edge at 36 - 7 = 29 in. less two clearances of 8 in. The
    // last argument decides whether room counts: with false the crowded south gable still gets
    // both buttons, and the empty north one gets both even with true.
    EXPECT_TRUE(gableRecord(design, "south", true).actions.empty());
    EXPECT_EQ(gableRecord(design, "south", false).actions.size(), 2u);
    EXPECT_EQ(gableRecord(design, "north", true).actions.size(), 2u);
}

TEST(SelectionRecords, FloorFiguresAreTheStoredNumbers) {
    using Props = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(floorRecord(shed(7.5, 10.5)).props,
              (Props{{"Width", "7.5 ft"}, {"Depth", "10.5 ft"}, {"Area", "78.75 sq ft"}}));
    // A copy, so DEFAULTS stays whole. Without a width the area still counts 10 ft: 10 × 16 = 160.
    ShedConfig unset = DEFAULTS;
    unset.erase("WIDTH");
    EXPECT_EQ(floorRecord(unset).props[2].second, "160 sq ft");
}

TEST(SelectionState, ReferencesSurviveOnlyTheSameOpening) {
    ShedConfig design = shed(10, 16, Json::array({door("east", 36, 20)}),
                             Json::array({window("east", 18, 50), window("east", 18, 80)}));
    // The same window is selected twice under different titles, so its type and index, not its
    // label, must decide whether the references are kept.
    SelectionState state;
    setSelection(state, openingRecord(design, {OpeningType::window, 0}, "east", WallWording::display));
    state.references =
        chooseReference(design, {OpeningType::window, 0}, state.references, ReferenceChoice::beforeDoor);
    // Any value other than left will do here, so that the reset checked below is visible.
    state.references.door = DoorReference::center;

    // The re-selection after an edit (titled differently) keeps the window's reference.
    setSelection(state, openingRecord(design, {OpeningType::window, 0}, "east", WallWording::compass));
    EXPECT_EQ(state.references.window, WindowReference::door);
    EXPECT_EQ(state.references.doorSide, DoorSide::before);
    EXPECT_EQ(state.references.door, DoorReference::left) << "a window selection resets the door's reference";

    setSelection(state, openingRecord(design, {OpeningType::window, 1}, "east", WallWording::display));
    EXPECT_EQ(state.references, PositionReferences{}) << "another window starts from the left";
}

TEST_F(DefaultShed, OutlinesBoxWallsAndOpenings) {
    const double T = facts.meta.wallT, F = facts.meta.zFloor;
    auto expectBox = [](std::optional<Bounds> box, Vec3 min, Vec3 max, const char* what) {
        // A fatal assertion returns from this lambda only, so a missing box fails its own check
        // and the outlines after it are still tested.
        ASSERT_TRUE(box) << what;
        for (auto [got, want] : {std::pair{box->min, min}, std::pair{box->max, max}}) {
            EXPECT_NEAR(got.x, want.x, 1e-12) << what;
            EXPECT_NEAR(got.y, want.y, 1e-12) << what;
            EXPECT_NEAR(got.z, want.z, 1e-12) << what;
        }
    };
    // Wall boxes reach 0.1 ft beyond the outer face but stop at the inner one; the opening boxes
    // further down stand out 0.1 ft on both sides.
    expectBox(selectionOutline(wallRecord(design, "south"), design, facts.meta), {0, -0.1, F},
              {10, T, F + 7.5}, "south wall");
    expectBox(selectionOutline(wallRecord(design, "east"), design, facts.meta), {10 - T, 0, F},
              {10.1, 16, F + 7.5}, "east wall");
    expectBox(selectionOutline(openingRecord(design, {OpeningType::window, 0}, "east", WallWording::display),
                               design, facts.meta),
              {10 - T - 0.1, 7.25, F + 4}, {10.1, 8.75, F + 4 + 23.0 / 12}, "east window");
    expectBox(selectionOutline(openingRecord(design, {OpeningType::door, 0}, "south", WallWording::display),
                               design, facts.meta),
              {3.5, -0.1, F}, {6.5, T + 0.1, F + 6}, "south door");
    // A roof, a gable and a reference to a door that is not in the list have no box.
    EXPECT_FALSE(selectionOutline(roofRecord(), design, facts.meta));
    EXPECT_FALSE(selectionOutline(gableRecord(design, "north", false), design, facts.meta));
    EXPECT_FALSE(selectionOutline(
        openingRecord(design, {OpeningType::door, 3}, "south", WallWording::display), design, facts.meta));
}

} // namespace
} // namespace tc
