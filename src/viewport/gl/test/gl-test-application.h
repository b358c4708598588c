// The application object for the GL tests: one QApplication on the xcb platform, made on first
// use, with the viewport's surface format. Tests skip themselves when there is no X display.
#pragma once

#include <QApplication>

namespace tc {

// True when an application on a real X display is available.
bool ensureGlTestApplication();

} // namespace tc
