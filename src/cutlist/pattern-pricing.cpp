/*
 * Turns lengths into whole-unit weights and solves one knapsack table up to the longest stock.
 * Every shorter stock then reads its answer from the same table at its own capacity. A second
 * table records which chunks were taken, and walking it backwards recovers the counts behind each
 * value.
 */
#include "pattern-pricing.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double UNITS_PER_IN = 16;
constexpr double ROUND_TOL = 1e-6; // units: float lengths written as sixteenths stay exact

} // namespace

PatternWeights patternWeights(std::span<const double> kindIn, std::span<const double> stockIn, double kerfIn,
                              bool roundUp) {
    PatternWeights weights;
    for (double length : kindIn) {
        // The n cuts of a board need n - 1 kerfs, so one kerf goes on each cut and one on the
        // stock. A cut of 10.3 with a kerf of 0.125 is 166.8 units: 167 rounded up, 166 rounded
        // down.
        const double units = (length + kerfIn) * UNITS_PER_IN;
        weights.kind.push_back(
            static_cast<int>(roundUp ? std::ceil(units - ROUND_TOL) : std::floor(units + ROUND_TOL)));
    }
    for (double length : stockIn) {
        const double units = (length + kerfIn) * UNITS_PER_IN;
        weights.stock.push_back(
            static_cast<int>(roundUp ? std::floor(units + ROUND_TOL) : std::ceil(units - ROUND_TOL)));
    }
    return weights;
}

bool sameWeights(const PatternWeights& a, const PatternWeights& b) {
    return a.kind == b.kind && a.stock == b.stock;
}

std::vector<PricedPattern> bestPatterns(const PatternWeights& weights, std::span<const double> worth,
                                        std::span<const int> limit, std::int64_t& work) {
    // The table is sized by the last stock, so the stocks must ascend or a longer one would read
    // past its end.
    const int capacity = weights.stock.empty() ? 0 : std::max(0, weights.stock.back());
    // Each kind splits into chunks of 1, 2, 4 ... cuts, so a 0/1 table over the chunks allows any
    // count up to the limit.
    struct Chunk {
        std::size_t kind;
        int cuts;
        int weight;
        double value;
    };
    std::vector<Chunk> chunks;
    for (std::size_t k = 0; k < weights.kind.size(); ++k) {
        // At least 1, since the weight divides the capacity below.
        const int weight = std::max(1, weights.kind[k]);
        if (worth[k] <= 0 || weight > capacity) continue;
        int left = std::min(limit[k], capacity / weight);
        // The last chunk takes the remainder: a limit of 6 gives chunks of 1, 2 and 3, which reach
        // every count from 0 to 6 and none above.
        for (int cuts = 1; left > 0; cuts *= 2) {
            const int take = std::min(cuts, left);
            chunks.push_back({k, take, take * weight, take * worth[k]});
            left -= take;
        }
    }
    // best[c]: the most worth within c units; taken[chunk][c]: that chunk is in it.
    const std::size_t width = static_cast<std::size_t>(capacity) + 1;
    std::vector<double> best(width, 0);
    std::vector<std::uint8_t> taken(chunks.size() * width, 0);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        std::uint8_t* row = taken.data() + i * width;
        // Running downwards reads cells this chunk has not touched yet; upwards, the chunk could
        // be taken twice.
        for (int c = capacity; c >= chunk.weight; --c) {
            const double with = best[static_cast<std::size_t>(c - chunk.weight)] + chunk.value;
            if (with > best[static_cast<std::size_t>(c)]) {
                best[static_cast<std::size_t>(c)] = with;
                row[c] = 1;
            }
        }
        work += capacity - chunk.weight + 1;
    }
    std::vector<PricedPattern> patterns;
    for (int stock : weights.stock) {
        PricedPattern pattern{0, std::vector<int>(weights.kind.size(), 0)};
        int c = std::max(0, stock);
        pattern.value = best[static_cast<std::size_t>(c)];
        // Chunks are undone last to first, each looked up at the capacity the later ones left.
        // With weights 2 and 3 worth 3 and 4, capacity 5 takes the second, drops to 2, then takes
        // the first.
        for (std::size_t i = chunks.size(); i-- > 0;)
            if (taken[i * width + static_cast<std::size_t>(c)]) {
                pattern.counts[chunks[i].kind] += chunks[i].cuts;
                c -= chunks[i].weight;
            }
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

} // namespace tc
