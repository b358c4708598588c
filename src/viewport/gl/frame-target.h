// Where the viewport draws: a framebuffer that keeps the last frame, so screenshots and document
// pages read back the image already shown instead of drawing it again. With multisampling the
// frame is drawn into a multisampled framebuffer and resolved into the kept one; without, it is
// drawn into the kept one directly.
#pragma once

#include <QImage>
#include <QOpenGLExtraFunctions>
#include <QSize>

namespace tc {

class FrameTarget {
  public:
    // Makes the framebuffers `size` pixels large with `samples` samples per pixel (0 for none;
    // re-created only when either changes), binds the one to draw into and sets the viewport to
    // its `drawn` corner (at most `size`; smaller for a quick frame that present() scales up).
    // Returns false for an empty size or an incomplete framebuffer, leaving nothing bound.
    bool begin(QOpenGLExtraFunctions& gl, QSize size, QSize drawn, int samples);
    // Makes the frame just drawn the kept one (resolving the samples, if any).
    void resolve(QOpenGLExtraFunctions& gl);
    // Copies the kept frame into framebuffer `target` of `targetSize` pixels, scaled smoothly
    // when the sizes differ (a pixel ratio above the cap of 2).
    void present(QOpenGLExtraFunctions& gl, GLuint target, QSize targetSize) const;
    // The kept frame as RGBA (alpha as drawn), row 0 at the top, of the size it was drawn at;
    // null before the first frame.
    QImage readBack(QOpenGLExtraFunctions& gl) const;
    QSize size() const { return size_; }
    // The size the last frame was drawn at.
    QSize drawn() const { return drawn_; }
    // Deletes the framebuffers at once.
    void release(QOpenGLExtraFunctions& gl);

  private:
    bool allocate(QOpenGLExtraFunctions& gl, QSize size, int samples);

    QSize size_, drawn_;
    GLuint multisampled_ = 0, multisampledColor_ = 0, multisampledDepth_ = 0;
    GLuint kept_ = 0, keptColor_ = 0, keptDepth_ = 0;
    bool hasFrame_ = false;
};

} // namespace tc
