// What the OpenGL driver can afford: software rasterizers (Mesa's llvmpipe and softpipe) shade
// every pixel on the CPU, so the renderer picks cheaper anti-aliasing and filtering there.
#pragma once

#include <QOpenGLExtraFunctions>

namespace tc {

// True when the current context renders on the CPU.
bool isSoftwareRasterizer(QOpenGLExtraFunctions& gl);

} // namespace tc
