/*
 * Checks how the materials summary turns an estimate and a cutting plan into sidebar rows and
 * totals. One test builds both inputs by hand to fix order and wording; the others hand a
 * generated shed to designChanged and compare the answers with the cutting plan or the estimate
 * worked out separately.
 */
#include "materials-summary.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(MaterialsSummary, rowsListEachGroupInDisplayOrder) {
    MaterialsEstimate estimate;
    estimate.lumber["2x4"].count = 38; // the takeoff's floor lumber gives way to the lumber bought
    estimate.sheets["Siding (T1-11)"].count = 13;
    estimate.roofing["Shingles (bundles)"].count = 6;
    estimate.hardware["Joist hangers"].count = 12;
    CompleteMaterials complete;
    complete.lumber = {{"2x4", 16, 33, 0, 11.98, 395.34, false},
                       {"plywood 3/4 4x8", 0, 1, 24, 42.98, 42.98, true}};
    EXPECT_EQ(materialsSummaryRows(estimate, complete),
              (std::vector<MaterialsRow>{{"2x4 lumber (16' boards)", "33 pcs"},
                                         {"plywood 3/4 4x8 (24 parts)", "1 sheets"},
                                         {"Siding (T1-11)", "13 sheets"},
                                         {"Shingles (bundles)", "6"},
                                         {"Joist hangers", "12"}}));
}

// The sidebar lists every framing member's lumber, as the cutting plan buys it, and the whole
// pieces no priced length holds at the board they need.
TEST(MaterialsSummary, lumberRowsAreTheCuttingPlansBoards) {
    MaterialsSummary summary;
    EXPECT_TRUE(summary.complete().lumber.empty()) << "no framing before the first rebuild";
    summary.designChanged(generateShed(DEFAULTS).members, DEFAULTS);
    const CutList list = cutListOf(generateShedPieces(DEFAULTS));
    const CuttingPlan plan = planCuts(list);
    EXPECT_DOUBLE_EQ(summary.complete().lumberCost, plan.totalCost);
    int boards = 0;
    // Only board rows end in " pcs"; sheets and hardware are left out. stoi reads the leading
    // number, 33 from "33 pcs".
    for (const MaterialsRow& row : summary.rows())
        if (row.qty.ends_with(" pcs")) boards += std::stoi(row.qty);
    int unpricedPieces = 0;
    // These pieces have no board in the plan but do have a row, so they are added before
    // comparing.
    for (const UnpricedLength& piece : plan.unpricedLengths) unpricedPieces += piece.count;
    EXPECT_EQ(boards, static_cast<int>(plan.boards.size()) + unpricedPieces);
    EXPECT_DOUBLE_EQ(summary.complete().totalCost, summary.complete().otherCost + plan.totalCost);
}

TEST(MaterialsSummary, estimatesTheLastRebuildWhenAsked) {
    MaterialsSummary summary;
    EXPECT_FALSE(summary.hasDesign());
    // Only the two sizes differ from the defaults.
    ShedConfig small = mergeConfig({{"WIDTH", 8}, {"DEPTH", 8}});
    summary.designChanged(generateShed(small).members, small);
    // Kept as a number because the next designChanged replaces the estimate.
    const double smallCost = summary.estimate().totalCost;
    EXPECT_EQ(smallCost, estimateMaterials(generateShed(small).members, small).totalCost);
    summary.designChanged(generateShed(DEFAULTS).members, DEFAULTS);
    EXPECT_TRUE(summary.hasDesign());
    EXPECT_GT(summary.estimate().totalCost, smallCost);
}

} // namespace
} // namespace tc
