/*
 * Describes one desktop OpenGL context, matching the `#version 330 core` shaders, and hands that
 * same description to Qt as its default format.
 */
#include "surface-format.h"

namespace tc {

QSurfaceFormat viewportSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(8);
    format.setSwapInterval(1);
    return format;
}

void useViewportSurfaceFormat() {
    QSurfaceFormat::setDefaultFormat(viewportSurfaceFormat());
}

} // namespace tc
