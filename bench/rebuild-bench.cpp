// The CPU side of one rebuild of the 3D view (engine, layer meshes with normals and texture
// coordinates, edge overlays, visibility, framing box) as a ratio to the engine alone, both
// measured in the same run.
#include "bench-designs.h"
#include "layer-groups.h"
#include "layer-meshes.h"
#include "shed-engine.h"
#include "view-layers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tc;

Bounds rebuildCpu(const ShedConfig& config) {
    FramingResult result = generateShed(config);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(result, ViewMode::envelope), ColorScheme::type, config);
    applyLayerVisibility(objects, ALL_GROUPS_ON, config);
    return modelBounds(objects);
}

void runRebuild(benchmark::State& state, const ShedConfig& config) {
    for (auto _ : state) benchmark::DoNotOptimize(rebuildCpu(config));
    double rebuild = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(rebuildCpu(config)); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["vs_engine"] = rebuild / engine;
}

} // namespace

BENCHMARK_CAPTURE(runRebuild, stress, tc::bench::stressDesign())->Name("BM_rebuildCpu/stress");
