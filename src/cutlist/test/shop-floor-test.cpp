// The saw's side of the plan, on a first-fit plan worked out by hand: boards 1 to 100 carry three
// 50" cuts and a 40" one (1 1/2" left once the last kerf is cut), boards 101 to 150 four 40" cuts (31 1/2"
// left).
#include "shop-floor.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

CutPiece stud(const std::string& mark, double lengthIn, int count) {
    return {mark, Layer::studs, "2x4", lengthIn, 0, "square", {"south wall"}, count, false, true};
}

struct HandPlan : ::testing::Test {
    CutList list{{stud("S1", 50, 300), stud("S2", 40, 300)}};
    CuttingPlan plan = planCuts(list, PlanOptions{DEFAULT_KERF_IN, 0});
};

TEST_F(HandPlan, oneSetupPerLengthNamesEveryBoardItIsCutOn) {
    const std::vector<SawSetup> setups = sawSetups(plan);
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].lengthIn, 50);
    EXPECT_EQ(setups[0].cuts, 300);
    EXPECT_EQ(boardRunsText(setups[0].boards), "1–100");
    EXPECT_EQ(setups[1].lengthIn, 40);
    EXPECT_EQ(setups[1].cuts, 300);
    EXPECT_EQ(boardRunsText(setups[1].boards), "1–150");
}

TEST_F(HandPlan, keepsOnlyOffcutsOfAFootOrMore) {
    EXPECT_EQ(boardRunsText(keptOffcutBoards(plan)), "101–150");
}

TEST_F(HandPlan, theCsvHasOneRowPerCutInSawOrder) {
    const std::string csv = planCsv(plan);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "board,size,stock_ft,cut,mark,length_in,length,offcut_in");
    EXPECT_NE(
        csv.find(
            "\n1,2x4,16,1,S1,50,50,\n1,2x4,16,2,S1,50,50,\n1,2x4,16,3,S1,50,50,\n1,2x4,16,4,S2,40,40,1.5\n"),
        std::string::npos);
    EXPECT_NE(csv.find("\n150,2x4,16,4,S2,40,40,31.5"), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 600);
}

TEST(BoardRuns, WritesRunsOfConsecutiveBoards) {
    struct Case {
        std::vector<std::size_t> boards;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{}, ""}, {{7}, "7"}, {{1, 2}, "1–2"}, {{17, 18, 19, 21}, "17–19, 21"}, {{2, 4, 6}, "2, 4, 6"},
    };
    for (const Case& c : cases) EXPECT_EQ(boardRunsText(c.boards), c.text);
}

} // namespace
} // namespace tc
