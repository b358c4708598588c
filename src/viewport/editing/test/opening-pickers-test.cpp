/*
 * Checks how one field of a door, a window or the shed becomes the range and value a picker shows,
 * and how a picked number becomes an edit of the stored design. openingPicker and pickerEdit take
 * the same target and references, because a position is shown and picked as a distance from a
 * reference but stored as a percentage of the wall. An opening missing from the design gives an
 * empty result from both.
 */
#include "opening-pickers.h"

#include "designs.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// Most cases look at test::doorBetweenTwoWindows: door 1 (54 to 90 in.) between windows 2 and 0
// on the 144 in. south wall, window 1 in the south gable, door 0 on the east wall.

struct PickerCase {
    EditOpeningField target;
    PositionReferences references;
    // Filled in the order id, label, unit, min, max, step, value, so 12, 20, 1, 18 reads as 12 to
    // 20 in steps of 1, now at 18.
    PickerOptions want;
};

TEST(OpeningPicker, RangesComeFromTheLimitsWhenItOpens) {
    constexpr OpeningRef window0{OpeningType::window, 0}, window1{OpeningType::window, 1},
        door1{OpeningType::door, 1};
    // Door 1 is centred at 72 in. and window 0 at 108 in., so the distance reads 36. The window's
    // centre may run from 90 + 8 + 9 = 107 in. to 144 - 8 - 9 = 127 in., which is 35 to 55 in.
    // from the door.
    const PositionReferences afterDoor{WindowReference::door, DoorSide::after, 1, DoorReference::left};
    const PickerCase cases[] = {
        // Window 0 may grow 10 in. to the left before it meets the door's clearance: 20 in. at most.
        {{window0, OpeningField::width}, {}, {"WINDOW-0-width", "Window Width", "\"", 12, 20, 1, 18}},
        {{window0, OpeningField::height}, {}, {"WINDOW-0-height", "Window Height", "\"", 12, 36, 1, 23}},
        {{window0, OpeningField::sill}, {}, {"WINDOW-0-sill", "Sill Height", "\"", 24, 72, 2, 48}},
        {{window0, OpeningField::position},
         afterDoor,
         {"WINDOW-0-pos", "Position (Door, after)", "\"", 35, 55, 1, 36}},
        {{window0, OpeningField::gridCols}, {}, {"WINDOW-0-cols", "Grid Columns", "", 1, 3, 1, 1}},
        {{window0, OpeningField::gridRows}, {}, {"WINDOW-0-rows", "Grid Rows (per sash)", "", 1, 3, 1, 1}},
        // 27 in. of roof line over the gable window leaves it no room to rise: the range is one value.
        {{window1, OpeningField::sill}, {}, {"WINDOW-1-sill", "Bottom Edge", "\"", 92, 92, 1, 96}},
        {{door1, OpeningField::width}, {}, {"DOOR-1-width", "Door Width", "\"", 24, 38, 1, 36}},
        {{door1, OpeningField::height}, {}, {"DOOR-1-height", "Door Height", "\"", 60, 78, 1, 72}},
        {{door1, OpeningField::position}, {}, {"DOOR-1-pos", "Position (Left)", "\"", 53, 73, 1, 72}},
        {{door1, OpeningField::sill}, {}, {"DOOR-1-sill", "Bottom Edge", "\"", 90, 120, 1, 96}},
    };
    const ShedConfig design = test::doorBetweenTwoWindows();
    for (const auto& c : cases) {
        std::optional<PickerOptions> got = openingPicker(design, c.target, c.references);
        ASSERT_TRUE(got) << c.want.id;
        EXPECT_EQ(got->id, c.want.id);
        EXPECT_EQ(got->label, c.want.label) << c.want.id;
        EXPECT_EQ(got->unit, c.want.unit) << c.want.id;
        EXPECT_EQ(got->min, c.want.min) << c.want.id;
        EXPECT_EQ(got->max, c.want.max) << c.want.id;
        EXPECT_EQ(got->step, c.want.step) << c.want.id;
        // The value is not pulled into the range: window 1's sill still reads 96 although its
        // range is 92 to 92.
        EXPECT_EQ(got->value, c.want.value) << c.want.id;
    }
    EXPECT_FALSE(openingPicker(design, {door1, OpeningField::gridRows}, {})) << "doors have no panes";
    EXPECT_FALSE(openingPicker(design, {{OpeningType::window, 3}, OpeningField::width}, {}));
}

TEST(OpeningPicker, FixedWindowsCountRowsOverTheirWholeHeight) {
    ShedConfig design =
        shed(10, 16, {}, Json::array({window("east", 30, 50, {{"height", 36}, {"operable", false}})}));
    std::optional<PickerOptions> rows =
        openingPicker(design, {{OpeningType::window, 0}, OpeningField::gridRows}, {});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->label, "Grid Rows");
    EXPECT_EQ(rows->max, 11) << "(36 - 1) / 3, rounded down";
    // A width of 30 in. allows 6 columns, where the 18 in. of window 0 above allow 3.
    EXPECT_EQ(openingPicker(design, {{OpeningType::window, 0}, OpeningField::gridCols}, {})->max, 6);
}

TEST(ShedParamPicker, UsesTheSliderMetadata) {
    ShedConfig design = shed(12, 16);
    std::optional<PickerOptions> width = shedParamPicker(design, "WIDTH");
    ASSERT_TRUE(width);
    EXPECT_EQ(width->id, "SHED-WIDTH");
    EXPECT_EQ(width->label, "Width");
    EXPECT_EQ(width->unit, "ft");
    EXPECT_EQ(width->min, 4);
    EXPECT_EQ(width->max, 24);
    EXPECT_EQ(width->value, 12);
    design.erase("ROOF_PITCH");
    EXPECT_EQ(shedParamPicker(design, "ROOF_PITCH")->value, 2) << "unset starts at the minimum";
    EXPECT_FALSE(shedParamPicker(design, "SIDING"));
}

TEST(PickerEdit, RoundsWhereThePickerRoundsAndMeasuresFromTheReference) {
    const ShedConfig design = test::doorBetweenTwoWindows();
    // Door widths, sills and grid rows are stored as whole numbers with halves going up (37.5 to
    // 38, 100.4 to 100, 2.5 to 3), while a window's width keeps its 18.4. A position of 40 after
    // door 1 means a centre at 72 + 40 = 112 in., stored as 112 / 1.44, or about 77.78 % of the
    // 144 in. wall.
    const struct {
        EditOpeningField target;
        PositionReferences references;
        double value;
        const char* path;
        double stored;
    } cases[] = {
        {{{OpeningType::door, 1}, OpeningField::width}, {}, 37.5, "DOORS.1.width", 38},
        {{{OpeningType::door, 1}, OpeningField::sill}, {}, 100.4, "DOORS.1.sill_height", 100},
        {{{OpeningType::window, 0}, OpeningField::width}, {}, 18.4, "WINDOWS.0.width", 18.4},
        {{{OpeningType::window, 0}, OpeningField::gridRows}, {}, 2.5, "WINDOWS.0.grid_rows", 3},
        {{{OpeningType::window, 0}, OpeningField::position},
         {WindowReference::door, DoorSide::after, 1, DoorReference::left},
         40,
         "WINDOWS.0.x_center_pct",
         112 / 1.44},
    };
    for (const auto& c : cases) {
        std::optional<FieldEdit> edit = pickerEdit(design, c.target, c.references, c.value);
        ASSERT_TRUE(edit) << c.path;
        // The path names the list, the opening's index in it and the key to change, so it holds
        // only while the list keeps its order.
        EXPECT_EQ(edit->path, c.path);
        EXPECT_NEAR(edit->value, c.stored, 1e-9) << c.path;
    }
    EXPECT_FALSE(pickerEdit(design, {{OpeningType::door, 2}, OpeningField::width}, {}, 30));
}

} // namespace
} // namespace tc
