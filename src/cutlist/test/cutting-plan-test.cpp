// The cutting plan: every piece on exactly one board, no board overfilled, close to the bound,
// over-long pieces spliced rather than dropped, boards bought at the shortest stock that holds them.
#include "cutting-plan.h"
#include "price-catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tc {
namespace {

// A hand-made cut list of 2x sizes.
CutPiece lumber(const std::string& mark, const std::string& size, double lengthIn, int count) {
    return {mark, Layer::studs, size, lengthIn, 0, "square", {"south wall"}, count, false, true};
}

void expectSoundPlan(const CutList& list, const CuttingPlan& plan) {
    std::map<std::string, int> wanted, cut;
    std::map<std::string, int> parts;
    for (const SplicedPiece& s : plan.spliced) parts[s.mark] = s.parts;
    for (const CutPiece& p : list.pieces)
        if (!p.sheet) wanted[p.mark] = p.count * (parts.count(p.mark) ? parts[p.mark] : 1);
    double total = 0;
    for (const Board& b : plan.boards) {
        double used = plan.kerfIn * static_cast<double>(b.cutCount - 1);
        for (const BoardCut& c : cutsOn(plan, b)) {
            ++cut[std::string(c.mark)];
            used += c.lengthIn;
        }
        EXPECT_LE(used, b.stockFt * 12 + 1e-9) << b.size << " " << b.stockFt;
        EXPECT_GE(b.offcutIn, 0);
        EXPECT_LE(b.offcutIn, b.stockFt * 12 - used + 1e-9);
        // Bought at the shortest priced stock that holds the cuts.
        EXPECT_EQ(stockFor(catalogEntry(PRICE_CATALOG.lumber, b.size), (used - 1e-9) / 12).length, b.stockFt);
        EXPECT_EQ(stockPrice(catalogEntry(PRICE_CATALOG.lumber, b.size), b.stockFt), b.price);
        total += b.price;
    }
    EXPECT_EQ(cut, wanted);
    for (const SheetLine& s : plan.sheets) total += s.price;
    EXPECT_NEAR(plan.totalCost, total, 1e-9);
}

TEST(CuttingPlan, PlacesEveryPieceOnceAndOverfillsNoBoard) {
    std::vector<std::pair<std::string, ShedConfig>> designs = {{"defaults", DEFAULTS}};
    for (const auto& t : TEMPLATES) designs.emplace_back(std::string(t.id), mergeConfig(t.defaults));
    for (const auto& [name, config] : designs)
        for (double kerf : {0.0, 0.125, 0.25}) {
            SCOPED_TRACE(name + " kerf " + std::to_string(kerf));
            const CutList list = cutListOf(generateShedPieces(config));
            const CuttingPlan plan = planCuts(list, kerf);
            expectSoundPlan(list, plan);
            EXPECT_GE(static_cast<int>(plan.boards.size()), boardLowerBound(list, kerf));
            EXPECT_TRUE(plan.unpriced.empty());
        }
}

// The default shed needs no more than 10 % over the boards no plan can do without.
TEST(CuttingPlan, DefaultShedIsCloseToTheLowerBound) {
    const CutList list = cutListOf(generateShedPieces(DEFAULTS));
    const CuttingPlan plan = planCuts(list);
    EXPECT_LE(static_cast<double>(plan.boards.size()), 1.1 * boardLowerBound(list));
    EXPECT_GT(plan.wastePct, 0);
    EXPECT_LT(plan.wastePct, 20);
    ASSERT_EQ(plan.sheets.size(), 1u); // the ridge gussets
    EXPECT_GT(plan.sheets[0].sheets, 0);
}

// Small lists whose best plan is known by hand (kerf 1/8 in).
TEST(CuttingPlan, BuysTheShortestStockThatHoldsEachBoard) {
    struct Case {
        const char* name;
        std::vector<CutPiece> pieces;
        std::vector<std::pair<std::string, double>> boards; // size, stock ft
        double cost;
    };
    const std::vector<Case> cases = {
        {"one stud on an 8 ft board", {lumber("S1", "2x4", 90, 1)}, {{"2x4", 8}}, 4.98},
        {"two studs share a 16 ft board", {lumber("S1", "2x4", 90, 2)}, {{"2x4", 16}}, 11.98},
        {"2x8 has no priced 10 ft", {lumber("J1", "2x8", 100, 1)}, {{"2x8", 12}}, 15.98},
        {"the short piece fills the long one's offcut",
         {lumber("P1", "2x4", 150, 1), lumber("C1", "2x4", 41.875, 1)},
         {{"2x4", 16}},
         11.98},
        {"a full board takes no kerf after its last cut",
         {lumber("P1", "2x4", 192, 1)},
         {{"2x4", 16}},
         11.98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutList list{c.pieces};
        const CuttingPlan plan = planCuts(list);
        expectSoundPlan(list, plan);
        ASSERT_EQ(plan.boards.size(), c.boards.size());
        for (std::size_t i = 0; i < c.boards.size(); ++i) {
            EXPECT_EQ(plan.boards[i].size, c.boards[i].first);
            EXPECT_EQ(plan.boards[i].stockFt, c.boards[i].second);
        }
        EXPECT_NEAR(plan.totalCost, c.cost, 1e-9);
    }
}

// A piece longer than any stock is spliced from whole stock lengths and a rest, and reported.
// Hundreds of boards, as a long shed's studs need: first fit by decreasing length, worked out by
// hand. Three 50" cuts fill each of the first 100 boards, one 40" cut joins each of them in the
// 41 3/4" left over, and the other 200 go four to a board.
TEST(CuttingPlan, FillsHundredsOfBoardsFirstFit) {
    const CutList list{{lumber("S1", "2x4", 50, 300), lumber("S2", "2x4", 40, 300)}};
    const CuttingPlan plan = planCuts(list);
    expectSoundPlan(list, plan);
    ASSERT_EQ(plan.boards.size(), 150u);
    for (std::size_t b = 0; b < plan.boards.size(); ++b) {
        std::string marks;
        for (const BoardCut& cut : cutsOn(plan, plan.boards[b])) marks += std::string(cut.mark) + " ";
        EXPECT_EQ(marks, b < 100 ? "S1 S1 S1 S2 " : "S2 S2 S2 S2 ") << "board " << b;
    }
}

TEST(CuttingPlan, SplicesAndReportsPiecesLongerThanAnyStock) {
    const CutList list{{lumber("P1", "2x4", 250, 2)}};
    const CuttingPlan plan = planCuts(list);
    expectSoundPlan(list, plan);
    ASSERT_EQ(plan.spliced.size(), 1u);
    EXPECT_EQ(plan.spliced[0].mark, "P1");
    EXPECT_EQ(plan.spliced[0].parts, 2);
    EXPECT_EQ(plan.spliced[0].count, 2);
    std::map<std::string, std::vector<double>> lengths;
    for (const Board& b : plan.boards)
        for (const BoardCut& c : cutsOn(plan, b)) lengths[markText(c)].push_back(c.lengthIn);
    EXPECT_EQ(lengths["P1 (1 of 2)"], (std::vector<double>{192, 192}));
    EXPECT_EQ(lengths["P1 (2 of 2)"], (std::vector<double>{58, 58}));
    // Both rests share one board: 58 + 1/8 + 58 fits 10 ft.
    EXPECT_EQ(plan.boards.size(), 3u);
}

TEST(CuttingPlan, UnusableKerfCountsAsNone) {
    const CutList list{{lumber("S1", "2x4", 96, 2)}};
    for (double kerf : {-1.0, std::nan(""), 0.0}) {
        const CuttingPlan plan = planCuts(list, kerf);
        EXPECT_EQ(plan.kerfIn, 0);
        ASSERT_EQ(plan.boards.size(), 1u); // 96 + 96 fill 16 ft exactly
        EXPECT_EQ(plan.boards[0].offcutIn, 0);
    }
}

} // namespace
} // namespace tc
