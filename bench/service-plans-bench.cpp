// Build plans from the standalone service under load: the program itself (tavish-corrow-service
// beside this binary, or TC_BENCH_SERVICE) on loopback, asked for the same plan by 1 client and
// then by 4 at once, each client sending its next request as soon as the last is answered.
// Reported: plans a second for each, `scaling` (4 clients over 1; the goal is at least 3 on 4
// cores), the medians and 99th percentiles, and `p99_4_vs_p50_1` (the goal is under 2). The server
// gets --workers 4 unless TC_BENCH_SERVICE_ARGS says otherwise (empty for a program without the
// option). Without an X display the benchmark is skipped with a message.
#include "service-process.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PLANS_EACH = 6;
const std::string PLAN_REQUEST = R"({"config":{"WIDTH":10,"DEPTH":12}})";

std::string environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

std::vector<std::string> serviceArgs(const std::filesystem::path& dataDir) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::string> args = {
        environment("TC_BENCH_SERVICE", (self.parent_path() / "tavish-corrow-service").c_str()), "--port",
        "0", "--data-dir", dataDir.string()};
    std::istringstream extra(environment("TC_BENCH_SERVICE_ARGS", "--workers 4"));
    for (std::string arg; extra >> arg;) args.push_back(arg);
    return args;
}

struct Run {
    double seconds = 0;
    std::vector<double> latencies; // milliseconds, of the plans answered 200
    int failures = 0;
};

// `clients` clients asking for PLANS_EACH plans each, at once.
Run askForPlans(int port, int clients) {
    Run run;
    std::vector<Run> each(static_cast<std::size_t>(clients));
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(120, 0);
            for (int i = 0; i < PLANS_EACH; ++i) {
                const auto sent = Clock::now();
                const auto reply = client.Post("/api/tc/build-plan-pdf", PLAN_REQUEST, "application/json");
                if (!reply || reply->status != 200) {
                    ++each[std::size_t(c)].failures;
                    continue;
                }
                each[std::size_t(c)].latencies.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        });
    for (std::thread& thread : threads) thread.join();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const Run& one : each) {
        run.latencies.insert(run.latencies.end(), one.latencies.begin(), one.latencies.end());
        run.failures += one.failures;
    }
    std::sort(run.latencies.begin(), run.latencies.end());
    return run;
}

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size() - 1) + 0.5))];
}

void BM_servicePlans(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display: the service's plans need one for their views");
        return;
    }
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tc-bench-service-" + std::to_string(::getpid()));
    tc::test::ServiceProcess service(serviceArgs(dataDir), true);
    if (service.port() <= 0) {
        state.SkipWithError("the service did not start");
        return;
    }
    askForPlans(service.port(), 4); // every worker makes its renderer before the clock runs
    for (auto _ : state) {
        const Run one = askForPlans(service.port(), 1);
        const Run four = askForPlans(service.port(), 4);
        const double perSecond1 = double(one.latencies.size()) / one.seconds;
        const double perSecond4 = double(four.latencies.size()) / four.seconds;
        state.counters["plans_per_s_1"] = perSecond1;
        state.counters["plans_per_s_4"] = perSecond4;
        state.counters["scaling"] = perSecond4 / perSecond1;
        state.counters["p50_1_ms"] = percentile(one.latencies, 0.5);
        state.counters["p99_1_ms"] = percentile(one.latencies, 0.99);
        state.counters["p50_4_ms"] = percentile(four.latencies, 0.5);
        state.counters["p99_4_ms"] = percentile(four.latencies, 0.99);
        state.counters["p99_4_vs_p50_1"] = percentile(four.latencies, 0.99) / percentile(one.latencies, 0.5);
        state.counters["failed"] = one.failures + four.failures;
    }
    service.end(SIGTERM);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_servicePlans)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
