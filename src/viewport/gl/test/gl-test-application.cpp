/*
 * Creates the GL tests' QApplication on first use and counts the pixels differing between frames.
 */
#include "gl-test-application.h"

#include "ci-environment.h"
#include "surface-format.h"

#include <gtest/gtest.h>

namespace tc {

bool ensureGlTestApplication() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (runningInCi()) ADD_FAILURE() << "CI is set but there is no X display: the GL tests cannot run";
        return false;
    }
    if (!qApp) {
        // QApplication keeps references to argc and argv, so they are static to last as long as it
        // does.
        static int argc = 1;
        static char name[] = "viewport_gl_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "xcb"); // QOpenGLWidget cannot run on the offscreen platform
        useViewportSurfaceFormat();
        new QApplication(argc, argv);
    }
    return true;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    // The bounds come from `a` alone, so `b` must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace tc
