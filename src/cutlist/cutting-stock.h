// Cost-optimal cutting of one lumber size: which stock lengths to buy and which cuts come out of
// each, for the least money, with a proven lower bound on that money. Column generation over
// cutting patterns gives the bound (the linear relaxation's optimum); rounding the relaxation and
// solving what is left again, until nothing is left, gives the boards.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tc {

struct StockOption {
    double lengthIn;
    double price;
};

struct CutKind {
    double lengthIn;
    int count;
};

// `boards` boards of stock `stock`, each cut into `counts[k]` cuts of kind k (the counts may
// cover more than a kind needs; the surplus is simply not cut).
struct BoardPattern {
    std::size_t stock;
    std::vector<int> counts;
    int boards;
};

enum class SolverOutcome {
    optimal,     // the boards cost the bound: nothing cheaper exists
    withinBound, // the boards cost at most the bound plus the gap reported
    firstFit,    // the work budget ran out: first fit's boards, with a bound from lengths alone
};

struct StockSolution {
    std::vector<BoardPattern> patterns;
    double lowerBound; // no plan of these cuts costs less
    SolverOutcome outcome;
};

// The work budget of a plan, shared by its sizes: table cells of the pricing step, simplex
// iterations counted as a thousand cells each, and for the last polish, a branch and bound over
// the patterns found, a few times rows × columns cells per node it may visit (at most a fixed
// number of nodes). About a second and a half here, within the two seconds a command may take on
// any record of the design budget; the stress design needs a fiftieth of it.
inline constexpr std::int64_t DEFAULT_SOLVER_WORK = 300'000'000;

// Solves one size. `stocks` ascend by length; `start` is a plan that cuts everything (first fit),
// which also seeds the patterns, so the result never costs more than it. `work` is the budget left
// and shrinks by what the solve spends; when it runs out the start is returned.
StockSolution solveCuttingStock(std::span<const CutKind> kinds, std::span<const StockOption> stocks,
                                double kerfIn, const std::vector<BoardPattern>& start, std::int64_t& work);

// The cost of `patterns` at the stocks' prices.
double patternsCost(const std::vector<BoardPattern>& patterns, std::span<const StockOption> stocks);

// A bound from lengths alone: every cut with its kerf bought at the lowest price per inch.
double lengthBound(std::span<const CutKind> kinds, std::span<const StockOption> stocks, double kerfIn);

} // namespace tc
