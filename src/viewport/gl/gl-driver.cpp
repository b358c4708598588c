/*
 * Recognises CPU rendering by searching the context's renderer string for either of two rasterizer
 * names.
 */
#include "gl-driver.h"

#include <string_view>

namespace tc {

bool isSoftwareRasterizer(QOpenGLExtraFunctions& gl) {
    const char* renderer = reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER));
    // A null string is treated as empty and matches neither name.
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

} // namespace tc
