// Where the viewport draws: a multisampled framebuffer (the antialiasing) resolved into a plain
// one that keeps the last frame, so screenshots and document pages read back the image already
// shown instead of drawing it again.
#pragma once

#include <QImage>
#include <QOpenGLExtraFunctions>
#include <QSize>

namespace tc {

class FrameTarget {
  public:
    // Makes both framebuffers `size` pixels large (re-created only when the size changes) and
    // binds the multisampled one for drawing. Returns false for an empty size or an incomplete
    // framebuffer, leaving nothing bound for drawing.
    bool begin(QOpenGLExtraFunctions& gl, QSize size);
    // Resolves the multisampled frame into the kept one.
    void resolve(QOpenGLExtraFunctions& gl);
    // Copies the kept frame into framebuffer `target` of `targetSize` pixels, scaled smoothly
    // when the sizes differ (a pixel ratio above the cap of 2).
    void present(QOpenGLExtraFunctions& gl, GLuint target, QSize targetSize) const;
    // The kept frame as RGBA (alpha as drawn), row 0 at the top; null before the first frame.
    QImage readBack(QOpenGLExtraFunctions& gl) const;
    QSize size() const { return size_; }
    // Deletes the framebuffers at once.
    void release(QOpenGLExtraFunctions& gl);

  private:
    bool allocate(QOpenGLExtraFunctions& gl, QSize size);

    QSize size_;
    GLuint multisampled_ = 0, multisampledColor_ = 0, multisampledDepth_ = 0;
    GLuint resolved_ = 0, resolvedColor_ = 0;
    bool hasFrame_ = false;
};

} // namespace tc
