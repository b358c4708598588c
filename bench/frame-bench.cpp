// One frame of the 3D view at the window's size (1400 × 900), drawn offscreen through the same
// scene and renderer as the window, until the GPU (or the software rasterizer) has finished it.
// Reported as a ratio to the CPU rebuild of the same design, both measured in the same run, with
// the quick frame drawn while something moves under software GL beside it.
// Without an X display the benchmarks are skipped with a message; the rest of the binary runs.
#include "bench-designs.h"
#include "bench-end.h"
#include "rebuild-cpu.h"
#include "surface-format.h"
#include "viewport-widget.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tc;

constexpr QSize WINDOW{1400, 900};

// The application and an offscreen context on the X display, made once and ended after the last
// benchmark; nothing without a display.
QOpenGLContext* benchContext(QOffscreenSurface*& surface) {
    static std::unique_ptr<QGuiApplication> application;
    static std::unique_ptr<QOffscreenSurface> offscreen;
    static std::unique_ptr<QOpenGLContext> context;
    if (!context && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        static int argc = 1;
        static char name[] = "tavish-corrow-bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "xcb");
        useViewportSurfaceFormat();
        application = std::make_unique<QGuiApplication>(argc, argv);
        bench::atBenchmarksEnd([] {
            context.reset();
            offscreen.reset();
            application.reset();
        });
        offscreen = std::make_unique<QOffscreenSurface>();
        offscreen->setFormat(viewportSurfaceFormat());
        offscreen->create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(viewportSurfaceFormat());
        if (!context->create() || !context->makeCurrent(offscreen.get())) context.reset();
    }
    surface = offscreen.get();
    return context.get();
}

void runFrame(benchmark::State& state, const ShedConfig& design) {
    QOffscreenSurface* surface = nullptr;
    QOpenGLContext* context = benchContext(surface);
    if (!context) {
        state.SkipWithError("skipped: drawing needs an X display with OpenGL (DISPLAY unset or unusable)");
        return;
    }
    context->makeCurrent(surface);
    QOpenGLExtraFunctions& gl = *context->extraFunctions();
    ViewportScene scene;
    if (std::string error = scene.initialize(); !error.empty()) {
        state.SkipWithError(("skipped: " + error).c_str());
        return;
    }
    const FramingResult result = generateShed(design);
    scene.rebuild(result, design);
    scene.camera().setAspect(double(WINDOW.width()) / WINDOW.height());
    auto frame = [&] {
        scene.renderFrame(WINDOW);
        gl.glFinish();
    };
    // The frame the window draws while something moves under software GL.
    auto quickFrame = [&] {
        scene.renderFrame(WINDOW, TextureDrawing::now, QUICK_FRAME_SCALE);
        gl.glFinish();
    };
    frame(); // uploads, draws the textures
    for (auto _ : state) frame();
    const double frameSeconds = bench::medianSeconds(15, frame);
    const double rebuildSeconds =
        bench::medianSeconds(15, [&] { benchmark::DoNotOptimize(bench::rebuildCpu(design)); });
    state.counters["frame_ms"] = frameSeconds * 1e3;
    if (scene.isSoftware()) state.counters["quick_frame_ms"] = bench::medianSeconds(15, quickFrame) * 1e3;
    state.counters["vs_rebuild"] = frameSeconds / rebuildSeconds;
    scene.release();
}

} // namespace

BENCHMARK_CAPTURE(runFrame, defaults, tc::DEFAULTS)->Name("BM_frame/defaults")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runFrame, stress, tc::bench::stressDesign())
    ->Name("BM_frame/stress")
    ->Unit(benchmark::kMillisecond);
