// The structure checks' cost as a ratio to framing the same design once, both measured in the
// same run. Under a heavy snow members fail and every fix candidate is checked too, the most
// the checks ever do after a rebuild.
#include "bench-designs.h"
#include "shed-engine.h"
#include "structure-checks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tc;

void runStructure(benchmark::State& state, const ShedConfig& config, double snowPsf) {
    StructureLoads loads;
    loads.groundSnowPsf = snowPsf;
    for (auto _ : state) benchmark::DoNotOptimize(checkStructure(config, loads));
    double checks =
        bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(checkStructure(config, loads)); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["checks"] = static_cast<double>(checkStructure(config, loads).size());
    state.counters["vs_engine"] = checks / engine;
}

} // namespace

BENCHMARK_CAPTURE(runStructure, defaults, tc::DEFAULTS, 30)->Name("BM_structure/defaults");
BENCHMARK_CAPTURE(runStructure, stress, tc::bench::stressDesign(), 30)->Name("BM_structure/stress");
BENCHMARK_CAPTURE(runStructure, stress_heavy_snow, tc::bench::stressDesign(), 150)
    ->Name("BM_structure/stress_heavy_snow");
