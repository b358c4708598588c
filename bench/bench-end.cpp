/*
 * Keeps the callbacks in one shared list, appended to on registration and drained from the back.
 */
#include "bench-end.h"

#include <vector>

namespace tc::bench {

namespace {

std::vector<std::function<void()>>& ends() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

void atBenchmarksEnd(std::function<void()> end) {
    ends().push_back(std::move(end));
}

void endBenchmarks() {
    std::vector<std::function<void()>>& registered = ends();
    while (!registered.empty()) {
        std::function<void()> end = std::move(registered.back());
        // Removed before the call, so an end may itself register another, which the loop then runs
        // next.
        registered.pop_back();
        end();
    }
}

} // namespace tc::bench
