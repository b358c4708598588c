// Cost-optimal cutting of one size against exhaustive search on lists small enough to try every
// way of sharing the cuts among boards: the bound never exceeds the true optimum, the boards never
// cost less than it, and "optimal" is said only of the true optimum.
#include "cutting-stock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tc {
namespace {

// The 2x4 stock lengths and prices of the built-in catalog, in inches.
const std::vector<StockOption> STUD_STOCK = {{96, 4.98}, {120, 7.18}, {144, 8.48}, {192, 11.98}};

// Each cut alone on the cheapest board that holds it: a start every solve can improve on.
std::vector<BoardPattern> oneCutPerBoard(const std::vector<CutKind>& kinds,
                                         const std::vector<StockOption>& stocks) {
    std::vector<BoardPattern> start;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        std::size_t cheapest = stocks.size() - 1;
        for (std::size_t s = 0; s < stocks.size(); ++s)
            if (stocks[s].lengthIn >= kinds[k].lengthIn && stocks[s].price < stocks[cheapest].price)
                cheapest = s;
        std::vector<int> counts(kinds.size(), 0);
        counts[k] = 1;
        start.push_back({cheapest, counts, kinds[k].count});
    }
    return start;
}

// The least cost of any plan, by trying every partition of the cuts (at most a dozen).
double exhaustiveOptimum(const std::vector<CutKind>& kinds, const std::vector<StockOption>& stocks,
                         double kerf) {
    std::vector<double> cuts;
    for (const CutKind& k : kinds)
        for (int n = 0; n < k.count; ++n) cuts.push_back(k.lengthIn);
    const std::size_t all = std::size_t(1) << cuts.size();
    std::vector<double> board(all, INFINITY), best(all, INFINITY);
    for (std::size_t set = 1; set < all; ++set) {
        double used = -kerf;
        for (std::size_t i = 0; i < cuts.size(); ++i)
            if (set >> i & 1) used += cuts[i] + kerf;
        for (const StockOption& s : stocks)
            if (s.lengthIn >= used - 1e-9) board[set] = std::min(board[set], s.price);
    }
    best[0] = 0;
    for (std::size_t set = 1; set < all; ++set) {
        const std::size_t low = set & (~set + 1); // the board holding the lowest cut, then the rest
        for (std::size_t sub = set; sub; sub = (sub - 1) & set)
            if (sub & low) best[set] = std::min(best[set], board[sub] + best[set ^ sub]);
    }
    return best[all - 1];
}

void expectCoversEveryCut(const std::vector<CutKind>& kinds, const std::vector<StockOption>& stocks,
                          double kerf, const StockSolution& solution) {
    std::vector<int> cut(kinds.size(), 0);
    for (const BoardPattern& p : solution.patterns) {
        double used = -kerf;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            used += (kinds[k].lengthIn + kerf) * p.counts[k];
            cut[k] += p.counts[k] * p.boards;
        }
        EXPECT_LE(used, stocks[p.stock].lengthIn + 1e-9);
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_GE(cut[k], kinds[k].count) << "kind " << k;
}

TEST(CuttingStock, MatchesExhaustiveSearchOnSmallLists) {
    struct Case {
        const char* name;
        std::vector<CutKind> kinds;
        double kerf;
        double optimum;
    };
    const std::vector<Case> cases = {
        {"two studs on two 8 ft boards, not one 16 ft", {{85.5, 2}}, 0.125, 9.96},
        {"two 60 in cuts on one 12 ft board", {{60, 2}}, 0.125, 8.48},
        {"three 60 in cuts on one 16 ft board", {{60, 3}}, 0.125, 11.98},
        {"96 in twice fills 16 ft only without kerf", {{96, 2}}, 0, 9.96},
        {"a long cut and two short ones", {{150, 1}, {40, 2}, {20, 1}}, 0.125, 16.96},
        {"a kerf that is no whole sixteenth", {{47.95, 4}, {30, 3}}, 0.1, 0},
        {"a mix of studs, cripples and plates", {{140, 2}, {85.5, 3}, {41.875, 2}, {13.25, 3}}, 0.125, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t work = DEFAULT_SOLVER_WORK;
        const StockSolution solution =
            solveCuttingStock(c.kinds, STUD_STOCK, c.kerf, oneCutPerBoard(c.kinds, STUD_STOCK), work);
        expectCoversEveryCut(c.kinds, STUD_STOCK, c.kerf, solution);
        const double optimum = exhaustiveOptimum(c.kinds, STUD_STOCK, c.kerf);
        if (c.optimum > 0) {
            EXPECT_NEAR(optimum, c.optimum, 1e-9);
        }
        const double cost = patternsCost(solution.patterns, STUD_STOCK);
        EXPECT_LE(solution.lowerBound, optimum + 1e-9);
        EXPECT_GE(cost, optimum - 1e-9);
        EXPECT_NE(solution.outcome, SolverOutcome::firstFit);
        if (solution.outcome == SolverOutcome::optimal) {
            EXPECT_NEAR(cost, optimum, 1e-9);
        }
    }
}

// Random lists of a few kinds, with prices that are not in step with length (a lumberyard's quote
// need not be), and random kerfs: the same three facts must hold on every one.
TEST(CuttingStock, BoundAndCostBracketTheOptimumOnRandomLists) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> length(10, 190), price(3, 15);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<StockOption> stocks = STUD_STOCK;
        if (trial % 2)
            for (StockOption& s : stocks) s.price = std::round(price(random) * 100) / 100;
        std::vector<CutKind> kinds;
        int cuts = 0;
        while (cuts < 9) {
            const int count = 1 + static_cast<int>(random() % 3);
            kinds.push_back({std::round(length(random) * 16) / 16, std::min(count, 9 - cuts)});
            cuts += kinds.back().count;
        }
        const double kerf = (trial % 3) * 0.0625 + (trial % 5 == 0 ? 0.03 : 0);
        std::int64_t work = DEFAULT_SOLVER_WORK;
        const StockSolution solution =
            solveCuttingStock(kinds, stocks, kerf, oneCutPerBoard(kinds, stocks), work);
        expectCoversEveryCut(kinds, stocks, kerf, solution);
        const double optimum = exhaustiveOptimum(kinds, stocks, kerf);
        const double cost = patternsCost(solution.patterns, stocks);
        EXPECT_LE(solution.lowerBound, optimum + 1e-9);
        EXPECT_GE(cost, optimum - 1e-9);
        if (solution.outcome == SolverOutcome::optimal) {
            EXPECT_NEAR(cost, optimum, 1e-9);
        }
    }
}

// With the budget spent the start comes back as it was, and the bound still holds.
TEST(CuttingStock, ASpentBudgetGivesTheStartBack) {
    const std::vector<CutKind> kinds = {{85.5, 6}, {41.875, 4}};
    const std::vector<BoardPattern> start = oneCutPerBoard(kinds, STUD_STOCK);
    for (std::int64_t budget : {std::int64_t(0), std::int64_t(-5), std::int64_t(10)}) {
        SCOPED_TRACE(budget);
        std::int64_t work = budget;
        const StockSolution solution = solveCuttingStock(kinds, STUD_STOCK, 0.125, start, work);
        EXPECT_EQ(solution.outcome, SolverOutcome::firstFit);
        ASSERT_EQ(solution.patterns.size(), start.size());
        EXPECT_NEAR(patternsCost(solution.patterns, STUD_STOCK), patternsCost(start, STUD_STOCK), 1e-9);
        EXPECT_LE(solution.lowerBound, exhaustiveOptimum(kinds, STUD_STOCK, 0.125) + 1e-9);
    }
}

} // namespace
} // namespace tc
