/*
 * Checks for a display, then sets the platform and default format before constructing the
 * QApplication; later calls find qApp set and reuse it.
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
        // Static because QApplication keeps referring to argc and argv for its whole life.
        static int argc = 1;
        static char name[] = "viewport_gl_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "xcb"); // QOpenGLWidget cannot run on the offscreen platform
        useViewportSurfaceFormat();
        new QApplication(argc, argv);
    }
    return true;
}

} // namespace tc
