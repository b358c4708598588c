// The application object for the GL tests: one QApplication on the xcb platform, made on first
// use, with the viewport's surface format. Without an X display the tests skip themselves, except
// in CI (CI=true), where a missing display is a failure: the GL tests must have run there.
#pragma once

#include <QApplication>

namespace tc {

// True when an application on a real X display is available. False without a display, after
// recording a test failure when running in CI.
bool ensureGlTestApplication();

} // namespace tc
