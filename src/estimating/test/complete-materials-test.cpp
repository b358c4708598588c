#include "complete-materials.h"

#include "shed-pieces.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A plan of three boards of two stock lengths and a sheet, beside a takeoff whose own lumber (the
// floor system) must not count twice.
TEST(CompleteMaterials, BoardsBySizeAndStockThenSheetsAndTheTotalCountsLumberOnce) {
    MaterialsEstimate estimate;
    estimate.lumber["2x8"] = {11, 105, LumberPricing{11, 12, 15.98, 175.78}};
    estimate.sheets["Siding (T1-11)"] = {13, 428.74};
    estimate.hardware["Joist hangers"] = {12, 15.36};
    estimate.totalCost = 175.78 + 428.74 + 15.36;
    CuttingPlan plan{};
    plan.boards = {{"2x4", 8, 0, 0, 0, 4.98}, {"2x4", 16, 0, 0, 0, 11.98}, {"2x4", 8, 0, 0, 0, 4.98}};
    plan.sheets = {{"plywood 3/4 4x8", 24, 1, 42.98}};
    plan.unpriced = {"H1"};
    plan.totalCost = 4.98 + 11.98 + 4.98 + 42.98;

    const CompleteMaterials complete = completeMaterials(estimate, plan);
    struct Want {
        std::string item, quantity;
        double unitPrice, cost;
    };
    const Want want[] = {
        {"2x4 lumber (8' boards)", "2 pcs", 4.98, 9.96},
        {"2x4 lumber (16' boards)", "1 pcs", 11.98, 11.98},
        {"plywood 3/4 4x8 (24 parts)", "1 sheets", 42.98, 42.98},
    };
    ASSERT_EQ(complete.lumber.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(boughtLineItem(complete.lumber[i]), want[i].item);
        EXPECT_EQ(boughtLineQuantity(complete.lumber[i]), want[i].quantity);
        EXPECT_DOUBLE_EQ(complete.lumber[i].unitPrice, want[i].unitPrice);
        EXPECT_DOUBLE_EQ(complete.lumber[i].cost, want[i].cost);
    }
    EXPECT_DOUBLE_EQ(complete.lumberCost, plan.totalCost);
    EXPECT_DOUBLE_EQ(complete.otherCost, 428.74 + 15.36)
        << "the takeoff's floor lumber is in the plan already";
    EXPECT_DOUBLE_EQ(complete.totalCost, complete.otherCost + plan.totalCost);
    EXPECT_EQ(complete.unpricedMarks, 1);
}

// The defaults: the complete total is the takeoff's $1,738.86 less its floor lumber, plus the
// $1,121.78 the cutting plan spends on every framing member.
TEST(CompleteMaterials, TheDefaultsBuyEveryFramingMember) {
    const MaterialsEstimate estimate = estimateMaterials(generateShed(DEFAULTS).members, DEFAULTS);
    const CompleteMaterials complete = completeMaterialsOf(DEFAULTS, estimate);
    // The cheapest boards for every priced member; the three 190 1/2" skids need 16' 4x6, which
    // the built-in catalog does not sell: listed without a price, left out of the totals.
    EXPECT_NEAR(complete.lumberCost, 949.74, 0.005);
    EXPECT_NEAR(complete.totalCost, 1738.86 - 68.94 - 175.78 + 949.74, 0.005);
    int boards = 0;
    std::vector<std::string> unpriced;
    for (const BoughtLine& line : complete.lumber) {
        if (!line.sheet && line.priced) boards += line.count;
        if (!line.priced) unpriced.push_back(boughtLineItem(line) + " " + boughtLineQuantity(line));
    }
    EXPECT_EQ(boards, static_cast<int>(planCuts(cutListOf(generateShedPieces(DEFAULTS))).boards.size()));
    EXPECT_EQ(unpriced, std::vector<std::string>{"4x6 lumber (16' boards) 3 pcs"});
}

} // namespace
} // namespace tc
