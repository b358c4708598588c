// One pointer move of the measuring tool: the snap to the nearest corner, which casts the ray
// through every layer mesh and projects every corner of the first four meshes it meets, as a ratio
// to one generateShed of the same design, both measured in the same run. The pointer rests on a
// stud of the framing view; the studs layer is the largest mesh a snap visits.
#include "bench-designs.h"
#include "layer-groups.h"
#include "layer-meshes.h"
#include "snapping.h"
#include "view-layers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tc;

void runSnap(benchmark::State& state, const ShedConfig& config) {
    // As in the pick benchmark: a large block freed once, so the engine is not timed paying fresh
    // pages for every array.
    benchmark::DoNotOptimize(std::vector<char>(8 << 20).data());
    const FramingResult framed = generateShed(config);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(framed, ViewMode::framing), ColorScheme::type, config);
    applyLayerVisibility(objects, ALL_GROUPS_ON, config);
    OrbitCamera camera;
    camera.setAspect(1400.0 / 900.0);
    camera.setTarget(modelBounds(objects).center());
    camera.setPosition(camera.target() + (CAMERA_START_POSITION - CAMERA_START_TARGET) * 2.0);
    camera.update(0);
    const PixelRect view{0, 0, 1400, 900};
    // The first pixel along the middle row, from the centre outwards, whose nearest hit is a stud.
    std::optional<PixelPoint> pointer;
    for (double dx = 0; dx < 700 && !pointer; dx += 1)
        for (double x : {700 + dx, 700 - dx}) {
            std::optional<Ray> ray = rayThroughPixel(camera, view, {x, 450});
            std::vector<MeshHit> hits = raycastAllSolids(objects, *ray, 1);
            if (!hits.empty() && objects[hits[0].objectIndex].partName == "studs") {
                pointer = PixelPoint{x, 450};
                break;
            }
        }
    if (!pointer) {
        state.SkipWithError("no stud under the middle row");
        return;
    }
    // The widget keeps each mesh's distinct corners from its first snap on.
    MeshCornerCache corners;
    auto snap = [&] { return snapToVertex(objects, camera, view, *pointer, &corners); };
    snap();

    for (auto _ : state) benchmark::DoNotOptimize(snap());
    double snapSeconds = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(snap()); });
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    state.counters["vs_engine"] = snapSeconds / engine;
}

} // namespace

BENCHMARK_CAPTURE(runSnap, stress, tc::bench::stressDesign())->Name("BM_snap/stress");
