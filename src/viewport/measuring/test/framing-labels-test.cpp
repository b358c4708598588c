/*
 * Checks the lumber labels through tables of cases: the finished tooltip text for chosen layers
 * and shed sizes, then the agreement between the name table and the size rules.
 */
#include "framing-labels.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Comparing whole tooltips covers name, line break and size together. Several cases sit at a
// threshold or just past it, such as rafters at width 18 (half is exactly 9, 2×6) and 20 (half is
// 10, 2×8).
TEST(FramingLabels, NameAndNominalSizeFollowTheLayerAndTheShedSize) {
    const struct {
        std::string_view layer;
        ShedConfig design;
        std::string_view tooltip;
    } cases[] = {
        {"floor_joists", {{"WIDTH", 10}, {"DEPTH", 12}}, "Floor Joists\n2×8"},
        {"floor_joists", {{"WIDTH", 8}, {"DEPTH", 12}}, "Floor Joists\n2×6"},
        {"rim_joists", {{"WIDTH", 14}, {"DEPTH", 16}}, "Rim Joists\n2×10"},
        {"beam", {{"WIDTH", 16}, {"DEPTH", 20}}, "Beam\n2×12"},
        {"rafters", {{"WIDTH", 20}, {"DEPTH", 12}}, "Rafters\n2×8"},
        {"rafters", {{"WIDTH", 18}, {"DEPTH", 12}}, "Rafters\n2×6"},
        {"ridge", {{"WIDTH", 26}, {"DEPTH", 12}}, "Ridge Board\n2×10"},
        {"headers", {{"WIDTH", 30}, {"DEPTH", 30}}, "Headers\n2×6+"},
        {"headers", {}, "Headers\n2×6+"},
        {"studs", {}, "Studs\n2×4"},
        {"sills", {}, "Sill Plates\n2×4"},
        {"collar_ties", {}, "Collar Ties\n2×4"},
        // Unset width and depth count as 10 by 12.
        {"floor_joists", {}, "Floor Joists\n2×8"},
        {"rafters", {}, "Rafters\n2×6"},
        // A layer with no size shows its bare name alone.
        {"siding_south", {{"WIDTH", 10}}, "siding_south"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lumberTooltipText(c.layer, c.design), c.tooltip) << c.layer << " on " << c.design.dump();
}

TEST(FramingLabels, OnlyTheFramingLayersAnswer) {
    // Looping over the table itself makes a newly named layer fail here until it also has a size.
    for (const auto& [layer, name] : FRAMING_PART_NAMES) {
        EXPECT_TRUE(isLabelledFramingPart(layer)) << layer;
        EXPECT_FALSE(nominalLumberSize(layer, ShedConfig::object()).empty()) << layer;
    }
    // "floor" begins "floor_joists" yet must not match, so names have to be equal in full.
    for (std::string_view other : {"siding_south", "shingles", "floor", "window_glass", ""})
        EXPECT_FALSE(isLabelledFramingPart(other)) << other;
}

} // namespace
} // namespace tc
