#include "frame-target.h"

#include <algorithm>

namespace tc {

namespace {

constexpr GLint WANTED_SAMPLES = 4;

} // namespace

bool FrameTarget::allocate(QOpenGLExtraFunctions& gl, QSize size) {
    release(gl);
    GLint maxSamples = 0;
    gl.glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    GLint samples = std::clamp(maxSamples, 0, WANTED_SAMPLES);

    gl.glGenRenderbuffers(1, &multisampledColor_);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor_);
    gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width(), size.height());
    gl.glGenRenderbuffers(1, &multisampledDepth_);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, multisampledDepth_);
    gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.width(),
                                        size.height());
    gl.glGenFramebuffers(1, &multisampled_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor_);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                 multisampledDepth_);
    bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    gl.glGenRenderbuffers(1, &resolvedColor_);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width(), size.height());
    gl.glGenFramebuffers(1, &resolved_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
    complete = complete && gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        release(gl);
        return false;
    }
    size_ = size;
    return true;
}

bool FrameTarget::begin(QOpenGLExtraFunctions& gl, QSize size) {
    if (size.isEmpty()) return false;
    if ((size != size_ || multisampled_ == 0) && !allocate(gl, size)) return false;
    gl.glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    gl.glViewport(0, 0, size.width(), size.height());
    return true;
}

void FrameTarget::resolve(QOpenGLExtraFunctions& gl) {
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    gl.glBlitFramebuffer(0, 0, size_.width(), size_.height(), 0, 0, size_.width(), size_.height(),
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    hasFrame_ = true;
}

void FrameTarget::present(QOpenGLExtraFunctions& gl, GLuint target, QSize targetSize) const {
    if (!hasFrame_ || targetSize.isEmpty()) return;
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    gl.glBlitFramebuffer(0, 0, size_.width(), size_.height(), 0, 0, targetSize.width(), targetSize.height(),
                         GL_COLOR_BUFFER_BIT, targetSize == size_ ? GL_NEAREST : GL_LINEAR);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, target);
}

QImage FrameTarget::readBack(QOpenGLExtraFunctions& gl) const {
    if (!hasFrame_) return {};
    QImage image(size_, QImage::Format_RGBA8888);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL rows run bottom-up. Alpha stays as drawn: the renderer keeps it at 1 everywhere.
    return image.mirrored();
}

void FrameTarget::release(QOpenGLExtraFunctions& gl) {
    for (GLuint* framebuffer : {&multisampled_, &resolved_})
        if (*framebuffer) gl.glDeleteFramebuffers(1, framebuffer);
    for (GLuint* renderbuffer : {&multisampledColor_, &multisampledDepth_, &resolvedColor_})
        if (*renderbuffer) gl.glDeleteRenderbuffers(1, renderbuffer);
    multisampled_ = multisampledColor_ = multisampledDepth_ = resolved_ = resolvedColor_ = 0;
    size_ = {};
    hasFrame_ = false;
}

} // namespace tc
