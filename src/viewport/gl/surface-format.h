// The OpenGL surface every viewport context is made with.
#pragma once

#include <QSurfaceFormat>

namespace tc {

// OpenGL 3.3 core, 24-bit depth, 8-bit alpha, vsync. No multisampling here: the renderer draws into
// its own multisampled framebuffer, which works the same in the window and offscreen.
QSurfaceFormat viewportSurfaceFormat();

// Makes viewportSurfaceFormat() the application default. Call before the QGuiApplication exists,
// so every widget and offscreen context shares it.
void useViewportSurfaceFormat();

} // namespace tc
