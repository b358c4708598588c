/*
 * Checks the summary rows that specsRows makes from a shed config and a unit system, and the test
 * SpecsRefresh applies before they are drawn again. Most cases change a few keys of the default
 * design, flatten the rows to label and text with readRows, and look at fixed row numbers, so a
 * row added or moved shifts what they read. Swatches, slider keys and colour targets are lost in
 * that flattening and are read from the rows themselves. SpecsRefresh keeps state between calls,
 * so the order of the calls in its first test matters.
 */
#include "fakes.h"
#include "specs-summary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tc {
namespace {

// Joins the parts of each row through valueText, so a test compares the whole text a reader would
// see.
std::vector<std::pair<std::string, std::string>> readRows(const ShedConfig& config, std::string_view units) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const SpecsRow& row : specsRows(config, units)) out.emplace_back(row.label, row.valueText());
    return out;
}

TEST(SpecsSummary, defaultDesignRows) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(readRows(DEFAULTS, "ft"), (Rows{
                                            {"Dimensions", "10ft × 16ft × 7.5ft"},
                                            {"Square Footage", "160 ft²"},
                                            {"Roof", "Gable · 5/12"},
                                            {"Overhangs", "eave 1ft · rake 0.5ft"},
                                            {"Stud Spacing", "16\" O.C."},
                                            {"Siding", "T1-11"},
                                            {"Siding Color", "Accessible Beige (SW 7036)"},
                                            {"Shingle Color", "Charcoal"},
                                            {"Trim Color", "Pure White (SW 7005)"},
                                        }));
}

TEST(SpecsSummary, unitSystemChangesOnlyAreaAndStudSpacing) {
    auto metric = readRows(DEFAULTS, "m");
    EXPECT_EQ(metric[0].second, "10ft × 16ft × 7.5ft");
    EXPECT_EQ(metric[1], (std::pair<std::string, std::string>{"Area", "14.9 m²"}));
    EXPECT_EQ(metric[4].second, "406 mm O.C.");
    // Inches and feet give the same rows, so only "m" switches the texts.
    EXPECT_EQ(readRows(DEFAULTS, "in"), readRows(DEFAULTS, "ft"));
}

TEST(SpecsSummary, editableBoxesOpenTheirKeysSliders) {
    std::vector<SpecsRow> rows = specsRows(DEFAULTS, "ft");
    std::vector<std::string_view> keys;
    for (const SpecsRow& row : rows)
        for (const SpecsPart& part : row.parts)
            if (part.editable()) keys.push_back(part.key);
    // The keys come in row order, then part order: three from the dimensions, one from the roof,
    // two from the overhangs.
    EXPECT_EQ(keys, (std::vector<std::string_view>{"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_PITCH",
                                                   "OVERHANG_EAVE", "OVERHANG_RAKE"}));
    EXPECT_EQ(rows[6].colorTarget, ColorTarget::Siding);
    EXPECT_EQ(rows[6].swatch, "#c4b59c");
    EXPECT_EQ(rows[0].colorTarget, std::nullopt);
}

TEST(SpecsSummary, editableValueFallbacks) {
    // One value of the wrong type, one zero, and the other keys missing, so each fallback is
    // reached without the defaults filling in.
    ShedConfig config = {{"WIDTH", "wide"}, {"DEPTH", 0}};
    EXPECT_EQ(editablePart(config, "WIDTH"), (SpecsPart{"4ft", "WIDTH"})); // wrong type: the minimum
    EXPECT_EQ(editablePart(config, "DEPTH"), (SpecsPart{"0ft", "DEPTH"})); // 0 is a value
    // A missing key does not take the default design's pitch of 5, which would read 5/12.
    EXPECT_EQ(editablePart(config, "ROOF_PITCH"), (SpecsPart{"2/12", "ROOF_PITCH"}));
    EXPECT_EQ(editablePart(config, "RAFTER_SPACING"), (SpecsPart{"—", ""})); // no slider: plain
    // A config that is no record at all reads like one whose value is unusable, instead of
    // throwing.
    EXPECT_EQ(editablePart(Json("not a record"), "WIDTH").text, "4ft");
}

TEST(SpecsSummary, roofAndSidingTexts) {
    struct Case {
        Json roofType, siding;
        const char *roof, *sidingName;
    };
    // A roof type that is null, empty or a number reads as Gable. A siding that is a number or
    // empty falls back to T1-11, while an unknown name such as "stone" is shown as it is stored.
    const Case cases[] = {
        {"shed", "t1-11", "Shed · 5/12", "T1-11 Wood"},
        {"gable", "lp_smartside", "Gable · 5/12", "LP SmartSide"},
        {nullptr, "cedar", "Gable · 5/12", "Cedar"},
        {"", "Metal", "Gable · 5/12", "Metal"}, // looked up exactly: shown as stored
        {7, "stone", "Gable · 5/12", "stone"},
        {"gable", 42, "Gable · 5/12", "T1-11"},
        {"gable", "", "Gable · 5/12", "T1-11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sidingName);
        ShedConfig config = DEFAULTS;
        config["ROOF_TYPE"] = c.roofType;
        config["SIDING"] = c.siding;
        // The rest of the default design stays in place, which keeps the roof at row 2 and the
        // siding at row 5.
        auto rows = readRows(config, "ft");
        EXPECT_EQ(rows[2].second, c.roof);
        EXPECT_EQ(rows[5].second, c.sidingName);
    }
}

TEST(SpecsSummary, colourLabels) {
    struct Case {
        const char* key;
        Json stored;
        const char *label, *swatch;
    };
    // A colour is named from its own row's presets: #2a2a2a has a name as trim but is Custom as
    // siding. The swatch keeps the stored spelling, capitals included. Malformed here means no
    // hash sign, five digits instead of six, a number instead of text, or letters that are not hex
    // digits.
    const Case cases[] = {
        {"TRIM_COLOR", "#2a2a2a", "Black Magic (SW 6991)", "#2a2a2a"},
        {"SIDING_COLOR", "#2a2a2a", "Custom", "#2a2a2a"},
        {"SIDING_COLOR", "#C4BDAF", "Agreeable Gray (SW 7029)", "#C4BDAF"},
        {"SHINGLE_COLOR", "#5A4838", "Weathered Wood", "#5A4838"},
        {"SHINGLE_COLOR", "#123456", "Custom", "#123456"},
        // Malformed colours from a link show the default colour.
        {"TRIM_COLOR", "white", "Pure White (SW 7005)", "#f5f5f0"},
        {"SIDING_COLOR", "#c4b59", "Accessible Beige (SW 7036)", "#c4b59c"},
        {"SHINGLE_COLOR", 0x2a2a2a, "Charcoal", "#2a2a2a"},
        {"SIDING_COLOR", "#gggggg", "Accessible Beige (SW 7036)", "#c4b59c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored.dump());
        ShedConfig config = DEFAULTS;
        config[c.key] = c.stored;
        std::vector<SpecsRow> rows = specsRows(config, "ft");
        // The row is found by its config key, so one loop serves three different rows. Rows
        // without a colour target are passed over before the target is dereferenced.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const SpecsRow& r) {
            return r.colorTarget && colorTargetInfo(*r.colorTarget).configKey == c.key;
        });
        // Ends the test here when no row matches, because the next lines dereference the iterator.
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->valueText(), c.label);
        EXPECT_EQ(row->swatch, c.swatch);
    }
}

TEST(SpecsSummary, choosingAPresetThroughTheControllerRelabelsItsRow) {
    test::FakeView view;
    test::FakeTimers timers;
    MemoryKeyValueStore store;
    AppController app{view, timers, store};
    app.start();
    // The label expected below belongs to the preset at index 8, so reordering the trim presets
    // breaks this test.
    applyColour(app, ColorTarget::Trim, std::string(TRIM_PRESETS[8].colour));
    applyColour(app, ColorTarget::Siding, "#2a2a2a");
    auto rows = readRows(app.currentConfig(), "ft");
    EXPECT_EQ(rows[8].second, "Black Magic (SW 6991)");
    EXPECT_EQ(rows[6].second, "Custom");
}

// A true answer counts as a drawing: the same design and units asked again give false.
TEST(SpecsRefresh, redrawsOnlyOnChangeAndNeverUnderAnOpenSlider) {
    SpecsRefresh refresh;
    ShedConfig config = DEFAULTS;
    EXPECT_TRUE(refresh.due(config, "ft", false)); // the first drawing
    EXPECT_FALSE(refresh.due(config, "ft", false));

    config["WIDTH"] = 12;
    // A false answer under an open slider does not mark the new width as drawn, so the change is
    // still pending when the slider closes.
    EXPECT_FALSE(refresh.due(config, "ft", true)); // frozen during the drag
    EXPECT_FALSE(refresh.due(config, "ft", true));
    EXPECT_TRUE(refresh.due(config, "ft", false)); // catches up once it closes
    EXPECT_FALSE(refresh.due(config, "ft", false));

    // The units count as an input too, so switching them is due although the design is the same.
    EXPECT_TRUE(refresh.due(config, "m", false));
    config["NAME"] = Json::array({1, 2}); // any type of name is compared, not read
    EXPECT_TRUE(refresh.due(config, "m", false));
    // Doors, windows and keys the summary does not show change nothing.
    config["DOORS"] = Json::array();
    config["RAFTER_SIZE"] = "2x8";
    EXPECT_FALSE(refresh.due(config, "m", false));
}

// The text is compared whole, which fixes the order of the inputs and the spelling of the numbers.
// A key the design lacks stands as null instead of being left out, so the places do not shift.
TEST(SpecsRefresh, signatureListsTheNineteenInputsAndTheUnits) {
    EXPECT_EQ(
        specsSignature(DEFAULTS, "ft"),
        R"([10,16,7.5,5,1,0.5,0.5,16,null,"T1-11","gable",null,null,null,null,null,null,null,null,"ft"])");
    // A config that is not a record gives nineteen nulls and the units.
    EXPECT_EQ(
        specsSignature(Json(3), "m"),
        R"([null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,"m"])");
}

TEST(SpecsSummary, gambrelFoundationAndRampRows) {
    using Row = std::pair<std::string, std::string>;
    struct Case {
        const char* name;
        Json patch;
        std::vector<Row> shown; // the roof row and any rows after the siding's
    };
    // Missing gambrel keys show 20/12, 6/12 and 0.5, and a break of 3 is shown as 0.8. Skids, even
    // when named, and a ramp of false add no row. The ramp's width reads in inches and its length
    // in feet.
    const Case cases[] = {
        {"gambrel as framed when its keys are missing",
         {{"ROOF_TYPE", "gambrel"}},
         {{"Roof", "Gambrel · 20/12 lower · 6/12 upper · break 0.5"}}},
        {"a break beyond the roof is shown clamped",
         {{"ROOF_TYPE", "gambrel"}, {"LOWER_PITCH", 18}, {"GAMBREL_BREAK", 3}},
         {{"Roof", "Gambrel · 18/12 lower · 6/12 upper · break 0.8"}}},
        {"blocks and a ramp",
         {{"FOUNDATION", "blocks"}, {"RAMP", {{"wall", "east"}, {"width", 36}, {"length", 3.5}}}},
         {{"Roof", "Gable · 5/12"}, {"Foundation", "Skids on blocks"}, {"Ramp", "36\" × 3.5ft, east"}}},
        {"skids named and a ramp of nothing",
         {{"FOUNDATION", "skids"}, {"RAMP", false}},
         {{"Roof", "Gable · 5/12"}}},
        {"a slab", {{"FOUNDATION", "slab"}}, {{"Roof", "Gable · 5/12"}, {"Foundation", "Concrete slab"}}},
    };
    for (const Case& c : cases) {
        ShedConfig config = mergeConfig(c.patch);
        auto rows = readRows(config, "ft");
        std::vector<Row> shown = {rows[2]};
        // The default design fills rows 0 to 8, so whatever stands from 9 on was added by the
        // patch.
        for (std::size_t i = 9; i < rows.size(); ++i) shown.push_back(rows[i]);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    // The gambrel's numbers open their own sliders.
    std::vector<std::string_view> keys;
    const std::vector<SpecsRow> gambrel = specsRows(mergeConfig({{"ROOF_TYPE", "gambrel"}}), "ft");
    for (const SpecsPart& part : gambrel[2].parts)
        if (part.editable()) keys.push_back(part.key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"LOWER_PITCH", "UPPER_PITCH", "GAMBREL_BREAK"}));
}

} // namespace
} // namespace tc
