// The CPU side of one rebuild of the 3D view (engine, layer meshes with normals and texture
// coordinates, edge overlays, visibility, framing box) as a ratio to the engine alone, both
// measured in the same run.
#include "bench-designs.h"
#include "rebuild-cpu.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tc;
using bench::rebuildCpu;

void runRebuild(benchmark::State& state, const ShedConfig& config) {
    for (auto _ : state) benchmark::DoNotOptimize(rebuildCpu(config));
    double rebuild = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(rebuildCpu(config)); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["vs_engine"] = rebuild / engine;
}

} // namespace

BENCHMARK_CAPTURE(runRebuild, stress, tc::bench::stressDesign())->Name("BM_rebuildCpu/stress");
