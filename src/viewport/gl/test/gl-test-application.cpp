#include "gl-test-application.h"

#include "surface-format.h"

namespace tc {

bool ensureGlTestApplication() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    if (!qApp) {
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
