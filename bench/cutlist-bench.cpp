// The cut list's cost as a ratio to framing the same design once, both measured in the same run:
// pieces read back from the model, grouped under marks, cut from stock at the least cost and priced.
#include "bench-designs.h"
#include "cutting-plan.h"
#include "shed-engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tc;

CuttingPlan cutListAndPlan(const ShedConfig& config, const PlanOptions& options = {}) {
    const CutList list = cutListOf(generateShedPieces(config));
    return planCuts(list, options);
}

void runCutList(benchmark::State& state, const ShedConfig& config) {
    for (auto _ : state) benchmark::DoNotOptimize(cutListAndPlan(config));
    const CuttingPlan sample = cutListAndPlan(config);
    const PlanOptions firstFit{DEFAULT_KERF_IN, 0};
    double cutList = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(cutListAndPlan(config)); });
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

BENCHMARK_CAPTURE(runCutList, stress, tc::bench::stressDesign())->Name("BM_cutList/stress");
