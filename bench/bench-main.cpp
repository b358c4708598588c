// The benchmark program: Google Benchmark's own main, with what the benchmarks made ended before
// the program's statics go.
#include "bench-end.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    tc::bench::endBenchmarks();
    benchmark::Shutdown();
    return 0;
}
