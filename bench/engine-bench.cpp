// Engine speed as a ratio to a memcpy of the bytes it emits, both measured in the same run, so
// the figure stays comparable across machines.
#include "bench-designs.h"
#include "shed-engine.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <set>

namespace {

using namespace tc;

// Every distinct layer array of a result (skids are shared by both maps and count once).
std::size_t emittedFloats(const FramingResult& r) {
    std::set<const std::vector<float>*> arrays;
    for (const LayerMap* map : {&r.envelope, &r.framing})
        for (const auto& [name, data] : *map) arrays.insert(data.get());
    std::size_t floats = 0;
    for (const auto* a : arrays) floats += a->size();
    return floats;
}

void runEngine(benchmark::State& state, const ShedConfig& config) {
    for (auto _ : state) {
        FramingResult result = generateShed(config);
        benchmark::DoNotOptimize(result);
    }
    FramingResult sample = generateShed(config);
    std::size_t bytes = emittedFloats(sample) * sizeof(float);
    std::vector<char> from(bytes, 1), to(bytes, 0);
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(config)); });
    double copy = bench::medianSeconds(31, [&] {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    });
    state.counters["triangles"] = static_cast<double>(bytes / sizeof(float) / 9);
    state.counters["vs_memcpy"] = engine / copy;
}

void withTemplate(benchmark::State& state, const char* id) {
    runEngine(state, mergeConfig(findTemplate(id)->defaults));
}

} // namespace

BENCHMARK_CAPTURE(runEngine, defaults, tc::DEFAULTS)->Name("BM_generateShed/defaults");
BENCHMARK_CAPTURE(withTemplate, workshop, "workshop")->Name("BM_generateShed/workshop");
BENCHMARK_CAPTURE(runEngine, stress, tc::bench::stressDesign())->Name("BM_generateShed/stress");
BENCHMARK_CAPTURE(runEngine, gambrelStress, tc::bench::gambrelStressDesign())
    ->Name("BM_generateShed/gambrel_stress");
