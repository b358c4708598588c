// Upload of the procedural texture images into repeating, mipmapped OpenGL textures.
#pragma once

#include <QImage>
#include <QOpenGLExtraFunctions>

namespace tc {

// Anisotropic filtering level of every repeating texture, where the driver offers it in hardware.
inline constexpr float TEXTURE_ANISOTROPY = 4.0f;

// Creates a GL texture from `image` in the current context: sRGB storage (so the shader samples
// linear colour), repeat wrap in both directions, trilinear mipmaps, and anisotropic filtering on
// hardware renderers (software rasterizers stall on it). The image is flipped on upload so texture
// coordinate v = 0 is its bottom row and v grows towards its top, the convention every
// texture-coordinate rule of the viewport is written in. Software rasterizers sample one mip level
// (bilinear) instead of two. Returns 0 for a null image.
GLuint uploadRepeatingTexture(QOpenGLExtraFunctions& gl, const QImage& image);

// One texture slot that follows an image: re-uploads when the image's cacheKey changes, so a
// redrawn texture replaces the old one on the GPU and an unchanged one is never uploaded twice.
class GpuTexture {
  public:
    // The GL texture for `image`, uploading it when it is not the image last seen.
    GLuint track(QOpenGLExtraFunctions& gl, const QImage& image);
    // Deletes the GL texture at once; the next track() uploads again.
    void release(QOpenGLExtraFunctions& gl);

  private:
    qint64 key_ = 0;
    GLuint id_ = 0;
};

} // namespace tc
