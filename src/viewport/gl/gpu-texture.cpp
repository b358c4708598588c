#include "gpu-texture.h"

#include "gl-driver.h"

#include <QOpenGLContext>
#include <algorithm>

namespace tc {

namespace {

// From GL_EXT_texture_filter_anisotropic (core only since 4.6, so not in the 3.3 headers).
constexpr GLenum TEXTURE_MAX_ANISOTROPY = 0x84FE;
constexpr GLenum MAX_TEXTURE_MAX_ANISOTROPY = 0x84FF;

// Mesa's software rasterizers offer the extension, but their anisotropic sampling can spend
// seconds on one texture seen almost edge-on (a door brace at the wrong angle froze the view for
// twelve seconds under llvmpipe), so there the textures keep plain filtering.
bool hasAnisotropicFiltering(bool software) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && !software &&
           (context->hasExtension("GL_EXT_texture_filter_anisotropic") ||
            context->hasExtension("GL_ARB_texture_filter_anisotropic"));
}

} // namespace

GLuint uploadRepeatingTexture(QOpenGLExtraFunctions& gl, const QImage& image) {
    if (image.isNull()) return 0;
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint id = 0;
    gl.glGenTextures(1, &id);
    gl.glBindTexture(GL_TEXTURE_2D, id);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, pixels.width(), pixels.height(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.constBits());
    gl.glGenerateMipmap(GL_TEXTURE_2D);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // On the CPU a trilinear lookup reads two mip levels per pixel; the nearest level halves that
    // for a difference few eyes see on these noisy textures.
    const bool software = isSoftwareRasterizer(gl);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                       software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (hasAnisotropicFiltering(software)) {
        GLfloat maximum = 1.0f;
        gl.glGetFloatv(MAX_TEXTURE_MAX_ANISOTROPY, &maximum);
        gl.glTexParameterf(GL_TEXTURE_2D, TEXTURE_MAX_ANISOTROPY, std::min(TEXTURE_ANISOTROPY, maximum));
    }
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

GLuint GpuTexture::track(QOpenGLExtraFunctions& gl, const QImage& image) {
    if (id_ != 0 && image.cacheKey() == key_) return id_;
    release(gl);
    id_ = uploadRepeatingTexture(gl, image);
    key_ = image.cacheKey();
    return id_;
}

void GpuTexture::release(QOpenGLExtraFunctions& gl) {
    if (id_ != 0) gl.glDeleteTextures(1, &id_);
    id_ = 0;
    key_ = 0;
}

} // namespace tc
