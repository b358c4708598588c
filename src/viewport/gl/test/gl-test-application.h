// The application object for the GL tests: one QApplication on the xcb platform, made on first
// use, with the viewport's surface format. Without an X display the tests skip themselves, except
// in CI (CI=true), where a missing display is a failure: the GL tests must have run there.
#pragma once

#include <QApplication>
#include <QImage>
#include <QSize>

namespace tc {

// True when an application on a real X display is available. False without a display, after
// recording a test failure when running in CI.
bool ensureGlTestApplication();

// The size of the frames the GL tests draw.
inline constexpr QSize FRAME{320, 200};

// How many pixels two frames of one size differ in.
int differingPixels(const QImage& a, const QImage& b);

} // namespace tc
