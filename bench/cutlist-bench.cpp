// The cut list's cost as a ratio to framing the same design once, both measured in the same run:
// pieces read back from the model, grouped under marks, cut from stock at the least cost and priced.
#include "bench-designs.h"
#include "cutting-plan.h"
#include "price-list.h"
#include "shed-engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tc;

CuttingPlan cutListAndPlan(const ShedConfig& config, const PlanOptions& options = {}) {
    const CutList list = cutListOf(generateShedPieces(config));
    return planCuts(list, options);
}

// A lumberyard that also sells 18 and 20 ft boards (a tenth dearer by the foot than 16 ft), so the
// stress design's long rafters and joists are bought whole rather than left without a price.
const PriceCatalog& longBoardPrices() {
    static const PriceCatalog prices = [] {
        std::string csv = "item,length_ft,price\n";
        for (const StockEntry& entry : PRICE_CATALOG.lumber)
            for (double feet : {18.0, 20.0})
                csv += std::string(entry.key) + "," + std::to_string(feet) + "," +
                       std::to_string(entry.prices.back().price / entry.prices.back().length * feet * 1.1) +
                       "\n";
        return *readPriceList(csv).prices;
    }();
    return prices;
}

void runCutList(benchmark::State& state, const ShedConfig& config, const PriceCatalog* prices) {
    PlanOptions options;
    options.prices = prices;
    for (auto _ : state) benchmark::DoNotOptimize(cutListAndPlan(config, options));
    const CuttingPlan sample = cutListAndPlan(config, options);
    PlanOptions firstFit = options;
    firstFit.solverWork = 0;
    double cutList =
        bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(cutListAndPlan(config, options)); });
    double withoutSolver =
        bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(cutListAndPlan(config, firstFit)); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["boards"] = static_cast<double>(sample.boards.size());
    state.counters["gap_pct"] = sample.gapPct;
    state.counters["first_fit_cost"] = cutListAndPlan(config, firstFit).totalCost;
    state.counters["cost"] = sample.totalCost;
    // The whole command's work, framing included, over framing alone; and what the cut list adds.
    state.counters["vs_engine"] = cutList / engine;
    state.counters["added_vs_engine"] = (cutList - engine) / engine;
    // The part of the whole that goes to the cost-optimal search rather than first fit alone.
    state.counters["solver_share"] = (cutList - withoutSolver) / cutList;
}

} // namespace

BENCHMARK_CAPTURE(runCutList, stress, tc::bench::stressDesign(), &tc::PRICE_CATALOG)
    ->Name("BM_cutList/stress");
BENCHMARK_CAPTURE(runCutList, stress_long_boards, tc::bench::stressDesign(), &longBoardPrices())
    ->Name("BM_cutList/stress_long_boards");
