/*
 * Pins the exact text of the labels, overlay, summary rows and editable values under each unit
 * system. A table drives the single-value labels, one test per row, while the plain tests cover
 * the functions that read a whole design. Expected strings are compared character by character, so
 * a change in rounding, a unit mark or a fallback shows up here.
 */
#include "units.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// One row of the label table: the three arguments of the call and the text it must return.
struct FormatCase {
    const char* key;
    double value;
    const char* units;
    const char* text;
};

class FormatVal : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatVal, writesTheValueLabel) {
    const auto& c = GetParam();
    // The left side is a std::string, so this compares contents, not pointers.
    EXPECT_EQ(_formatVal(c.key, c.value, c.units), c.text);
}

// The ordinary rows take each branch once. 0.25 ft is exactly 3 inches and prints without a
// decimal, 0.3 ft gives 3.6, and "yards" falls through to feet. Pitch, spacing and ridge position
// ignore the unit system. In the extreme rows, 1e-7 ft is 0.0000012 inches, not a whole number, so
// it is cut to one decimal as "0.0".
INSTANTIATE_TEST_SUITE_P(Table, FormatVal,
                         ::testing::Values(FormatCase{"WALL_HEIGHT", 7.5, "in", "90\""},
                                           FormatCase{"OVERHANG_EAVE", 0.25, "in", "3\""},
                                           FormatCase{"OVERHANG_RAKE", 0.3, "in", "3.6\""},
                                           FormatCase{"WALL_HEIGHT", 7.5, "m", "2.29m"},
                                           FormatCase{"WIDTH", 10, "ft", "10'"},
                                           FormatCase{"WIDTH", 10, "yards", "10'"},
                                           FormatCase{"ROOF_PITCH", 5, "m", "5/12"},
                                           FormatCase{"STUD_SPACING", 16, "in", "16"},
                                           FormatCase{"RIDGE_POSITION", 0.35, "ft", "0.35"},
                                           // Plain digits, never exponent form.
                                           FormatCase{"WIDTH", 1e-7, "ft", "0.0000001'"},
                                           FormatCase{"WIDTH", 1e21, "ft", "1000000000000000000000'"},
                                           FormatCase{"DEPTH", 1e21, "in", "12000000000000000000000\""},
                                           FormatCase{"DEPTH", 1e-7, "in", "0.0\""},
                                           FormatCase{"WALL_HEIGHT", 1e21, "m", "304800000000000000000.00m"},
                                           FormatCase{"ROOF_PITCH", 1e21, "ft", "1000000000000000000000/12"},
                                           FormatCase{"RIDGE_POSITION", 1e-7, "ft", "0.0000001"}));

TEST(DimensionOverlay, followsTheUnitSystem) {
    EXPECT_EQ(dimensionOverlayText(DEFAULTS, "ft"), "10' × 16'");
    EXPECT_EQ(dimensionOverlayText(DEFAULTS, "in"), "120\" × 192\"");
    // 10 × 0.3048 = 3.048 and 16 × 0.3048 = 4.8768, each rounded to two decimals.
    EXPECT_EQ(dimensionOverlayText(DEFAULTS, "m"), "3.05m × 4.88m");
    EXPECT_EQ(dimensionOverlayText(DEFAULTS, "furlong"), "10' × 16'");
    // A zero width and a depth that is text both count as unset, so the 10 and 16 fallbacks
    // appear.
    EXPECT_EQ(dimensionOverlayText({{"WIDTH", 0}, {"DEPTH", "x"}}, "ft"), "10' × 16'");
}

TEST(DimensionOverlay, writesTinyAndHugeSizesInPlainDigits) {
    const ShedConfig extreme = {{"WIDTH", 1e-7}, {"DEPTH", 1e21}};
    EXPECT_EQ(dimensionOverlayText(extreme, "ft"), "0.0000001' × 1000000000000000000000'");
    // The overlay does not round inches to one decimal as the slider label does, so the tiny width
    // keeps its digits here.
    EXPECT_EQ(dimensionOverlayText(extreme, "in"), "0.0000012\" × 12000000000000000000000\"");
    EXPECT_EQ(dimensionOverlayText(extreme, "m"), "0.00m × 304800000000000000000.00m");
    // A depth of 1 makes the area equal the width, which puts 1e21 itself through the area text.
    UnitRows rows = specsUnitRows({{"WIDTH", 1e21}, {"DEPTH", 1}, {"STUD_SPACING", 1e21}}, "ft");
    EXPECT_EQ(rows.areaValue, "1000000000000000000000 ft²");
    EXPECT_EQ(rows.studSpacingValue, "1000000000000000000000\" O.C.");
    EXPECT_EQ(editableValueText("WIDTH", 1e21), "1000000000000000000000ft");
    EXPECT_EQ(editableValueText("OVERHANG_EAVE", 1e-7), "0.0000001ft");
}

TEST(SpecsUnitRows, metricShowsAreaAndMillimetres) {
    UnitRows m = specsUnitRows(DEFAULTS, "m");
    EXPECT_EQ(m.areaLabel, "Area");
    // 160 × 0.092903 = 14.86, shown with one decimal.
    EXPECT_EQ(m.areaValue, "14.9 m²");
    EXPECT_EQ(m.studSpacingValue, "406 mm O.C.");
    // Feet and inches share the same summary rows; only "m" changes them.
    for (const char* units : {"ft", "in"}) {
        UnitRows r = specsUnitRows(DEFAULTS, units);
        EXPECT_EQ(r.areaLabel, "Square Footage");
        EXPECT_EQ(r.areaValue, "160 ft²");
        EXPECT_EQ(r.studSpacingValue, "16\" O.C.");
    }
}

TEST(EditableValueText, usesTheSliderUnitInEveryUnitSystem) {
    EXPECT_EQ(editableValueText("WIDTH", 10), "10ft");
    EXPECT_EQ(editableValueText("ROOF_PITCH", 5), "5/12");
    EXPECT_EQ(editableValueText("OVERHANG_RAKE", 0.5), "0.5ft");
}

} // namespace
} // namespace tc
