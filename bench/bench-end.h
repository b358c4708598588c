// What the benchmarks made once and must end before the program does. Qt's own globals are gone
// by the time a static of ours would be destroyed, so a GL context or an application left to
// static destruction crashes the exit; they are ended here instead, after the last benchmark.
#pragma once

#include <functional>

namespace tc::bench {

// `end` runs once the benchmarks have run, after every end registered later than it.
void atBenchmarksEnd(std::function<void()> end);

// Runs the registered ends, newest first; called once by the benchmark program's main.
void endBenchmarks();

} // namespace tc::bench
