// Vertex arrays on the GPU: one vertex array object with one buffer per attribute.
#pragma once

#include <QOpenGLExtraFunctions>
#include <initializer_list>
#include <vector>

namespace tc {

// One attribute's data, uploaded as-is from the caller's floats (no copy on the CPU side).
struct VertexAttribute {
    GLuint location;
    int components;    // floats per vertex
    const float* data; // nullptr or an empty count leaves the attribute unset
    std::size_t floatCount;
};

class GpuGeometry {
  public:
    GpuGeometry() = default;
    // Uploads the attributes into a new vertex array; `primitive` is GL_TRIANGLES or GL_LINES. The
    // vertex count comes from the first attribute. Needs a current context.
    GpuGeometry(QOpenGLExtraFunctions& gl, GLenum primitive,
                std::initializer_list<VertexAttribute> attributes);

    // Draws every vertex; nothing for empty geometry.
    void draw(QOpenGLExtraFunctions& gl) const;
    // Deletes the GPU buffers at once. Safe to call twice.
    void release(QOpenGLExtraFunctions& gl);

    bool isEmpty() const { return vertexCount_ == 0; }

  private:
    GLenum primitive_ = GL_TRIANGLES;
    GLsizei vertexCount_ = 0;
    GLuint vertexArray_ = 0;
    std::vector<GLuint> buffers_;
};

} // namespace tc
