/*
 * Checks where popovers, menus and dialogs are placed in a window, how one popover slot reacts to
 * repeated presses, and what text and range a parameter slider shows. Placement is worked out from
 * an anchor box, the window and a size measured once the content is known, with defaults until
 * then. Results are kept inside the window, so most cases sit right at an edge.
 */
#include "popover-placement.h"
#include "slider-popover.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

constexpr WindowSize WINDOW{1400, 900};

TEST(SliderPopoverPlacement, staysBesideItsBoxInsideTheWindow) {
    struct Case {
        const char* name;
        ScreenRect anchor;
        std::optional<int> measured;
        ScreenRect expected;
    };
    // Normally the top is 6 under the box: 200 + 20 + 6 = 226, with 120 as the height until one is
    // measured. At 800 that would end at 946, past 900, so it goes above: 800 - 6 - 120 = 674. A
    // measured 300 under the box at 600 would end at 926, giving 294 instead. The left edge is
    // held between 8 and 1400 - 260 - 8 = 1132, and the top does not go under 8.
    const Case cases[] = {
        {"below the box", {100, 200, 40, 20}, std::nullopt, {100, 226, 260, 120}},
        {"near the bottom: above", {100, 800, 40, 20}, std::nullopt, {100, 674, 260, 120}},
        {"measured height decides", {100, 600, 40, 20}, 300, {100, 294, 260, 300}},
        {"no room above either", {100, 100, 40, 20}, 880, {100, 8, 260, 880}},
        {"near the right edge: pulled left", {1300, 200, 40, 20}, std::nullopt, {1132, 226, 260, 120}},
        {"just fits on the right", {1132, 200, 40, 20}, std::nullopt, {1132, 226, 260, 120}},
        {"off the left edge", {-30, 200, 40, 20}, std::nullopt, {8, 226, 260, 120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sliderPopoverRect(c.anchor, WINDOW, c.measured), c.expected) << c.name;
}

TEST(SliderPopoverPlacement, withoutAnAnchorItIsCentred) {
    // Half the space left over on each axis: (1400 - 260) / 2 = 570 and (900 - 120) / 2 = 390.
    EXPECT_EQ(sliderPopoverRect(std::nullopt, WINDOW, std::nullopt), (ScreenRect{570, 390, 260, 120}));
    EXPECT_EQ(sliderPopoverRect(std::nullopt, WINDOW, 200), (ScreenRect{570, 350, 260, 200}));
}

TEST(RefMenuPlacement, underItsDropDownInsideTheWindow) {
    ScreenRect dropDown{1300, 300, 60, 24};
    // The menu hangs 4 below the drop-down, 300 + 24 + 4 = 328. Unmeasured it counts as 140 wide,
    // so its left is held to 1400 - 140 - 8 = 1252; measured at 90 it fits at 1300.
    EXPECT_EQ(refMenuRect(dropDown, WINDOW, std::nullopt), (ScreenRect{1252, 328, 140, 0}));
    EXPECT_EQ(refMenuRect(dropDown, WINDOW, 90, 100), (ScreenRect{1300, 328, 90, 100}));
    EXPECT_EQ(refMenuRect({2, 10, 60, 24}, WINDOW, std::nullopt).left, 8);
}

TEST(DialogPlacement, confirmationAndColourBoxesAreCentred) {
    EXPECT_EQ(confirmDialogRect(WINDOW, 200), (ScreenRect{490, 350, 420, 200}));
    // A box of 420 does not fit a 400 window; it shrinks to 360 and is centred at (400 - 360) / 2
    // = 20.
    EXPECT_EQ(confirmDialogRect({400, 600}, 200), (ScreenRect{20, 200, 360, 200}));
    EXPECT_EQ(colorPopoverRect(WINDOW, 500), (ScreenRect{540, 200, 320, 500}));
    // The height is capped at 900 × 0.8 = 720, which puts the top at 90.
    EXPECT_EQ(colorPopoverRect(WINDOW, 2000), (ScreenRect{540, 90, 320, 720})); // scrolls past 80 %
}

TEST(SliderPopoverToggle, sameBoxClosesAnotherSwaps) {
    using Action = SliderPopoverToggle::Action;
    SliderPopoverToggle slot;
    EXPECT_EQ(slot.press("WIDTH"), Action::Open);
    EXPECT_EQ(slot.press("WIDTH"), Action::Close);
    EXPECT_FALSE(slot.isOpen());
    EXPECT_EQ(slot.press("WIDTH"), Action::Open);
    // A press on another box answers Swap and makes that box the open one, with no separate close
    // in between.
    EXPECT_EQ(slot.press("door-0-width"), Action::Swap);
    EXPECT_EQ(slot.openId(), "door-0-width");
    // Tells the slot that the popover went away by other means. Without it the next press on the
    // same box would answer Close.
    slot.closed();
    EXPECT_EQ(slot.press("door-0-width"), Action::Open);
}

TEST(SliderSpec, parameterSliderTakesTheDesignsValueOrItsMinimum) {
    ShedConfig config = {{"WIDTH", 12}, {"STUD_SPACING", "16"}};
    std::optional<SliderSpec> width = paramSliderSpec(config, "WIDTH");
    ASSERT_TRUE(width);
    EXPECT_EQ(width->label, "Width");
    EXPECT_EQ(width->value, 12);
    EXPECT_EQ(width->valueText(width->value), "12ft");
    EXPECT_EQ(width->minText(), "4ft");
    EXPECT_EQ(width->maxText(), "24ft");

    std::optional<SliderSpec> studs = paramSliderSpec(config, "STUD_SPACING");
    ASSERT_TRUE(studs);
    EXPECT_EQ(studs->value, 12); // text is not a number
    EXPECT_EQ(studs->valueText(16), "16\" O.C.");
    // The design has no ridge position, yet the slider exists: a missing value is no obstacle,
    // while a key without a slider, as on the next line, gives nullopt.
    EXPECT_EQ(paramSliderSpec(config, "RIDGE_POSITION")->valueText(0.55), "0.55");
    EXPECT_FALSE(paramSliderSpec(config, "RAFTER_SPACING"));
}

} // namespace
} // namespace tc
