// The build plan export at the window's size (1400 × 900): the whole export (fourteen views
// rendered offscreen, their JPEG encoding, the page composition, the PDF and its file) as
// `seconds`, and as `vs_captures`, a ratio to the fourteen renders of the same views alone, both
// measured in the same run. The renders dominate under software GL; the ratio shows what the rest
// adds on top of them.
// Without an X display the benchmarks are skipped with a message; the rest of the binary runs.
#include "bench-designs.h"
#include "bench-end.h"
#include "plan-captures.h"
#include "plan-values.h"
#include "shed-pdf-export.h"
#include "surface-format.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

namespace {

using namespace tc;

constexpr QSize PLAN_WINDOW{1400, 900};

// The offscreen renderer on the X display, made once and ended after the last benchmark; nothing
// without a usable display. The frame benchmark, registered before this one, may have made the
// application already.
OffscreenRenderer* benchRenderer() {
    static std::unique_ptr<QGuiApplication> application;
    static std::unique_ptr<OffscreenRenderer> renderer;
    if (!renderer && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (!qApp) {
            static int argc = 1;
            static char name[] = "tavish-corrow-bench";
            static char* argv[] = {name, nullptr};
            qputenv("QT_QPA_PLATFORM", "xcb");
            useViewportSurfaceFormat();
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
        bench::atBenchmarksEnd([] {
            renderer.reset();
            application.reset();
        });
        renderer = std::make_unique<OffscreenRenderer>();
        if (!renderer->error().empty()) renderer.reset();
    }
    return renderer.get();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void runExportPlan(benchmark::State& state, const ShedConfig& design) {
    OffscreenRenderer* renderer = benchRenderer();
    QTemporaryDir folder;
    if (!renderer || !folder.isValid()) {
        state.SkipWithError("skipped: drawing needs an X display with OpenGL (DISPLAY unset or unusable)");
        return;
    }
    const std::string path = folder.filePath("plan.pdf").toStdString();
    std::string error;
    auto exportPlan = [&] {
        BuildPlanResult result = exportShedPdf(*renderer, design, ViewState{}, PLAN_WINDOW, path);
        if (!result.ok()) error = result.error;
    };
    const std::vector<PlanCapture> captures = planCaptures(readPlanValues(design), ViewState{});
    // The renders alone hand each frame to a second thread that drops it, as the export hands it
    // to its encoder: freeing a 5 MB frame on the drawing thread costs tens of milliseconds under
    // software GL, and a baseline that paid for it would flatter the export.
    auto captureViews = [&] {
        std::future<void> dropping;
        for (const PlanCapture& capture : captures) {
            OffscreenImage frame = renderer->render(capture.view, PLAN_WINDOW);
            if (dropping.valid()) dropping.get();
            dropping = std::async(std::launch::async, [frame = std::move(frame)] {});
        }
        if (dropping.valid()) dropping.get();
    };
    exportPlan(); // draws the textures and sets the model
    for (auto _ : state) exportPlan();
    if (!error.empty()) {
        std::string message = "export failed: ";
        message.append(error);
        state.SkipWithError(message.c_str());
        return;
    }
    // Alternated, so that both see the same share of a busy machine, then the median of each.
    std::vector<double> exportTimes, captureTimes;
    for (int i = 0; i < 5; ++i) {
        exportTimes.push_back(bench::medianSeconds(1, exportPlan));
        captureTimes.push_back(bench::medianSeconds(1, captureViews));
    }
    const double exportSeconds = median(exportTimes);
    const double captureSeconds = median(captureTimes);
    state.counters["seconds"] = exportSeconds;
    state.counters["vs_captures"] = exportSeconds / captureSeconds;
}

} // namespace

BENCHMARK_CAPTURE(runExportPlan, defaults, tc::DEFAULTS)
    ->Name("BM_exportPlan/defaults")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(runExportPlan, stress, tc::bench::stressDesign())
    ->Name("BM_exportPlan/stress")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
