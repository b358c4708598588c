/*
 * Pins the exact names given to exported files: each table pairs a design with the name expected
 * of it, and a failing case prints the design itself.
 */
#include "export-file-names.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The name is lowercased and a whole run of other characters becomes one underscore, so " 📦 " in
// the box case gives a single one. A run at the end stays, and the suffix adds its own: "SHED!!"
// gives "shed__build_plan".
TEST(ExportFileNames, BuildPlanNameFromTheDesignName) {
    struct Case {
        ShedConfig design;
        std::string name;
    };
    const Case cases[] = {
        {mergeConfig(nullptr), "10x16_shed_build_plan.pdf"},
        {{{"NAME", "Ben's Shed #2"}}, "ben_s_shed_2_build_plan.pdf"},
        {{{"NAME", "  Garden -- SHED!!"}}, "_garden_shed__build_plan.pdf"},
        {{{"NAME", "Gartenhäuschen"}}, "gartenh_uschen_build_plan.pdf"}, // é and ä are not A to Z
        {{{"NAME", "Shed 📦 2"}}, "shed_2_build_plan.pdf"},
        {{{"NAME", ""}, {"WIDTH", 12.5}}, "12_5x16_shed_build_plan.pdf"}, // empty: the default name
        {{{"NAME", "../../etc/passwd"}}, "_etc_passwd_build_plan.pdf"},   // never a path
    };
    for (const Case& c : cases) EXPECT_EQ(buildPlanFileName(c.design), c.name) << c.design.dump();
    // The complete plan is named the same way.
    EXPECT_EQ(completePlanFileName({{"NAME", "../Ben's Shed #2"}}), "_ben_s_shed_2_complete_plan.pdf");
}

TEST(ExportFileNames, ScreenshotNameFromTheStoredSize) {
    struct Case {
        ShedConfig design;
        std::string name;
    };
    // A missing size falls back to 10 or 16. Unlike in the plan's name, the decimal point stays,
    // and extreme sizes are written out without an exponent.
    const Case cases[] = {
        {mergeConfig(nullptr), "tavish-corrow-10x16.png"},
        {{{"WIDTH", 12.5}, {"DEPTH", 16}}, "tavish-corrow-12.5x16.png"},
        {{{"WIDTH", 24}, {"DEPTH", 30}}, "tavish-corrow-24x30.png"},
        {ShedConfig::object(), "tavish-corrow-10x16.png"},
        {{{"WIDTH", 0.0000001}, {"DEPTH", 1e21}}, "tavish-corrow-0.0000001x1000000000000000000000.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenshotFileName(c.design), c.name) << c.design.dump();
}

} // namespace
} // namespace tc
