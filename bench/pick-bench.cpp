// One click in the 3D view, the ray cast through every visible layer mesh and the classification
// of the nearest hit, as a ratio to one generateShed of the same design, both measured in the same
// run: a click should cost no more than the rebuild that every edit already pays for.
#include "bench-designs.h"
#include "click-pick.h"
#include "layer-groups.h"
#include "layer-meshes.h"
#include "view-layers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tc;

void runPick(benchmark::State& state, const ShedConfig& config) {
    // glibc gives the top of the heap back after every call until a large block has been freed,
    // which any session of the program does early; without it the engine would be timed paying
    // fresh pages for every array, as it never is in use.
    benchmark::DoNotOptimize(std::vector<char>(8 << 20).data());
    const FramingResult framed = generateShed(config);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(framed, ViewMode::envelope), ColorScheme::type, config);
    applyLayerVisibility(objects, ALL_GROUPS_ON, config);
    const RebuildFacts facts = rebuildFactsOf(framed);
    // The window's size and start direction, aimed at the middle of the model: the click at the
    // view's centre lands on the shed.
    OrbitCamera camera;
    camera.setAspect(1400.0 / 900.0);
    camera.setTarget(modelBounds(objects).center());
    camera.setPosition(camera.target() + (CAMERA_START_POSITION - CAMERA_START_TARGET) * 2.0);
    const PixelRect view{0, 0, 1400, 900};
    auto click = [&] { return pickSelection(objects, camera, view, {700, 450}, config, facts); };
    if (!click()) state.SkipWithError("the click selects nothing");

    for (auto _ : state) benchmark::DoNotOptimize(click());
    double pick = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(click()); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["vs_engine"] = pick / engine;
}

} // namespace

BENCHMARK_CAPTURE(runPick, stress, tc::bench::stressDesign())->Name("BM_pick/stress");
