/*
 * Manages the framebuffers a frame is drawn into, kept in and copied from. A frame goes through
 * begin, the caller's drawing and then resolve; only then do present and readBack have something
 * to copy. All of them work on the `drawn_` corner, which may be smaller than the allocated size.
 * Calls need the context that owns the framebuffers to be current.
 */
#include "frame-target.h"

#include <algorithm>

namespace tc {

namespace {

GLuint renderbuffer(QOpenGLExtraFunctions& gl, GLenum format, QSize size, int samples) {
    GLuint id = 0;
    gl.glGenRenderbuffers(1, &id);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 0)
        gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width(), size.height());
    else
        gl.glRenderbufferStorage(GL_RENDERBUFFER, format, size.width(), size.height());
    return id;
}

// A framebuffer of a colour and, when `depth` is not 0, a depth renderbuffer; true when complete.
bool attach(QOpenGLExtraFunctions& gl, GLuint& framebuffer, GLuint color, GLuint depth) {
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth)
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    return gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

// Replaces whatever was allocated before, so the previously kept frame is lost.
bool FrameTarget::allocate(QOpenGLExtraFunctions& gl, QSize size, int samples) {
    release(gl);
    GLint maxSamples = 0;
    if (samples > 0) gl.glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Limits the request to what the driver offers: 8 samples with a limit of 4 become 4. For 0
    // samples the limit is not queried and stays 0.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));

    bool complete = true;
    if (samples > 0) {
        multisampledColor_ = renderbuffer(gl, GL_RGBA8, size, samples);
        multisampledDepth_ = renderbuffer(gl, GL_DEPTH24_STENCIL8, size, samples);
        complete = attach(gl, multisampled_, multisampledColor_, multisampledDepth_);
    } else {
        // Without multisampling the kept framebuffer is drawn into directly and needs its own
        // depth; otherwise keptDepth_ stays 0 and attach() leaves depth out.
        keptDepth_ = renderbuffer(gl, GL_DEPTH24_STENCIL8, size, 0);
    }
    keptColor_ = renderbuffer(gl, GL_RGBA8, size, 0);
    complete = attach(gl, kept_, keptColor_, keptDepth_) && complete;
    gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        release(gl);
        return false;
    }
    // Recorded only on success, so after a failure the next begin() tries to allocate again.
    size_ = size;
    return true;
}

bool FrameTarget::begin(QOpenGLExtraFunctions& gl, QSize size, QSize drawn, int samples) {
    if (size.isEmpty() || drawn.isEmpty()) return false;
    const bool sameSamples = (samples > 0) == (multisampled_ != 0);
    if ((size != size_ || kept_ == 0 || !sameSamples) && !allocate(gl, size, samples)) return false;
    // Limits each dimension by itself: 400 × 700 in a size of 800 × 600 gives 400 × 600.
    drawn_ = drawn.boundedTo(size);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_ : kept_);
    gl.glViewport(0, 0, drawn_.width(), drawn_.height());
    return true;
}

void FrameTarget::resolve(QOpenGLExtraFunctions& gl) {
    if (multisampled_) {
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_);
        // Source and destination rectangles are equal because resolving samples does not allow
        // scaling. Only colour is copied, so the kept framebuffer has no depth of this frame.
        gl.glBlitFramebuffer(0, 0, drawn_.width(), drawn_.height(), 0, 0, drawn_.width(), drawn_.height(),
                             GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    hasFrame_ = true;
}

void FrameTarget::present(QOpenGLExtraFunctions& gl, GLuint target, QSize targetSize) const {
    if (!hasFrame_ || targetSize.isEmpty()) return;
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Equal sizes are copied pixel for pixel; linear filtering is used only when scaling.
    gl.glBlitFramebuffer(0, 0, drawn_.width(), drawn_.height(), 0, 0, targetSize.width(), targetSize.height(),
                         GL_COLOR_BUFFER_BIT, targetSize == drawn_ ? GL_NEAREST : GL_LINEAR);
    // Leaves `target` bound for both reading and drawing, so later drawing does not land in the
    // kept frame.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, target);
}

QImage FrameTarget::readBack(QOpenGLExtraFunctions& gl) const {
    if (!hasFrame_) return {};
    QImage image(drawn_, QImage::Format_RGBA8888);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_);
    // Rows of four-byte pixels are multiples of 4, so this alignment adds no padding and matches
    // the image's own rows.
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glReadPixels(0, 0, drawn_.width(), drawn_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL rows run bottom-up. Alpha stays as drawn: the renderer keeps it at 1 everywhere.
    return image.mirrored();
}

void FrameTarget::release(QOpenGLExtraFunctions& gl) {
    for (GLuint* framebuffer : {&multisampled_, &kept_})
        if (*framebuffer) gl.glDeleteFramebuffers(1, framebuffer);
    for (GLuint* renderbuffer : {&multisampledColor_, &multisampledDepth_, &keptColor_, &keptDepth_})
        if (*renderbuffer) gl.glDeleteRenderbuffers(1, renderbuffer);
    // Zeroed names make a second call delete nothing and make the next begin() allocate afresh.
    multisampled_ = multisampledColor_ = multisampledDepth_ = kept_ = keptColor_ = keptDepth_ = 0;
    size_ = drawn_ = {};
    hasFrame_ = false;
}

} // namespace tc
