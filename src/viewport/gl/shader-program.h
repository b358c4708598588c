// The pieces both renderers share: linking a shader program and a colour's channels as uniforms.
#pragma once

#include "color-schemes.h"

#include <QOpenGLShaderProgram>

#include <memory>
#include <string>

namespace tc {

// The linked program of two sources, or null with "<what> program failed: <log>" in `error`.
std::unique_ptr<QOpenGLShaderProgram> buildProgram(const char* vertex, const char* fragment,
                                                   std::string& error, const char* what);

// One 8-bit channel of `color` (shift 16 red, 8 green, 0 blue) as 0..1.
inline float channel(Rgb color, int shift) {
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

} // namespace tc
