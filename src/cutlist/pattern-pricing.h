// The pricing step of column generation for cutting stock: given what each kind of cut is worth,
// the most valuable set of cuts every stock length can hold. A bounded knapsack solved by dynamic
// programming over whole length units, one table for every stock length at once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tc {

// The weights of the knapsack: each kind's length with one kerf, and each stock's length with one
// kerf more (the last cut needs none), all in whole units.
struct PatternWeights {
    std::vector<int> kind;  // per kind of cut
    std::vector<int> stock; // per stock length, ascending
};

// Whole units of 1/16 in. `roundUp` rounds every cut up and every stock down, so each pattern found
// fits the real lengths; rounding the other way makes every real pattern fit, which is what a
// lower bound needs. With lengths and kerf in sixteenths both are the same, exact weights.
PatternWeights patternWeights(std::span<const double> kindIn, std::span<const double> stockIn, double kerfIn,
                              bool roundUp);

// True when the two roundings agree, so one table serves patterns and bounds.
bool sameWeights(const PatternWeights& a, const PatternWeights& b);

struct PricedPattern {
    double value;            // the worth of its cuts
    std::vector<int> counts; // cuts of each kind
};

// For each stock, the most valuable pattern with at most `limit[k]` cuts of kind k. Kinds of
// no positive worth are left out. `work` grows by the table cells filled.
std::vector<PricedPattern> bestPatterns(const PatternWeights& weights, std::span<const double> worth,
                                        std::span<const int> limit, std::int64_t& work);

} // namespace tc
