// Comparing the parts some designs have and others lack: the gambrel roof's figures, the foundation
// and its values, a sliding door and the ramp. Each is read as the engine frames it, so a value
// the engine ignores or clamps reads the same on both sides.
#include "comparison-rows.h"
#include "design-comparison.h"
#include "opening-changes.h"
#include "parameter-changes.h"

#include <gtest/gtest.h>

#include <array>

namespace tc {
namespace {

using Row = std::array<std::string, 3>; // name, A's text, B's text ("" where A or B has no such value)

// ParameterChange has no equality operator, so the changes are copied into arrays that EXPECT_EQ
// can compare as one list, order included.
std::vector<Row> rowsOf(const std::vector<ParameterChange>& changes) {
    std::vector<Row> rows;
    for (const ParameterChange& p : changes) rows.push_back({p.name, p.a, p.b});
    return rows;
}

// Names the roof type only; the pitches and the break come from the fallbacks, which the cases
// below expect to read 20/12, 6/12 and 0.5.
const Json GAMBREL = {{"ROOF_TYPE", "gambrel"}};

// Takes the record by value, so the shared constants stay as they are. A merge patch goes into
// nested objects: patching only the width and length of RAMP keeps its wall. A null in the patch
// removes the key.
Json with(Json record, const Json& patch) {
    record.merge_patch(patch);
    return record;
}

// Each case lists all the rows it expects, so a surplus row fails it just as a missing one does.
// An empty list means the two designs must read alike.
TEST(CompareSiteOptions, namesEachChangedValueInPlainWords) {
    struct Case {
        const char* name;
        Json a, b; // partial records, merged before comparing
        // In the order of the table in parameter-changes.cpp, not the order of the keys in the
        // records.
        std::vector<Row> rows;
    };
    // Its width and length equal the standard ones, so the case with bad sizes expects this same
    // text: -3 falls back to 48 and "long" to 4.
    const Json ramp = {{"RAMP", {{"wall", "south"}, {"width", 48}, {"length", 4}}}};
    // Zero is treated per parameter: a LOWER_PITCH of 0 falls back to 20 and gives no row, while a
    // PAD_OVERHANG of 0 is kept and reads 0'. The unknown foundation "basement" reads as skids,
    // the default, so its block spacing and slab thickness have no text on either side.
    const Case cases[] = {
        {"gable to gambrel: the single pitch and the ridge give way to the two pitches and the break",
         Json::object(),
         GAMBREL,
         {{"Roof", "Gable", "Gambrel"},
          {"Roof Pitch", "5/12", ""},
          {"Lower Pitch", "", "20/12"},
          {"Upper Pitch", "", "6/12"},
          {"Gambrel Break", "", "0.5"},
          {"Ridge Position", "0.5", ""}}},
        {"steeper lower slope",
         GAMBREL,
         with(GAMBREL, {{"LOWER_PITCH", 24}}),
         {{"Lower Pitch", "20/12", "24/12"}}},
        {"flatter upper slope and the knee further in",
         GAMBREL,
         with(GAMBREL, {{"UPPER_PITCH", 4}, {"GAMBREL_BREAK", 0.6}}),
         {{"Upper Pitch", "6/12", "4/12"}, {"Gambrel Break", "0.5", "0.6"}}},
        {"a break beyond the roof frames at the limit",
         GAMBREL,
         with(GAMBREL, {{"GAMBREL_BREAK", 0.95}}),
         {{"Gambrel Break", "0.5", "0.8"}}},
        {"a gambrel ignores the single pitch and the ridge position",
         GAMBREL,
         with(GAMBREL, {{"ROOF_PITCH", 9}, {"RIDGE_POSITION", 0.3}, {"LOWER_PITCH", 0}}),
         {}},
        {"skids to a gravel pad, with its depth",
         Json::object(),
         {{"FOUNDATION", "gravel-pad"}, {"PAD_DEPTH", 6}},
         {{"Foundation", "Skids", "Skids on a gravel pad"},
          {"Pad Depth", "", "6\""},
          {"Pad Overhang", "", "1'"}}},
        {"blocks to piers",
         {{"FOUNDATION", "blocks"}},
         {{"FOUNDATION", "piers"}, {"PIER_SPACING", 5}},
         {{"Foundation", "Skids on blocks", "Skids on piers"},
          {"Block Spacing", "4'", ""},
          {"Pier Spacing", "", "5'"}}},
        {"a thicker slab",
         {{"FOUNDATION", "slab"}},
         {{"FOUNDATION", "slab"}, {"SLAB_THICKNESS", 6}},
         {{"Slab Thickness", "4\"", "6\""}}},
        {"a pad with no overhang",
         {{"FOUNDATION", "gravel-pad"}},
         {{"FOUNDATION", "gravel-pad"}, {"PAD_OVERHANG", 0}},
         {{"Pad Overhang", "1'", "0'"}}},
        {"values of a foundation not in use, and an unknown one, change nothing",
         Json::object(),
         {{"FOUNDATION", "basement"}, {"BLOCK_SPACING", 8}, {"SLAB_THICKNESS", 10}},
         {}},
        {"a ramp added", Json::object(), ramp, {{"Ramp", "none", "48\" wide × 4' long on the south wall"}}},
        {"a ramp removed", ramp, Json::object(), {{"Ramp", "48\" wide × 4' long on the south wall", "none"}}},
        {"a ramp made narrower and moved",
         ramp,
         {{"RAMP", {{"wall", "east"}, {"width", 36}, {"length", 4}}}},
         {{"Ramp", "48\" wide × 4' long on the south wall", "36\" wide × 4' long on the east wall"}}},
        {"a ramp of bad sizes is the standard one; one that is no object is none",
         with(ramp, {{"RAMP", {{"width", -3}, {"length", "long"}}}}),
         with(ramp, {{"RAMP", nullptr}}),
         {{"Ramp", "48\" wide × 4' long on the south wall", "none"}}},
    };
    for (const Case& c : cases) {
        // The table shares one expectation, so the trace is what names the failing case.
        SCOPED_TRACE(c.name);
        // Calls parameterChanges directly, which does not merge by itself, so both records are
        // merged here first. Takeoff and cut list stay out of the result.
        EXPECT_EQ(rowsOf(parameterChanges(mergeConfig(c.a), mergeConfig(c.b))), c.rows);
    }
}

TEST(CompareSiteOptions, aSlidingDoorNamesTheSideItSlidesTo) {
    // Without a swing the door reads "single left", since any swing but "right" counts as left.
    const Json single = {
        {"wall", "south"}, {"type", "single"}, {"width", 42}, {"height", 72}, {"x_center_pct", 50}};
    // Differs from the hinged door only in type and slide, so the size and place texts stay equal
    // and the door kind alone decides.
    const Json sliding = with(single, {{"type", "sliding"}, {"slide", "left"}});
    struct Case {
        const char* name;
        Json a, b;
        std::string textA, textB; // nothing when the doors read alike
    };
    // In the last two cases the stored doors differ but their texts do not: "up" is not right and
    // so reads left, and the swing is not consulted once a door is sliding.
    const Case cases[] = {
        {"a hinged door made sliding", single, sliding, "42\" × 72\" single left at 50%",
         "42\" × 72\" sliding left at 50%"},
        {"the slide side changed", sliding, with(sliding, {{"slide", "right"}}),
         "42\" × 72\" sliding left at 50%", "42\" × 72\" sliding right at 50%"},
        {"any side but right slides left", sliding, with(sliding, {{"slide", "up"}}), "", ""},
        {"a hinged door's swing means nothing to a sliding one", sliding, with(sliding, {{"swing", "right"}}),
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither record names windows, so after merging they are the same on both sides and only
        // the doors can give a change.
        const std::vector<OpeningChange> changes =
            openingChanges(mergeConfig({{"DOORS", {c.a}}}), mergeConfig({{"DOORS", {c.b}}}));
        // An empty textA alone marks a case that expects no change; textB is not looked at then.
        if (c.textA.empty()) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        // An assertion and not an expectation, because the lines below index the first change.
        ASSERT_EQ(changes.size(), 1u);
        // Moved and resized both require equal features, and the door kind is one of them, so a
        // new kind or slide side is always "changed".
        EXPECT_EQ(changes[0].kind, OpeningChangeKind::changed);
        EXPECT_EQ(changes[0].a, c.textA);
        EXPECT_EQ(changes[0].b, c.textB);
    }
}

// The whole comparison of the gambrel barn template against the defaults: every new part shows,
// and a value one side lacks reads as missing in the rows the window and the text table show.
TEST(CompareSiteOptions, theGambrelBarnAgainstTheDefaultsShowsEveryNewPart) {
    const ShedConfig barn = mergeConfig(findTemplate("gambrel-barn")->defaults);
    // The defaults are side A, so the second value of each row below is the barn's.
    const std::vector<ComparisonSection> sections = comparisonSections(compareDesigns(DEFAULTS, barn));
    ASSERT_FALSE(sections.empty());
    // Sections without rows are dropped, so the first one is Parameters only when some parameter
    // differs; the row lookup below relies on it.
    ASSERT_EQ(sections[0].title, "Parameters");
    // Looks rows up by name, so the test does not depend on how many other parameters the template
    // changes.
    auto row = [&](const std::string& what) -> ComparisonRow {
        for (const ComparisonRow& r : sections[0].rows)
            if (r.what == what) return r;
        return {what, "(no row)", "(no row)"};
    };
    EXPECT_EQ(row("Roof"), (ComparisonRow{"Roof", "Gable", "Gambrel"}));
    // parameterChanges leaves the gambrel's side empty; the dash is put in by comparisonSections.
    EXPECT_EQ(row("Roof Pitch"), (ComparisonRow{"Roof Pitch", "5/12", "—"}));
    EXPECT_EQ(row("Lower Pitch"), (ComparisonRow{"Lower Pitch", "—", "20/12"}));
    EXPECT_EQ(row("Foundation"), (ComparisonRow{"Foundation", "Skids", "Skids on blocks"}));
    EXPECT_EQ(row("Block Spacing"), (ComparisonRow{"Block Spacing", "—", "4'"}));
    // "none" is the ramp's own text, so no dash appears here.
    EXPECT_EQ(row("Ramp"), (ComparisonRow{"Ramp", "none", "48\" wide × 4' long on the south wall"}));
    // Searched by title, since a section's position depends on which sections before it have rows.
    const auto openings = std::find_if(sections.begin(), sections.end(),
                                       [](const ComparisonSection& s) { return s.title == "Openings"; });
    ASSERT_NE(openings, sections.end());
    // The first row exists because empty sections are dropped, and it is a door because doors are
    // listed before windows. Width and door kind both differ, 36 to 42 and single to sliding, so
    // the change is neither moved nor resized.
    EXPECT_EQ(openings->rows[0], (ComparisonRow{"South door changed", "36\" × 72\" single left at 50%",
                                                "42\" × 72\" sliding left at 50%"}));
}

} // namespace
} // namespace tc
