// The assistant's offline parser over a mix of everyday requests, as a ratio to one generateShed
// of the default design, both measured in the same run: a reply should never take longer than
// the rebuild it leads to.
#include "bench-designs.h"
#include "design-request-parser.h"
#include "shed-engine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace tc;

constexpr std::array<std::string_view, 20> REQUESTS = {
    "make it 12x16 with a 6/12 roof and a window on the south wall",
    "12' x 16'",
    "make it 2 feet wider",
    "8 ft walls",
    "steeper",
    "lean-to roof",
    "eave overhang 18 inches and rake overhang 1 foot",
    "ridge at 40%",
    "studs 24 inches on center",
    "red siding with white trim and charcoal shingles",
    "vinyl siding",
    "call it Garden Shed",
    "add a window on the south wall",
    "two windows on each side",
    "a double door on the front",
    "remove the windows on the east wall",
    "no windows",
    "make the door 42 inches wide",
    "10x12 lean-to with 7 ft walls, vinyl siding and a door on the front",
    "what colour is the sky?",
};

// Every request of the mix once.
void parseAll(const ShedConfig& current) {
    for (std::string_view request : REQUESTS) benchmark::DoNotOptimize(parseDesignRequest(request, current));
}

void BM_parse(benchmark::State& state) {
    const ShedConfig current = mergeConfig(findTemplate("workshop")->defaults);
    parseAll(current); // builds the phrase index once, as the first request of a session does
    for (auto _ : state) parseAll(current);
    const ShedConfig defaults = mergeConfig(nullptr);
    double perRequest = bench::medianSeconds(31, [&] { parseAll(current); }) / REQUESTS.size();
    double engine = bench::medianSeconds(31, [&] { benchmark::DoNotOptimize(generateShed(defaults)); });
    state.counters["requests"] = static_cast<double>(REQUESTS.size());
    state.counters["vs_engine"] = perRequest / engine;
}

} // namespace

BENCHMARK(BM_parse);
