/*
 * Checks how a materials estimate becomes display rows, and how a summary keeps the latest design
 * and prices it on request.
 */
#include "materials-summary.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(MaterialsSummary, rowsListEachGroupInDisplayOrder) {
    MaterialsEstimate estimate;
    estimate.lumber["2x4"].count = 38;
    estimate.sheets["Siding (T1-11)"].count = 13;
    estimate.roofing["Shingles (bundles)"].count = 6;
    estimate.hardware["Joist hangers"].count = 12;
    // Lumber gets a name suffix and "pcs", sheets get "sheets", while roofing and hardware show
    // bare counts.
    EXPECT_EQ(materialsSummaryRows(estimate), (std::vector<MaterialsRow>{{"2x4 lumber", "38 pcs"},
                                                                         {"Siding (T1-11)", "13 sheets"},
                                                                         {"Shingles (bundles)", "6"},
                                                                         {"Joist hangers", "12"}}));
}

TEST(MaterialsSummary, estimatesTheLastRebuildWhenAsked) {
    MaterialsSummary summary;
    EXPECT_FALSE(summary.hasDesign());
    ShedConfig small = mergeConfig({{"WIDTH", 8}, {"DEPTH", 8}});
    summary.designChanged(generateShed(small).members, small);
    const double smallCost = summary.estimate().totalCost;
    // Exact equality of doubles works because both sides run the same estimate on the same input.
    EXPECT_EQ(smallCost, estimateMaterials(generateShed(small).members, small).totalCost);
    // The 10 × 16 ft default replaces the 8 × 8 ft design, so the cost has to rise.
    summary.designChanged(generateShed(DEFAULTS).members, DEFAULTS);
    EXPECT_TRUE(summary.hasDesign());
    EXPECT_GT(summary.estimate().totalCost, smallCost);
}

} // namespace
} // namespace tc
