// Readers of the gambrel profile, the foundation and the ramp: what each key gives, and that any
// value a hostile or stale record may hold gives the fallback or a bounded value.
#include "design-budget.h"
#include "site-options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tc {
namespace {

// JSON text cannot spell NaN, so the cases put it into their records directly. Comparisons such as
// < and > are false for it, so a range test written as a rejection would let it pass.
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Gambrel, readsPitchesAndClampsTheBreak) {
    struct Case {
        const char* name;
        Json record;
        double lower, upper, brk;
    };
    // The two kinds of bound differ. A pitch beyond its limit falls back, 1e300 giving 6, while a
    // break that is finite and not 0 is pulled to the nearer end, so -3 gives 0.2 and 7 gives 0.8.
    // Only 0, NaN and values of another type bring the break back to 0.5.
    const Case cases[] = {
        {"absent", Json::object(), 20, 6, 0.5},
        {"given", {{"LOWER_PITCH", 18}, {"UPPER_PITCH", 4}, {"GAMBREL_BREAK", 0.6}}, 18, 4, 0.6},
        {"zeros are missing", {{"LOWER_PITCH", 0}, {"UPPER_PITCH", 0}, {"GAMBREL_BREAK", 0}}, 20, 6, 0.5},
        {"break below the range", {{"GAMBREL_BREAK", 0.01}}, 20, 6, 0.2},
        {"break outside the roof", {{"GAMBREL_BREAK", 7}}, 20, 6, 0.8},
        {"negative break", {{"GAMBREL_BREAK", -3}}, 20, 6, 0.2},
        {"texts and booleans",
         {{"LOWER_PITCH", "20"}, {"UPPER_PITCH", true}, {"GAMBREL_BREAK", "x"}},
         20,
         6,
         0.5},
        {"NaN and huge", {{"LOWER_PITCH", NaN}, {"UPPER_PITCH", 1e300}, {"GAMBREL_BREAK", NaN}}, 20, 6, 0.5},
        {"lists", {{"LOWER_PITCH", Json::array({1})}, {"GAMBREL_BREAK", Json::object()}}, 20, 6, 0.5},
    };
    for (const Case& c : cases) {
        GambrelSpec g = readGambrel(c.record);
        // Exact comparison is right here, because the reader hands on the record's number, a
        // default or a bound without any arithmetic on it.
        EXPECT_EQ(g.lowerPitch, c.lower) << c.name;
        EXPECT_EQ(g.upperPitch, c.upper) << c.name;
        EXPECT_EQ(g.breakFraction, c.brk) << c.name;
    }
    // Here the record itself is text, so there are no keys to look up and the default has to come
    // back without an exception.
    EXPECT_EQ(readGambrel("not a record").lowerPitch, 20);
}

TEST(Gambrel, riseIsTheLowerAndUpperRunsAtTheirPitches) {
    // 12 ft wide, 20/12 and 6/12, break 0.5: each half is 6 ft, 3 ft of it on each slope.
    // Lower 3 × 20/12 = 5 ft, upper 3 × 6/12 = 1.5 ft: 6.5 ft from the top plates to the peak.
    EXPECT_DOUBLE_EQ(gambrelRise({20, 6, 0.5}, 12), 6.5);
    // 10 ft, break 0.2: lower 1 ft × 20/12 = 1.6667, upper 4 ft × 6/12 = 2: 3.6667 ft.
    EXPECT_NEAR(gambrelRise({20, 6, 0.2}, 10), 1 * 20.0 / 12 + 2, 1e-12);
}

TEST(Foundation, readsEachKindWithItsValues) {
    struct Case {
        const char* name;
        Json record;
        // Kept apart from the values, whose own kind stays skids in every row and is not compared.
        FoundationKind kind;
        FoundationSpec values; // only the fields the case is about differ from the fallbacks
    };
    FoundationSpec fallback;
    // Takes a pointer to a member, so one helper can change any single size and leave the others
    // at their defaults.
    auto with = [&](auto field, double value) {
        FoundationSpec f = fallback;
        f.*field = value;
        return f;
    };
    // A bad size does not undo the chosen kind: blocks at 0.1 ft remain blocks, with the spacing
    // back at 4. The pad rows separate 0, which is kept as an overhang, from -1, which gives 1.
    // Each kind has at least one row, which the round trip at the end of the loop relies on.
    const Case cases[] = {
        {"absent", Json::object(), FoundationKind::skids, fallback},
        {"unknown name", {{"FOUNDATION", "stilts"}}, FoundationKind::skids, fallback},
        {"not text", {{"FOUNDATION", 3}}, FoundationKind::skids, fallback},
        {"blocks",
         {{"FOUNDATION", "blocks"}, {"BLOCK_SPACING", 5}},
         FoundationKind::blocks,
         with(&FoundationSpec::blockSpacing, 5)},
        {"blocks too close",
         {{"FOUNDATION", "blocks"}, {"BLOCK_SPACING", 0.1}},
         FoundationKind::blocks,
         fallback},
        {"gravel pad",
         {{"FOUNDATION", "gravel-pad"}, {"PAD_DEPTH", 6}},
         FoundationKind::gravelPad,
         with(&FoundationSpec::padDepth, 6)},
        {"pad flush",
         {{"FOUNDATION", "gravel-pad"}, {"PAD_OVERHANG", 0}},
         FoundationKind::gravelPad,
         with(&FoundationSpec::padOverhang, 0)},
        {"pad negative",
         {{"FOUNDATION", "gravel-pad"}, {"PAD_DEPTH", -4}, {"PAD_OVERHANG", -1}},
         FoundationKind::gravelPad,
         fallback},
        {"piers",
         {{"FOUNDATION", "piers"}, {"PIER_SPACING", 8}},
         FoundationKind::piers,
         with(&FoundationSpec::pierSpacing, 8)},
        {"piers huge", {{"FOUNDATION", "piers"}, {"PIER_SPACING", 1e9}}, FoundationKind::piers, fallback},
        {"slab",
         {{"FOUNDATION", "slab"}, {"SLAB_THICKNESS", 6}},
         FoundationKind::slab,
         with(&FoundationSpec::slabThickness, 6)},
        {"slab NaN", {{"FOUNDATION", "slab"}, {"SLAB_THICKNESS", NaN}}, FoundationKind::slab, fallback},
    };
    for (const Case& c : cases) {
        FoundationSpec f = readFoundation(c.record);
        EXPECT_EQ(f.kind, c.kind) << c.name;
        // Every size is compared in every case, not only the one the row sets, so a key read into
        // the wrong field is noticed.
        EXPECT_EQ(f.blockSpacing, c.values.blockSpacing) << c.name;
        EXPECT_EQ(f.padDepth, c.values.padDepth) << c.name;
        EXPECT_EQ(f.padOverhang, c.values.padOverhang) << c.name;
        EXPECT_EQ(f.pierSpacing, c.values.pierSpacing) << c.name;
        EXPECT_EQ(f.slabThickness, c.values.slabThickness) << c.name;
        // The name written for a kind must read back as that kind. For "stilts" the trip starts
        // from the skids it fell back to, not from the unknown text.
        EXPECT_EQ(readFoundation({{"FOUNDATION", foundationName(f.kind)}}).kind, f.kind) << c.name;
    }
}

TEST(Ramp, isAnObjectOrNothing) {
    struct Case {
        const char* name;
        Json record;
        bool present;
        // In the rows without a ramp, the empty wall and the zero sizes only fill the struct and
        // are not compared.
        std::string wall;
        double width, length;
    };
    // An empty object is still a ramp, with its three defaults, while null, true and a list are
    // none. Within an object each bad value falls back by itself and does not cancel the ramp: a
    // wall of 7 gives south, a width of -36 gives 48 and a length of twice the limit gives 4.
    const Case cases[] = {
        {"absent", Json::object(), false, "", 0, 0},
        {"null", {{"RAMP", nullptr}}, false, "", 0, 0},
        {"true", {{"RAMP", true}}, false, "", 0, 0},
        {"a list", {{"RAMP", Json::array({1, 2})}}, false, "", 0, 0},
        {"empty object", {{"RAMP", Json::object()}}, true, "south", 48, 4},
        {"given", {{"RAMP", {{"wall", "east"}, {"width", 36}, {"length", 6}}}}, true, "east", 36, 6},
        {"bad sizes", {{"RAMP", {{"wall", 7}, {"width", -36}, {"length", NaN}}}}, true, "south", 48, 4},
        {"huge", {{"RAMP", {{"width", 1e12}, {"length", MAX_LENGTH_FT * 2}}}}, true, "south", 48, 4},
    };
    for (const Case& c : cases) {
        auto ramp = readRamp(c.record);
        // Ends the test on a mismatch, so an unexpected ramp is not compared with the filler
        // values of its row.
        ASSERT_EQ(ramp.has_value(), c.present) << c.name;
        // Reached without a ramp only when none was expected; the lines below would dereference an
        // empty optional.
        if (!ramp) continue;
        EXPECT_EQ(ramp->wall, c.wall) << c.name;
        EXPECT_EQ(ramp->width, c.width) << c.name;
        EXPECT_EQ(ramp->length, c.length) << c.name;
    }
}

} // namespace
} // namespace tc
