/*
 * Checks how a layer name, a colour scheme and a design config together decide a layer's colour,
 * and how names resolve to styles, groups and schemes. Most tests walk a table and print the
 * failing entry, so one run reports several mismatches. Expected colours are written out as
 * literals, so a palette change has to be repeated here. The tests share no mutable state and can
 * run in any order.
 */
#include "color-schemes.h"
#include "layer-styles.h"

#include <gtest/gtest.h>

#include <set>

namespace tc {
namespace {

TEST(ColorSchemes, ColourPerSchemeWithUnlistedLayersGrey) {
    struct Case {
        std::string_view layer;
        Rgb type, member, size;
    };
    // The door_brace_upper and door_rails rows have colours by type and member but fall back to
    // grey by size, so the fallback is decided per scheme. Soffit expects grey throughout, which
    // requires DEFAULTS to hold no usable TRIM_COLOR, since that key also colours the soffit.
    const Case cases[] = {
        {"studs", 0x6F4B26, 0xDEB887, 0xF2D49B},
        {"king_studs", 0x6F4B26, 0xCD853F, 0xF2D49B},
        {"skids", 0x6F4B26, 0x8B4513, 0x5C3A1E},
        {"headers", 0x6F4B26, 0xFF6633, 0xD4A056},
        {"hurricane_ties", 0xB8C8D8, 0xB8C8D8, 0xB8C8D8},
        {"drip_edge", 0xFFFFFF, 0xFFFFFF, 0xB8C8D8},
        {"window_glass", 0x88BBDD, 0x88BBDD, 0xAAAAAA},
        {"door_brace_upper", 0x6F4B26, 0xB8966A, UNLISTED_LAYER_COLOR},
        {"door_rails", 0x6F4B26, 0xC4A882, UNLISTED_LAYER_COLOR},
        {"soffit", UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR},
        {"no_such_layer", UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR},
        {"corner_studs", UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR, UNLISTED_LAYER_COLOR}, // no engine layer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colorForLayer(c.layer, ColorScheme::type, DEFAULTS), c.type) << c.layer;
        EXPECT_EQ(colorForLayer(c.layer, ColorScheme::member, DEFAULTS), c.member) << c.layer;
        EXPECT_EQ(colorForLayer(c.layer, ColorScheme::size, DEFAULTS), c.size) << c.layer;
    }
}

TEST(ColorSchemes, EveryEngineLayerHasOneStyleRowAndOtherNamesNone) {
    std::set<Layer> seen;
    for (const LayerInfo& info : LAYER_VOCABULARY) {
        const LayerStyle* style = layerStyleNamed(info.name);
        // A fatal check, because the next lines dereference the pointer.
        ASSERT_NE(style, nullptr) << info.name;
        EXPECT_EQ(style->layer, info.layer) << info.name;
        // The insert reports false for a layer already in the set, so two vocabulary names that
        // lead to the same layer fail here.
        EXPECT_TRUE(seen.insert(style->layer).second) << info.name;
    }
    // Lookup is exact: a capital letter or a trailing space is enough to find nothing.
    for (std::string_view name : {"corner_studs", "", "Studs", "studs "})
        EXPECT_EQ(layerStyleNamed(name), nullptr) << name;
}

// Each group name is first turned into an index, so these lines test the index and the style's
// membership together. Membership is not exclusive: door_panel_trim belongs to both doors_windows
// and trim.
TEST(ColorSchemes, GroupBitsFollowThePanelOrder) {
    EXPECT_TRUE(layerStyle(Layer::skids).inGroup(*layerGroupIndex("floor")));
    EXPECT_TRUE(layerStyle(Layer::rim_joists).inGroup(*layerGroupIndex("walls")));
    EXPECT_TRUE(layerStyle(Layer::door_panel_trim).inGroup(*layerGroupIndex("doors_windows")));
    EXPECT_TRUE(layerStyle(Layer::door_panel_trim).inGroup(*layerGroupIndex("trim")));
    EXPECT_TRUE(layerStyle(Layer::roof_sheathing).inGroup(*layerGroupIndex("sheathing")));
    EXPECT_TRUE(layerStyle(Layer::door_siding).inGroup(*layerGroupIndex("siding")));
    EXPECT_TRUE(layerStyle(Layer::shingles).inGroup(*layerGroupIndex("shingles")));
    // Group and design colour are separate: dormer_shingles stays out of this group, yet takes
    // SHINGLE_COLOR in the override test below.
    EXPECT_FALSE(layerStyle(Layer::dormer_shingles).inGroup(*layerGroupIndex("shingles")));
    EXPECT_TRUE(layerStyle(Layer::subfloor).inGroup(*layerGroupIndex("subfloor")));
    EXPECT_TRUE(layerStyle(Layer::soffit).inGroup(*layerGroupIndex("roof")));
}

TEST(ColorSchemes, UnknownSchemeNameIsType) {
    EXPECT_EQ(colorSchemeNamed("member"), ColorScheme::member);
    EXPECT_EQ(colorSchemeNamed("size"), ColorScheme::size);
    EXPECT_EQ(colorSchemeNamed("type"), ColorScheme::type);
    // Scheme names are case-sensitive, so a capitalised one counts as unknown.
    EXPECT_EQ(colorSchemeNamed("Member"), ColorScheme::type);
    EXPECT_EQ(colorSchemeNamed(""), ColorScheme::type);
}

// Three keys reach eleven layers: five by trim, four by siding and two by shingles. The outer loop
// repeats them per scheme because an override replaces the scheme's colour in all three.
TEST(ColorSchemes, DesignColoursOverrideTheirLayersInEveryScheme) {
    ShedConfig config =
        mergeConfig({{"TRIM_COLOR", "#102030"}, {"SIDING_COLOR", "#a0B0c0"}, {"SHINGLE_COLOR", "#405060"}});
    struct Case {
        std::string_view layer;
        Rgb color;
    };
    const Case cases[] = {
        {"trim", 0x102030},         {"opening_trim", 0x102030},    {"door_panel_trim", 0x102030},
        {"fascia", 0x102030},       {"soffit", 0x102030},          {"siding", 0xA0B0C0},
        {"gable_siding", 0xA0B0C0}, {"door_siding", 0xA0B0C0},     {"dormer_siding", 0xA0B0C0},
        {"shingles", 0x405060},     {"dormer_shingles", 0x405060},
    };
    for (auto scheme : {ColorScheme::type, ColorScheme::member, ColorScheme::size}) {
        for (const auto& c : cases) EXPECT_EQ(colorForLayer(c.layer, scheme, config), c.color) << c.layer;
        // White like the trim in "type", but not trim layers: the trim colour leaves them alone.
        for (auto layer : {"window_frame", "drip_edge"})
            EXPECT_EQ(colorForLayer(layer, scheme, config), schemeColor(layer, scheme)) << layer;
    }
}

TEST(ColorSchemes, MalformedDesignColourCountsAsUnset) {
    // The value with a space after the hash has the right length, so it catches a parser that
    // skips blanks or checks only the length. The number, null and array cover JSON values that
    // are not strings at all.
    for (const Json& bad :
         {Json("#12345"), Json("123456"), Json("#12345g"), Json("#1234567"), Json("# 12345"), Json(""),
          Json(0x123456), Json(nullptr), Json::array({"#123456"})}) {
        ShedConfig config = mergeConfig({{"SIDING_COLOR", bad}, {"TRIM_COLOR", bad}});
        EXPECT_EQ(colorForLayer("siding", ColorScheme::type, config), 0xC8B898u) << bad.dump();
        // Soffit has no colour of its own by type, so an unusable trim colour leaves it grey,
        // while siding returns to its scheme colour.
        EXPECT_EQ(colorForLayer("soffit", ColorScheme::type, config), UNLISTED_LAYER_COLOR) << bad.dump();
        EXPECT_FALSE(designColor(config, "SIDING_COLOR")) << bad.dump();
    }
}

TEST(ColorSchemes, ParsesHexInEitherCase) {
    EXPECT_EQ(parseHexColor("#c8a06a"), 0xC8A06Au);
    EXPECT_EQ(parseHexColor("#C8A06A"), 0xC8A06Au);
    // Black parses to 0, a valid colour that must not be taken for a failed parse.
    EXPECT_EQ(parseHexColor("#000000"), 0u);
    EXPECT_EQ(parseHexColor("#ffffff"), 0xFFFFFFu);
    EXPECT_FALSE(parseHexColor("c8a06a"));
    EXPECT_FALSE(parseHexColor("#c8a06"));
}

} // namespace
} // namespace tc
