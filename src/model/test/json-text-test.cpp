/*
 * Pins the text that numbers and JSON values are written as, mostly against what JavaScript gives
 * for the same input. The number tests cover two families: the js functions, which switch to
 * exponent form for very large values, and the plain ones, which write out every digit. The
 * toJsonText tests then check layout, number kinds and string escapes.
 */
#include "json-text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tc {
namespace {

// PlainNumberText uses this struct too, and there the text is the plain form, which differs from
// JavaScript's for very large and very small values.
struct NumberCase {
    double value;
    const char* text; // what JavaScript's String(value) gives
};

class JsNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsNumberText, matchesJavaScript) {
    EXPECT_EQ(jsNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsNumberText,
    ::testing::Values(NumberCase{10, "10"}, NumberCase{7.5, "7.5"},
                      NumberCase{0.1 + 0.2, "0.30000000000000004"}, NumberCase{1e20, "100000000000000000000"},
                      NumberCase{1e21, "1e+21"}, NumberCase{1.5e21, "1.5e+21"},
                      NumberCase{0.00001, "0.00001"}, NumberCase{1e-7, "1e-7"},
                      NumberCase{1.25e-7, "1.25e-7"}, NumberCase{0.000001, "0.000001"}, NumberCase{-0.0, "0"},
                      NumberCase{-7.25, "-7.25"}, NumberCase{123456789012, "123456789012"},
                      NumberCase{0.9583333333333334, "0.9583333333333334"}, NumberCase{5e-324, "5e-324"},
                      NumberCase{1.7976931348623157e308, "1.7976931348623157e+308"},
                      NumberCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                      NumberCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// 9.96 checks that a carry can add a digit, and -1.25, an exact tie, that negative values round
// away from zero as well.
TEST(JsToFixed, roundsHalvesAwayFromZeroLikeJavaScript) {
    EXPECT_EQ(jsToFixed(3.048, 2), "3.05");
    EXPECT_EQ(jsToFixed(0.125, 2), "0.13"); // exact tie: printf would give 0.12
    EXPECT_EQ(jsToFixed(1.005, 2), "1.00"); // 1.005 is stored just below the tie
    EXPECT_EQ(jsToFixed(2.5, 0), "3");
    EXPECT_EQ(jsToFixed(9.96, 1), "10.0");
    EXPECT_EQ(jsToFixed(-1.25, 1), "-1.3");
    EXPECT_EQ(jsToFixed(14.864479999999999, 1), "14.9");
    EXPECT_EQ(jsToFixed(160, 0), "160");
}

TEST(PlainNumberText, neverUsesExponentForm) {
    const NumberCase cases[] = {
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {-2.5e22, "-25000000000000000000000"},
        {7.5, "7.5"},
        {-0.0, "0"},
        {0.30000000000000004, "0.30000000000000004"},
        {1e-7, "0.0000001"},
        {123.456, "123.456"},
    };
    // The expected text is added to the failure message to show which row broke.
    for (const NumberCase& c : cases) EXPECT_EQ(plainNumberText(c.value), c.text) << c.text;
    EXPECT_EQ(plainFixedText(1e21, 2), "1000000000000000000000.00");
    EXPECT_EQ(plainFixedText(-0x1p70, 0), "-1180591620717411303424"); // 2^70, exact in binary
    EXPECT_EQ(plainFixedText(0.125, 2), "0.13");
    EXPECT_EQ(jsToFixed(1e21, 2), "1e+21"); // JavaScript's own toFixed switches to exponent form
}

TEST(ToJsonText, writesCompactAndIndentedLikeStringify) {
    Json record = Json::parse(
        R"({"WIDTH":10,"WALL_HEIGHT":7.5,"DOORS":[{"wall":"south"}],"WINDOWS":[],"D":{},"T":true,"N":null})");
    EXPECT_EQ(
        toJsonText(record),
        R"({"WIDTH":10,"WALL_HEIGHT":7.5,"DOORS":[{"wall":"south"}],"WINDOWS":[],"D":{},"T":true,"N":null})");
    // Empty containers stay closed up as [] even when indenting is on.
    EXPECT_EQ(toJsonText(Json::parse(R"({"a":[1,{"b":2}],"c":[]})"), 2),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": 2\n    }\n  ],\n  \"c\": []\n}");
}

TEST(ToJsonText, numbersFromEveryJsonNumberKind) {
    // The largest 64-bit unsigned integer has no exact double. It rounds to 2^64, whose shortest
    // JavaScript form is 18446744073709552000, so that text is expected in place of the exact
    // digits. NaN has no JSON form and becomes null.
    Json values = Json::array({10.0, 10, -3, 18446744073709551615ull, 1e-5, std::nan("")});
    EXPECT_EQ(toJsonText(values), "[10,10,-3,18446744073709552000,0.00001,null]");
}

// The slash and the non-ASCII letters must pass through unescaped; only the quote, the backslash
// and control characters change.
TEST(ToJsonText, escapesStringsAsStringifyDoes) {
    Json s = std::string("q\"b\\s/\n\t\x01 é ×");
    EXPECT_EQ(toJsonText(s), "\"q\\\"b\\\\s/\\n\\t\\u0001 é ×\"");
}

} // namespace
} // namespace tc
