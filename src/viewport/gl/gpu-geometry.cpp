/*
 * Uploads float arrays into GPU buffers, draws them through one vertex array and deletes them on
 * request. The GL objects are not freed on destruction, so the owner must call release() with the
 * context current.
 */
#include "gpu-geometry.h"

namespace tc {

GpuGeometry::GpuGeometry(QOpenGLExtraFunctions& gl, GLenum primitive,
                         std::initializer_list<VertexAttribute> attributes)
    : primitive_(primitive) {
    // Creates no GL objects and leaves the vertex count at 0, so draw() and release() have nothing
    // to do.
    if (attributes.size() == 0 || attributes.begin()->floatCount == 0) return;
    const VertexAttribute& first = *attributes.begin();
    // For example, 36 floats at 3 per vertex make 12 vertices; the other attributes must supply as
    // many.
    vertexCount_ = static_cast<GLsizei>(first.floatCount / static_cast<std::size_t>(first.components));
    gl.glGenVertexArrays(1, &vertexArray_);
    gl.glBindVertexArray(vertexArray_);
    for (const VertexAttribute& attribute : attributes) {
        if (!attribute.data || attribute.floatCount == 0) continue;
        GLuint buffer = 0;
        gl.glGenBuffers(1, &buffer);
        buffers_.push_back(buffer);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(attribute.floatCount * sizeof(float)),
                        attribute.data, GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(attribute.location);
        // Records the buffer bound just above as this attribute's source, so the binding must come
        // first; stride 0 means tightly packed.
        gl.glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    gl.glBindVertexArray(0);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GpuGeometry::draw(QOpenGLExtraFunctions& gl) const {
    if (vertexCount_ == 0) return;
    gl.glBindVertexArray(vertexArray_);
    gl.glDrawArrays(primitive_, 0, vertexCount_);
    gl.glBindVertexArray(0);
}

void GpuGeometry::release(QOpenGLExtraFunctions& gl) {
    if (!buffers_.empty()) gl.glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    if (vertexArray_ != 0) gl.glDeleteVertexArrays(1, &vertexArray_);
    buffers_.clear();
    vertexArray_ = 0;
    vertexCount_ = 0;
}

} // namespace tc
