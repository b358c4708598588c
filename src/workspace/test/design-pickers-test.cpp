/*
 * Checks the data behind the siding, roof and template pickers, the view toggle and the colour
 * popover. The functions take a design or a name and return what is to be drawn, so the tests
 * compare plain values and need no window. They look mainly at which entry is marked and at what
 * unknown input gives.
 */
#include "color-presets.h"
#include "design-pickers.h"
#include "view-mode-toggle.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Collects the marked ids in card order, so a second mark or a missing one shows up as a different
// list.
std::vector<std::string_view> markedIds(const std::vector<PickerCard>& cards) {
    std::vector<std::string_view> ids;
    for (const PickerCard& card : cards)
        if (card.marked) ids.push_back(card.id);
    return ids;
}

TEST(DesignPickers, theDesignsChoicesAreMarked) {
    std::vector<PickerCard> siding = sidingCards(DEFAULTS);
    ASSERT_EQ(siding.size(), 1u);
    EXPECT_EQ(siding[0].detail, "5/8\" grooved plywood — combined sheathing & finish");
    EXPECT_EQ(siding[0].swatch, "#c8a96e");
    EXPECT_EQ(markedIds(siding), std::vector<std::string_view>{"T1-11"});
    EXPECT_TRUE(markedIds(sidingCards({{"SIDING", "t1-11"}})).empty()); // exact match only

    EXPECT_EQ(markedIds(roofTypeCards({{"ROOF_TYPE", "shed"}})), std::vector<std::string_view>{"shed"});
    // A value that is not text falls back to gable.
    EXPECT_EQ(markedIds(roofTypeCards({{"ROOF_TYPE", 3}})), std::vector<std::string_view>{"gable"});
    EXPECT_EQ(markedIds(roofTypeCards({{"ROOF_TYPE", "gambrel"}})), std::vector<std::string_view>{"gambrel"});
    EXPECT_EQ(roofTypeCards(DEFAULTS)[1].title, "Gambrel");
    EXPECT_EQ(roofTypeCards(DEFAULTS)[2].title, "Shed");

    std::vector<PickerCard> templates = templateCards("lean-to");
    ASSERT_EQ(templates.size(), TEMPLATES.size());
    EXPECT_EQ(templates[0].title, "Garden Shed");
    EXPECT_EQ(markedIds(templates), std::vector<std::string_view>{"lean-to"});
    // Unlike the roof, an unknown template has no fallback: no card is marked.
    EXPECT_TRUE(markedIds(templateCards("no-such-template")).empty());
}

TEST(ViewModeToggle, twoPressesReturnToTheEnvelope) {
    std::string_view mode = nextViewMode("envelope");
    EXPECT_EQ(mode, "framing");
    EXPECT_EQ(viewToggleIcons(mode).framing, 1);
    // The icon of the mode not shown is dimmed to 0.35.
    EXPECT_EQ(viewToggleIcons(mode).envelope, 0.35);
    mode = nextViewMode(mode);
    EXPECT_EQ(mode, "envelope");
    EXPECT_EQ(viewToggleIcons(mode).envelope, 1);
    // Text that is no mode leads to the envelope, and its icons are drawn as the envelope's.
    EXPECT_EQ(nextViewMode("anything"), "envelope");
    EXPECT_EQ(viewToggleIcons("anything").envelope, 1);
}

TEST(ColorPopover, modelPerTarget) {
    ColorPopoverModel shingle = colorPopoverModel(DEFAULTS, ColorTarget::Shingle);
    EXPECT_EQ(shingle.title, "Shingle Color");
    EXPECT_FALSE(shingle.freeChooser);
    EXPECT_EQ(shingle.current, "#2a2a2a");
    EXPECT_EQ(shingle.marked, 0u);

    ShedConfig config = {{"SIDING_COLOR", "#3E3F3D"}, {"TRIM_COLOR", "#010203"}};
    ColorPopoverModel siding = colorPopoverModel(config, ColorTarget::Siding);
    EXPECT_EQ(siding.title, "Siding Color");
    EXPECT_TRUE(siding.freeChooser);
    // The stored letter case is kept.
    EXPECT_EQ(siding.current, "#3E3F3D");
    // `marked` is an index into the presets, so it is checked before use; a colour outside them
    // leaves it empty.
    ASSERT_TRUE(siding.marked);
    EXPECT_EQ(siding.presets[*siding.marked].name, "Iron Ore");

    ColorPopoverModel trim = colorPopoverModel(config, ColorTarget::Trim);
    EXPECT_EQ(trim.current, "#010203");
    EXPECT_FALSE(trim.marked);

    EXPECT_EQ(colorTargetNamed("trim"), ColorTarget::Trim);
    EXPECT_EQ(colorTargetNamed("roof"), std::nullopt);
}

} // namespace
} // namespace tc
