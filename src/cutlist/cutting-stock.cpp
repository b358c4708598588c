#include "cutting-stock.h"

#include "linear-program.h"
#include "pattern-pricing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

constexpr double REDUCED_COST_TOL = 1e-9; // dollars: columns that gain less are not worth adding
constexpr double INTEGRAL_TOL = 1e-6;     // boards: a value this close to whole counts as whole
constexpr int ITERATION_LIMIT = 100'000;  // simplex iterations in one solve
constexpr std::int64_t CELLS_PER_ITERATION = 1000;
constexpr double CENT_TOL = 1e-6; // cents: sums of prices in floating point
constexpr int NODE_LIMIT = 2000;  // branch and bound nodes: the search is a last polish
constexpr std::int64_t NODE_WEIGHT = 4;

// The master problem and the patterns behind its columns.
class Master {
  public:
    Master(std::span<const CutKind> kinds, std::span<const StockOption> stocks, double kerfIn)
        : kinds_(kinds), stocks_(stocks), lp_(demands(kinds)) {
        std::vector<double> lengths, stockLengths;
        for (const CutKind& kind : kinds) lengths.push_back(kind.lengthIn);
        for (const StockOption& stock : stocks) stockLengths.push_back(stock.lengthIn);
        fitting_ = patternWeights(lengths, stockLengths, kerfIn, true);
        bounding_ = patternWeights(lengths, stockLengths, kerfIn, false);
    }

    void add(std::size_t stock, const std::vector<int>& counts) {
        if (!known_.emplace(std::make_pair(stock, counts), patterns_.size()).second) return;
        patterns_.push_back({stock, counts, 0});
        lp_.addColumn(stocks_[stock].price, counts);
    }

    // Column generation to the relaxation's optimum for the demands `need`. Returns false when
    // the budget ran out or the solver stopped short. `bound` gets the best lower bound seen.
    bool optimise(const std::vector<int>& need, std::int64_t& work, double& bound) {
        for (std::size_t k = 0; k < need.size(); ++k) lp_.setRowBound(k, need[k]);
        for (;;) {
            const std::int64_t before = lp_.iterations();
            const bool solved = lp_.solve(ITERATION_LIMIT);
            work -= (lp_.iterations() - before) * CELLS_PER_ITERATION;
            if (!solved || work < 0) return false;
            std::vector<double> worth(need.size());
            double covered = 0;
            for (std::size_t k = 0; k < need.size(); ++k) {
                worth[k] = std::max(0.0, lp_.dual(k));
                covered += worth[k] * need[k];
            }
            std::int64_t cells = 0;
            const std::vector<PricedPattern> best = bestPatterns(fitting_, worth, need, cells);
            const std::vector<PricedPattern> widest =
                sameWeights(fitting_, bounding_) ? best : bestPatterns(bounding_, worth, need, cells);
            work -= cells;
            // Scaled down by the most any board gains over its price, the worths become a feasible
            // dual, so what they cover is a lower bound even before the optimum (Farley's bound).
            double gain = 1;
            for (std::size_t s = 0; s < stocks_.size(); ++s)
                if (stocks_[s].price > 0)
                    gain = std::max(gain, widest[s].value / stocks_[s].price);
                else if (widest[s].value > 0)
                    gain = INFINITY;
            if (std::isfinite(gain)) bound = std::max(bound, covered / gain);
            const std::size_t columns = patterns_.size();
            for (std::size_t s = 0; s < stocks_.size(); ++s)
                if (best[s].value > stocks_[s].price + REDUCED_COST_TOL) add(s, best[s].counts);
            if (patterns_.size() == columns) return true;
            if (work < 0) return false;
        }
    }

    double value(std::size_t column) const { return lp_.value(column); }
    std::size_t column(const BoardPattern& pattern) const {
        return known_.at({pattern.stock, pattern.counts});
    }

    // Branch and bound over the columns generated, for the full demand, from `boards` (per
    // column); returns the boards per column of the best plan found.
    // Every node re-solves from its parent and weighs its fractional columns against the rows,
    // measured at about NODE_WEIGHT × rows × columns cells. The search may spend half the work
    // left, so the sizes after this one still get theirs.
    std::vector<double> searchWhole(const std::vector<double>& boards, int nodeLimit, std::int64_t& work) {
        const std::int64_t nodeCells =
            std::max<std::int64_t>(1, NODE_WEIGHT * std::int64_t(kinds_.size() * patterns_.size()));
        const std::int64_t allowed = work / 2;
        const int nodes = static_cast<int>(std::min<std::int64_t>(nodeLimit, allowed / nodeCells));
        if (nodes <= 0) return boards;
        for (std::size_t k = 0; k < kinds_.size(); ++k) lp_.setRowBound(k, kinds_[k].count);
        const std::int64_t iterationsBefore = lp_.iterations(), nodesBefore = lp_.searchNodes();
        std::vector<double> found = lp_.solveWhole(boards, nodes, allowed / CELLS_PER_ITERATION);
        work -= (lp_.iterations() - iterationsBefore) * CELLS_PER_ITERATION +
                (lp_.searchNodes() - nodesBefore) * nodeCells;
        return found;
    }
    const std::vector<BoardPattern>& patterns() const { return patterns_; }

  private:
    static std::vector<double> demands(std::span<const CutKind> kinds) {
        std::vector<double> need;
        for (const CutKind& kind : kinds) need.push_back(kind.count);
        return need;
    }

    std::span<const CutKind> kinds_;
    std::span<const StockOption> stocks_;
    LinearProgram lp_;
    PatternWeights fitting_, bounding_;
    std::vector<BoardPattern> patterns_;
    std::map<std::pair<std::size_t, std::vector<int>>, std::size_t> known_;
};

// Takes `boards` of pattern `column` and lowers what is still needed.
void take(const BoardPattern& pattern, int boards, std::vector<int>& need, std::map<std::size_t, int>& taken,
          std::size_t column) {
    taken[column] += boards;
    for (std::size_t k = 0; k < need.size(); ++k) need[k] = std::max(0, need[k] - pattern.counts[k] * boards);
}

bool anyNeeded(const std::vector<int>& need) {
    return std::any_of(need.begin(), need.end(), [](int n) { return n > 0; });
}

} // namespace

double patternsCost(const std::vector<BoardPattern>& patterns, std::span<const StockOption> stocks) {
    double cost = 0;
    for (const BoardPattern& p : patterns) cost += stocks[p.stock].price * p.boards;
    return cost;
}

double lengthBound(std::span<const CutKind> kinds, std::span<const StockOption> stocks, double kerfIn) {
    double perInch = INFINITY;
    for (const StockOption& stock : stocks)
        perInch = std::min(perInch, stock.price / (stock.lengthIn + kerfIn));
    double length = 0;
    for (const CutKind& kind : kinds) length += (kind.lengthIn + kerfIn) * kind.count;
    return std::isfinite(perInch) ? length * perInch : 0;
}

StockSolution solveCuttingStock(std::span<const CutKind> kinds, std::span<const StockOption> stocks,
                                double kerfIn, const std::vector<BoardPattern>& start, std::int64_t& work) {
    const double startCost = patternsCost(start, stocks);
    StockSolution fallback{start, lengthBound(kinds, stocks, kerfIn), SolverOutcome::firstFit};
    if (kinds.empty() || stocks.empty() || work <= 0) return fallback;

    Master master(kinds, stocks, kerfIn);
    for (const BoardPattern& p : start) master.add(p.stock, p.counts);
    std::vector<int> need;
    for (const CutKind& kind : kinds) need.push_back(kind.count);
    double bound = fallback.lowerBound;
    if (!master.optimise(need, work, bound)) return {start, bound, SolverOutcome::firstFit};

    // Residual rounding: take the whole boards of the relaxation, solve again for what is left,
    // and when only fractions remain take one board of the largest; each round covers more.
    std::map<std::size_t, int> taken;
    while (anyNeeded(need)) {
        const std::vector<BoardPattern>& patterns = master.patterns();
        bool tookWhole = false;
        std::size_t largest = patterns.size();
        double largestValue = 0;
        for (std::size_t j = 0; j < patterns.size(); ++j) {
            const double x = master.value(j);
            const int whole = static_cast<int>(std::floor(x + INTEGRAL_TOL));
            if (whole > 0) {
                take(patterns[j], whole, need, taken, j);
                tookWhole = true;
            } else if (x > largestValue) {
                // Only a board that cuts something still needed moves the rounding on.
                bool useful = false;
                for (std::size_t k = 0; k < need.size(); ++k)
                    useful |= need[k] > 0 && patterns[j].counts[k] > 0;
                if (useful) {
                    largest = j;
                    largestValue = x;
                }
            }
        }
        if (!tookWhole) {
            if (largest == patterns.size()) return {start, bound, SolverOutcome::firstFit};
            take(patterns[largest], 1, need, taken, largest);
        }
        if (!anyNeeded(need)) break;
        double unused = 0;
        if (!master.optimise(need, work, unused)) return {start, bound, SolverOutcome::firstFit};
    }

    // The better of the rounding and the start seeds a branch and bound over every pattern
    // generated on the way, which often closes what rounding leaves.
    std::vector<double> boards(master.patterns().size(), 0);
    for (const auto& [column, count] : taken) boards[column] = count;
    std::vector<double> startBoards(master.patterns().size(), 0);
    for (const BoardPattern& p : start) startBoards[master.column(p)] += p.boards;
    const auto costOf = [&](const std::vector<double>& x) {
        double cost = 0;
        for (std::size_t j = 0; j < x.size(); ++j) cost += x[j] * stocks[master.patterns()[j].stock].price;
        return cost;
    };
    if (costOf(startBoards) < costOf(boards)) boards = startBoards;
    if (costOf(boards) > bound + CENT_TOL) boards = master.searchWhole(boards, NODE_LIMIT, work);

    StockSolution solution{{}, bound, SolverOutcome::withinBound};
    for (std::size_t j = 0; j < boards.size(); ++j)
        if (boards[j] > 0) {
            BoardPattern pattern = master.patterns()[j];
            pattern.boards = static_cast<int>(std::lround(boards[j]));
            solution.patterns.push_back(std::move(pattern));
        }
    // Longest stock first, and on each stock the boards with the longest cuts first: the order
    // a stack of lumber is worked through.
    std::sort(solution.patterns.begin(), solution.patterns.end(),
              [&](const BoardPattern& a, const BoardPattern& b) {
                  if (a.stock != b.stock) return a.stock > b.stock;
                  return a.counts > b.counts;
              });
    if (patternsCost(solution.patterns, stocks) > startCost) solution.patterns = start;
    // Prices in whole cents make every plan's cost whole cents, so the bound rounds up to a cent.
    const bool wholeCents = std::all_of(stocks.begin(), stocks.end(), [](const StockOption& s) {
        return std::abs(s.price * 100 - std::round(s.price * 100)) < CENT_TOL;
    });
    if (wholeCents) solution.lowerBound = std::ceil(solution.lowerBound * 100 - CENT_TOL) / 100;
    if (patternsCost(solution.patterns, stocks) <= solution.lowerBound + CENT_TOL)
        solution.outcome = SolverOutcome::optimal;
    return solution;
}

} // namespace tc
