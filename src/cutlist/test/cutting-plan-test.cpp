// The cutting plan: every piece on exactly one board, no board overfilled, close to the bound,
// over-long pieces spliced rather than dropped, boards bought at the shortest stock that holds them.
#include "cutting-plan.h"
#include "price-catalog.h"
#include "price-list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace tc {
namespace {

// A hand-made cut list of 2x sizes.
CutPiece lumber(const std::string& mark, const std::string& size, double lengthIn, int count,
                Layer layer = Layer::studs) {
    return {mark, layer, size, lengthIn, 0, "square", {"south wall"}, count, false, true};
}

// First fit alone, for the facts about first fit.
const PlanOptions FIRST_FIT{DEFAULT_KERF_IN, 0};

void expectSoundPlan(const CutList& list, const CuttingPlan& plan) {
    std::map<std::string, int> wanted, cut;
    std::map<std::string, int> parts;
    for (const CutPiece& p : list.pieces) parts[p.mark] = 1;
    for (const SplicedPiece& s : plan.spliced) parts[s.mark] = s.parts;
    for (const UnpricedLength& u : plan.unpricedLengths) parts[u.mark] = 0; // not bought
    for (const CutPiece& p : list.pieces)
        if (!p.sheet && p.priced && parts[p.mark] != 0) wanted[p.mark] = p.count * parts[p.mark];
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

// First fit on the default shed needs no more than 10 % over the boards no plan can do without.
TEST(CuttingPlan, DefaultShedIsCloseToTheLowerBound) {
    const CutList list = cutListOf(generateShedPieces(DEFAULTS));
    const CuttingPlan plan = planCuts(list, FIRST_FIT);
    EXPECT_LE(static_cast<double>(plan.boards.size()), 1.1 * boardLowerBound(list));
    EXPECT_GT(plan.wastePct, 0);
    EXPECT_LT(plan.wastePct, 20);
    ASSERT_EQ(plan.sheets.size(), 1u); // the ridge gussets
    EXPECT_GT(plan.sheets[0].sheets, 0);
}

// Small lists whose first-fit plan is known by hand (kerf 1/8 in).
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
        const CuttingPlan plan = planCuts(list, FIRST_FIT);
        expectSoundPlan(list, plan);
        ASSERT_EQ(plan.boards.size(), c.boards.size());
        for (std::size_t i = 0; i < c.boards.size(); ++i) {
            EXPECT_EQ(plan.boards[i].size, c.boards[i].first);
            EXPECT_EQ(plan.boards[i].stockFt, c.boards[i].second);
        }
        EXPECT_NEAR(plan.totalCost, c.cost, 1e-9);
    }
}

// The designs a user reaches: the templates, the defaults and random settings of every slider.
std::vector<std::pair<std::string, ShedConfig>> reachableDesigns(int randomCount) {
    std::vector<std::pair<std::string, ShedConfig>> designs = {{"defaults", DEFAULTS}};
    for (const auto& t : TEMPLATES) designs.emplace_back(std::string(t.id), mergeConfig(t.defaults));
    std::mt19937 random(3012);
    for (int i = 0; i < randomCount; ++i) {
        ShedConfig config = DEFAULTS;
        std::string name = "random";
        for (const ParamMeta& meta : PARAM_META) {
            const int steps = static_cast<int>(std::round((meta.max - meta.min) / meta.step));
            const double value = meta.min + meta.step * static_cast<int>(random() % (steps + 1));
            config[std::string(meta.key)] = value;
            name += " " + std::string(meta.key) + "=" + std::to_string(value);
        }
        if (random() % 3 == 0) config["ROOF_TYPE"] = "single-slope";
        designs.emplace_back(name, config);
    }
    return designs;
}

// The search never buys for more than first fit, and on every design a user reaches its boards
// cost within 1 % of what no plan can beat, or on a small shed, where one board is more than 1 %
// of the lot, within one board: the bound lets boards come in fractions.
TEST(CuttingPlan, CostsNoMoreThanFirstFitAndComesWithinOnePercentOrOneBoardOfTheBound) {
    for (const auto& [name, config] : reachableDesigns(40)) {
        SCOPED_TRACE(name);
        const CutList list = cutListOf(generateShedPieces(config));
        const CuttingPlan plan = planCuts(list);
        const CuttingPlan firstFit = planCuts(list, FIRST_FIT);
        expectSoundPlan(list, plan);
        EXPECT_LE(plan.totalCost, firstFit.totalCost + 1e-9);
        EXPECT_LE(plan.costLowerBound, plan.totalCost + 1e-9);
        EXPECT_LE(firstFit.costLowerBound, plan.costLowerBound + 1e-9); // lengths alone bound less
        double dearestBoard = 0;
        for (const Board& board : plan.boards) dearestBoard = std::max(dearestBoard, board.price);
        if (plan.gapPct > 1.0) {
            EXPECT_LT(plan.totalCost - plan.costLowerBound, dearestBoard);
        }
        EXPECT_NE(plan.solver, SolverOutcome::firstFit);
        EXPECT_EQ(firstFit.solver, SolverOutcome::firstFit);
    }
}

// Lists whose cheapest plan is known by hand (kerf 1/8 in, the catalog's prices).
TEST(CuttingPlan, BuysTheCheapestBoards) {
    struct Case {
        const char* name;
        std::vector<CutPiece> pieces;
        std::map<double, int> boards; // stock ft -> boards
        double cost;
        double bound; // the relaxation's: below the cost where a fraction of a board would do
    };
    const std::vector<Case> cases = {
        {"two studs on two 8 ft boards, not one 16 ft", {lumber("S1", "2x4", 85.5, 2)}, {{8, 2}}, 9.96, 9.96},
        // A pattern never holds more cuts than the list asks for, so no fraction of a 16 ft board
        // with three of them bounds this below the 12 ft board.
        {"two 60 in cuts share a 12 ft board", {lumber("S1", "2x4", 60, 2)}, {{12, 1}}, 8.48, 8.48},
        {"a 150 in piece takes a 40 in cut's company on 16 ft",
         {lumber("P1", "2x4", 150, 1), lumber("C1", "2x4", 40, 2), lumber("C2", "2x4", 20, 1)},
         {{16, 1}, {8, 1}},
         16.96,
         16.77},
        {"2x8 joists of 100 in: 12 ft, the 2x8 has no priced 10 ft",
         {lumber("J1", "2x8", 100, 3)},
         {{12, 3}},
         47.94,
         47.94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutList list{c.pieces};
        const CuttingPlan plan = planCuts(list);
        expectSoundPlan(list, plan);
        std::map<double, int> boards;
        for (const Board& b : plan.boards) ++boards[b.stockFt];
        EXPECT_EQ(boards, c.boards);
        EXPECT_NEAR(plan.totalCost, c.cost, 1e-9);
        EXPECT_NEAR(plan.costLowerBound, c.bound, 1e-9);
        EXPECT_EQ(plan.solver, c.bound == c.cost ? SolverOutcome::optimal : SolverOutcome::withinBound);
    }
}

// A piece longer than any stock is spliced from whole stock lengths and a rest, and reported.
// Hundreds of boards, as a long shed's studs need: first fit by decreasing length, worked out by
// hand. Three 50" cuts fill each of the first 100 boards, one 40" cut joins each of them in the
// 41 3/4" left over, and the other 200 go four to a board.
TEST(CuttingPlan, FillsHundredsOfBoardsFirstFit) {
    const CutList list{{lumber("S1", "2x4", 50, 300), lumber("S2", "2x4", 40, 300)}};
    const CuttingPlan plan = planCuts(list, FIRST_FIT);
    expectSoundPlan(list, plan);
    ASSERT_EQ(plan.boards.size(), 150u);
    for (std::size_t b = 0; b < plan.boards.size(); ++b) {
        std::string marks;
        for (const BoardCut& cut : cutsOn(plan, plan.boards[b])) marks += std::string(cut.mark) + " ";
        EXPECT_EQ(marks, b < 100 ? "S1 S1 S1 S2 " : "S2 S2 S2 S2 ") << "board " << b;
    }
}

TEST(CuttingPlan, SplicesAndReportsPiecesLongerThanAnyStock) {
    const CutList list{{lumber("P1", "2x4", 250, 2, Layer::plates)}};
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

// Only a piece that rests on a row of supports is spliced, with its joints on the layout; any
// other too long for the price list is left unbought, at the standard length it needs.
TEST(CuttingPlan, SplicesOnlyOverSupportsAndListsOtherLongPiecesUnbought) {
    struct Case {
        const char* name;
        CutPiece piece;
        double spacingIn;
        double jointEveryIn;   // 0: not spliced
        std::string_view over; // what the joints land on
        double unboughtFt;     // 0: bought
    };
    const std::vector<Case> cases = {
        {"a top plate over studs at 16", lumber("P1", "2x4", 250, 1, Layer::plates), 16, 192, "a stud", 0},
        {"a top plate over studs at 20", lumber("P1", "2x4", 250, 1, Layer::plates), 20, 180, "a stud", 0},
        {"a rim joist over floor joists", lumber("RJ1", "2x8", 300, 1, Layer::rim_joists), 24, 192,
         "a floor joist", 0},
        {"a ridge board over rafters", lumber("RB1", "2x6", 200, 1, Layer::ridge), 16, 192, "a rafter", 0},
        {"a skid the catalog prices no 16 ft 4x6 for", lumber("SK1", "4x6", 190.5, 3, Layer::skids), 16, 0,
         "", 16},
        {"a rafter past 20 ft", lumber("R1", "2x6", 250, 2, Layer::rafters), 16, 0, "", 22},
        {"a floor joist just past 16 ft", lumber("FJ1", "2x8", 192.25, 1, Layer::floor_joists), 16, 0, "",
         18},
        {"a stud that fits a stock length is bought", lumber("S1", "2x4", 192, 1), 16, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutList list{{c.piece}};
        const CuttingPlan plan =
            planCuts(list, PlanOptions{DEFAULT_KERF_IN, DEFAULT_SOLVER_WORK, c.spacingIn});
        expectSoundPlan(list, plan);
        ASSERT_EQ(plan.spliced.size(), c.jointEveryIn > 0 ? 1u : 0u);
        if (c.jointEveryIn > 0) {
            EXPECT_EQ(plan.spliced[0].jointEveryIn, c.jointEveryIn);
            EXPECT_EQ(plan.spliced[0].support, c.over);
        }
        ASSERT_EQ(plan.unpricedLengths.size(), c.unboughtFt > 0 ? 1u : 0u);
        if (c.unboughtFt > 0) {
            EXPECT_EQ(plan.unpricedLengths[0].stockFt, c.unboughtFt);
            EXPECT_EQ(plan.unpricedLengths[0].count, c.piece.count);
            EXPECT_TRUE(plan.boards.empty());
            EXPECT_EQ(plan.totalCost, 0);
        }
    }
}

// A builder's prices decide the boards: a 16 ft 4x6 in the list buys the skids whole, and a cheap
// 16 ft 2x4 makes one long board for two studs cheaper than two short ones.
TEST(CuttingPlan, BuysFromTheBuildersPrices) {
    struct Case {
        const char* name;
        std::string csv;
        CutPiece piece;
        std::map<double, int> boards; // stock ft -> boards
        double cost;
    };
    const std::vector<Case> cases = {
        {"skids whole from a listed 16 ft 4x6",
         "item,length_ft,price\n4x6,16,31.5\n",
         lumber("SK1", "4x6", 190.5, 3, Layer::skids),
         {{16, 3}},
         94.5},
        {"two studs on one 16 ft board when it is cheap",
         "item,length_ft,price\n2x4,16,9.5\n",
         lumber("S1", "2x4", 85.5, 2),
         {{16, 1}},
         9.5},
        {"a dear 8 ft board gives way to a 10 ft one",
         "item,length_ft,price\n2x4,8,7.5\n",
         lumber("S1", "2x4", 85.5, 1),
         {{10, 1}},
         7.18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceListRead read = readPriceList(c.csv);
        ASSERT_TRUE(read.prices) << read.error;
        const CutList list{{c.piece}};
        PlanOptions options;
        options.prices = &*read.prices;
        const CuttingPlan plan = planCuts(list, options);
        EXPECT_TRUE(plan.unpricedLengths.empty());
        std::map<double, int> boards;
        for (const Board& b : plan.boards) ++boards[b.stockFt];
        EXPECT_EQ(boards, c.boards);
        EXPECT_NEAR(plan.totalCost, c.cost, 1e-9);
        EXPECT_EQ(plan.solver, SolverOutcome::optimal);
    }
}

TEST(CuttingPlan, UnusableKerfCountsAsNone) {
    const CutList list{{lumber("S1", "2x4", 96, 2)}};
    for (double kerf : {-1.0, std::nan(""), 0.0}) {
        const CuttingPlan plan = planCuts(list, PlanOptions{kerf, 0});
        EXPECT_EQ(plan.kerfIn, 0);
        ASSERT_EQ(plan.boards.size(), 1u); // 96 + 96 fill 16 ft exactly
        EXPECT_EQ(plan.boards[0].offcutIn, 0);
    }
}

} // namespace
} // namespace tc
