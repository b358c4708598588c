/*
 * Checks the wording of the build plan's notes and phase steps once a design's numbers are filled
 * in. A design passes through readPlanValues, which applies fallbacks and derives the counts, and
 * the result then replaces the placeholders in the text tables. Expectations pick a text by its
 * index in its table, so inserting or moving a line there shifts them. Some tests merge their
 * design over the defaults, while others pass a bare object to reach the fallbacks themselves; the
 * two give different numbers.
 */
#include "build-steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tc {
namespace {

// The worked example: 10 by 16, 16" studs, 24" rafters, pitch 5, 7.5-foot walls.
const ShedConfig EXAMPLE = mergeConfig({{"WIDTH", 10},
                                        {"DEPTH", 16},
                                        {"WALL_HEIGHT", 7.5},
                                        {"ROOF_PITCH", 5},
                                        {"STUD_SPACING", 16},
                                        {"RAFTER_SPACING", 24}});

// Returns the texts in table order, one for each entry, so an index into the result is an index
// into the table.
std::vector<std::string> filled(const std::vector<std::string_view>& texts, const ShedConfig& design) {
    return filledTexts(texts, readPlanValues(design));
}

// The phase counts from zero, while its title counts from one: phaseSteps(5, ...) gives the steps
// of Phase 6.
std::vector<std::string> phaseSteps(std::size_t phase, const ShedConfig& design) {
    return filledTexts(BUILD_PHASES[phase].steps, readPlanValues(design));
}

TEST(BuildSteps, TheWorkedExamplePrintsItsCountsAndRafterFigures) {
    struct Case {
        std::vector<std::string> texts;
        std::size_t line;
        std::string want;
    };
    // Counts are the spaces along a side plus one. The 16-foot side is 192", so 192 / 16 + 1 = 13
    // joists and 192 / 24 + 1 = 9 rafter pairs; the 10-foot side has 7.5 spaces, taken as 8, so 9
    // studs. The rafter runs half the width, 5.0', rises 5 × 5/12 = 2.08', printed 2.1', and is
    // √(5² + 2.08²) = 5.4' long.
    const Case cases[] = {
        {filled(FLOOR_FRAMING_NOTES, EXAMPLE), 0,
         "• 3x pressure-treated 4x6 skids — runs full 16' length, set on level gravel pads"},
        {filled(FLOOR_FRAMING_NOTES, EXAMPLE), 1,
         "• 13x 2x6 floor joists — perpendicular to skids, 16\" O.C."},
        {filled(WALL_FRAMING_NOTES, EXAMPLE), 2, "• Studs: 2x4 @ 16\" O.C., 85.5\" precut length (typ)"},
        {filled(WALL_FRAMING_NOTES, EXAMPLE), 3, "• Front/Back walls: ~9 studs each (before opening cuts)"},
        {filled(WALL_FRAMING_NOTES, EXAMPLE), 4, "• Left/Right walls: ~13 studs each"},
        {filled(WALL_FRAMING_NOTES, EXAMPLE), 8,
         "• Cripples: short studs above headers and below window sills @ 16\" O.C."},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 0, "• Roof type: Gable"},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 1, "• Roof pitch: 5/12 (22.6°)"},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 2, "• Rafter spacing: 24\" O.C."},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 3, "• ~9 rafter pairs needed (each pair = 2x rafters)"},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 4,
         "• Rafter run: 5.0'  rise: 2.1'  length: 5.4' (theoretical)"},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 6,
         "• Ridge board: 2x6 (matches rafter depth) running full 16' length"},
        {filled(ROOF_FRAMING_NOTES, EXAMPLE), 8, "• Eave overhang: 1'  Rake overhang: 0.5'"},
        {phaseSteps(0, EXAMPLE), 1, "Set 3 pressure-treated 4x6 skids on level gravel pads."},
        {phaseSteps(0, EXAMPLE), 3, "Skids run the full 16' length (long axis of the shed)."},
        {phaseSteps(1, EXAMPLE), 0, "Build the floor box: 2x rim joists + 13 floor joists @ 16\" O.C."},
        {phaseSteps(2, EXAMPLE), 0, "Cut all studs to 86\" precut length (accounts for plates)."},
        {phaseSteps(5, EXAMPLE), 0, "Cut 9 rafter pairs at 5/12 pitch with bird's-mouth seats."},
        {phaseSteps(5, EXAMPLE), 2, "Fill in remaining rafters @ 24\" O.C."},
    };
    for (const Case& c : cases) {
        // Ends the test when a table has become too short, before the index below reads past its
        // end.
        ASSERT_LT(c.line, c.texts.size()) << c.want;
        EXPECT_EQ(c.texts[c.line], c.want);
    }
}

TEST(BuildSteps, CountsFollowTheirOwnDimensionAndSpacing) {
    struct Case {
        const char* name;
        Json changes;
        std::string skids, joists, studsFB, pairs;
    };
    // Merged defaults are 10 by 16 feet with both spacings 16". A width of 9 feet is 108", or 6.75
    // spaces, taken as 7 and so 8 studs. At 12" spacing the depth gives 192 / 12 + 1 = 17 joists.
    // Fallbacks are 16" for studs but 24" for rafters, so zeroing both yields 13 joists and 9
    // pairs, where the defaults yield 13 pairs.
    const Case cases[] = {
        {"a 4-foot-wide shed still stands on 2 skids", {{"WIDTH", 4}}, "2", "13", "4", "13"},
        {"9 feet wide needs 3 skids", {{"WIDTH", 9}}, "3", "13", "8", "13"},
        // Joists follow the stud spacing, rafter pairs the rafter spacing.
        {"12\" studs, 24\" rafters", {{"STUD_SPACING", 12}, {"RAFTER_SPACING", 24}}, "3", "17", "11", "9"},
        {"a spacing of 0 takes the fallback",
         {{"STUD_SPACING", 0}, {"RAFTER_SPACING", 0}},
         "3",
         "13",
         "9",
         "9"},
        {"a spacing below an inch takes the fallback", {{"STUD_SPACING", 0.5}}, "3", "13", "9", "13"},
    };
    for (const Case& c : cases) {
        const PlanValues v = readPlanValues(mergeConfig(c.changes));
        EXPECT_EQ(fillPlaceholders("{skids}", v), c.skids) << c.name;
        // Joists and side-wall studs both follow the depth and the stud spacing, so one expected
        // number serves for the two.
        EXPECT_EQ(fillPlaceholders("{joists} {studsLR}", v), c.joists + " " + c.joists) << c.name;
        EXPECT_EQ(fillPlaceholders("{studsFB}", v), c.studsFB) << c.name;
        EXPECT_EQ(fillPlaceholders("{pairs}", v), c.pairs) << c.name;
    }
}

TEST(BuildSteps, OverhangsOfZeroPrintAsZeroAndMissingOnesTakeTheirFallbacks) {
    struct Case {
        const char* name;
        Json changes;
        std::string line;
    };
    const Case cases[] = {
        {"zero eave", {{"OVERHANG_EAVE", 0}}, "• Eave overhang: 0'  Rake overhang: 0.5'"},
        {"both given",
         {{"OVERHANG_EAVE", 1.25}, {"OVERHANG_RAKE", 0.75}},
         "• Eave overhang: 1.25'  Rake overhang: 0.75'"},
        {"text counts as missing", {{"OVERHANG_EAVE", "2"}}, "• Eave overhang: 1'  Rake overhang: 0.5'"},
    };
    for (const Case& c : cases) {
        // Entry 8 of the roof notes is the overhang line.
        EXPECT_EQ(filled(ROOF_FRAMING_NOTES, mergeConfig(c.changes))[8], c.line) << c.name;
    }
    // Without the merge no default fills the gap, so the overhangs printed here are the fallbacks
    // of readPlanValues.
    ShedConfig bare = ShedConfig::object(); // no overhang keys at all
    EXPECT_EQ(filled(ROOF_FRAMING_NOTES, bare)[8], "• Eave overhang: 1'  Rake overhang: 0.5'");
}

TEST(BuildSteps, ASingleSlopeRoofKeepsEveryTextAndOnlyNamesItsType) {
    const ShedConfig leanTo = mergeConfig(findTemplate("lean-to")->defaults);
    const auto notes = filled(ROOF_FRAMING_NOTES, leanTo);
    // The same design with nothing but the roof type changed, so a difference in a text can come
    // from the type alone.
    const auto gableNotes = filled(ROOF_FRAMING_NOTES, mergeConfig(leanTo, {{"ROOF_TYPE", "gable"}}));
    ASSERT_EQ(notes.size(), gableNotes.size());
    EXPECT_EQ(notes[0], "• Roof type: Shed");
    for (std::size_t i = 1; i < notes.size(); ++i) EXPECT_EQ(notes[i], gableNotes[i]) << i;
    // The rafter run is still half the width: 6 feet wide, pitch 4.
    EXPECT_EQ(notes[4], "• Rafter run: 3.0'  rise: 1.0'  length: 3.2' (theoretical)");
}

TEST(BuildSteps, PrecutAndNumbersArePrintedPlain) {
    struct Case {
        double wallHeight;
        std::string precut, whole;
    };
    // The precut length is the wall height in inches less 4.5 for the plates: 7.5 × 12 - 4.5 =
    // 85.5. The whole-inch form rounds halves up, so 85.5 prints 86 and 70.5 prints 71.
    const Case cases[] = {{7.5, "85.5", "86"},
                          {8, "91.5", "92"},
                          {7, "79.5", "80"},
                          {10, "115.5", "116"},
                          {6.25, "70.5", "71"}};
    for (const Case& c : cases) {
        const PlanValues v = readPlanValues(mergeConfig({{"WALL_HEIGHT", c.wallHeight}}));
        EXPECT_EQ(fillPlaceholders("{precut}", v), c.precut) << c.wallHeight;
        EXPECT_EQ(fillPlaceholders("{precutWhole}", v), c.whole) << c.wallHeight;
    }
    // Numbers keep a needed fraction but gain no trailing zeros, and thousands get no separator.
    EXPECT_EQ(fillPlaceholders("{W}x{D}", readPlanValues(mergeConfig({{"WIDTH", 12.5}, {"DEPTH", 1000}}))),
              "12.5x1000");
}

TEST(BuildSteps, UnknownBracesStayAndEveryTableIsFilledCompletely) {
    const PlanValues v = readPlanValues(EXAMPLE);
    // A name that is not known stays with its braces, and so does a brace that is not closed.
    EXPECT_EQ(fillPlaceholders("{nope} {W} {", v), "{nope} 10 {");
    // The inner {W} is replaced and the outer braces stay as plain text.
    EXPECT_EQ(fillPlaceholders("{{W}}", v), "{10}");
    // Points at the tables instead of copying them, so the notes and the phase steps can go
    // through one loop. A new table of notes has to be added here to be checked.
    std::vector<const std::vector<std::string_view>*> tables = {&FLOOR_FRAMING_NOTES, &WALL_FRAMING_NOTES,
                                                                &ROOF_FRAMING_NOTES,  &CORNER_DETAIL_NOTES,
                                                                &EAVE_DETAIL_NOTES,   &RIDGE_DETAIL_NOTES};
    for (const BuildPhase& phase : BUILD_PHASES) tables.push_back(&phase.steps);
    for (const auto* table : tables)
        for (const std::string& text : filledTexts(*table, v)) {
            // Unknown placeholders stay as they are, so a misspelt one in a table shows up as a
            // brace left in the text.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            EXPECT_EQ(text.find('}'), std::string::npos) << text;
        }
}

TEST(BuildPhases, NinePhasesWithTheirTitlesImagesAndStepCounts) {
    struct Want {
        const char* title;
        const char* image;
        std::size_t steps;
    };
    // The order is that of the plan's pages, where phase i fills page 8 + i.
    const Want want[] = {
        {"Phase 1 — Foundation & Skids", "floorIso", 4},
        {"Phase 2 — Floor Framing", "floorTop", 4},
        {"Phase 3 — Wall Framing (build flat)", "wallsIso", 4},
        {"Phase 4 — Wall Raise & Tie-In", "corner", 5},
        {"Phase 5 — Wall Sheathing", "wallsTop", 4},
        {"Phase 6 — Roof Framing", "roofIso", 5},
        {"Phase 7 — Eave & Ridge Connections", "eave", 4},
        {"Phase 8 — Roof Sheathing & Roofing", "roofTop", 5},
        {"Phase 9 — Doors, Windows, Siding & Trim", "iso", 5},
    };
    // Both lists are read by the same index below, so their lengths have to agree first.
    ASSERT_EQ(std::size(want), BUILD_PHASES.size());
    for (std::size_t i = 0; i < BUILD_PHASES.size(); ++i) {
        EXPECT_EQ(BUILD_PHASES[i].title, want[i].title);
        EXPECT_EQ(BUILD_PHASES[i].imageKey, want[i].image) << want[i].title;
        EXPECT_EQ(BUILD_PHASES[i].steps.size(), want[i].steps) << want[i].title;
        for (std::string_view step : BUILD_PHASES[i].steps)
            EXPECT_FALSE(step.starts_with("•")) << "the page adds the bullet: " << step;
    }
    // The one step spelled out in full here is also the one that wraps on its page, where the
    // build plan test expects "Stagger seams." alone on the second line.
    EXPECT_EQ(BUILD_PHASES[1].steps[3],
              "3/4\" T&G plywood subfloor — glue with construction adhesive and screw "
              "every 6\" on edges, 12\" in field. Stagger seams.");
}

// These designs are not merged with the defaults. The fallbacks differ from those in places: a
// wall height of 8 against the default 7.5, and a rafter spacing of 24 against 16.
TEST(PlanValues, FallbacksApplyToMissingZeroAndOutOfBudgetValues) {
    struct Case {
        const char* name;
        ShedConfig design;
        double width, depth, height, pitch, stud, rafter;
        std::string roofType, name_;
    };
    // Zero, a wrong type and a number beyond the budget are all replaced. A missing or non-text
    // name is built from the dimensions, and there a width of 1e9 is printed as given although the
    // width value itself falls back to 10. A given name is kept as it is, punctuation included.
    const Case cases[] = {
        {"nothing given", ShedConfig::object(), 10, 16, 8, 5, 16, 24, "gable", "10x16 Shed"},
        {"zeros",
         {{"WIDTH", 0}, {"DEPTH", 0}, {"WALL_HEIGHT", 0}, {"ROOF_PITCH", 0}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "10x16 Shed"},
        {"wrong types",
         {{"WIDTH", "12"}, {"ROOF_TYPE", 3}, {"NAME", 7}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "10x16 Shed"},
        {"beyond the design budget",
         {{"WIDTH", 1e9}, {"ROOF_PITCH", 1e6}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "1000000000x16 Shed"},
        {"given",
         {{"WIDTH", 12.5},
          {"DEPTH", 20},
          {"WALL_HEIGHT", 9},
          {"ROOF_PITCH", 8},
          {"STUD_SPACING", 24},
          {"RAFTER_SPACING", 16},
          {"ROOF_TYPE", "shed"},
          {"NAME", "Ben's Shed #2"}},
         12.5,
         20,
         9,
         8,
         24,
         16,
         "shed",
         "Ben's Shed #2"},
    };
    for (const Case& c : cases) {
        const PlanValues v = readPlanValues(c.design);
        // Exact comparison holds for these doubles, since the values are either passed through
        // unchanged or replaced by a whole number.
        EXPECT_EQ(v.width, c.width) << c.name;
        EXPECT_EQ(v.depth, c.depth) << c.name;
        EXPECT_EQ(v.wallHeight, c.height) << c.name;
        EXPECT_EQ(v.pitch, c.pitch) << c.name;
        EXPECT_EQ(v.studSpacing, c.stud) << c.name;
        EXPECT_EQ(v.rafterSpacing, c.rafter) << c.name;
        EXPECT_EQ(v.roofType, c.roofType) << c.name;
        EXPECT_EQ(v.name, c.name_) << c.name;
    }
}

} // namespace
} // namespace tc
