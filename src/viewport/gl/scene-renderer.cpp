#include "scene-renderer.h"

#include "ground-geometry.h"
#include "shader-sources.h"

#include <QOpenGLContext>
#include <cmath>

namespace tc {

namespace {

// How far lines are drawn in front of where they lie, in feet: a quarter inch lets an edge beat
// the face it bounds at all but grazing angles (a depth-slope offset on the faces instead grows
// without bound there and showed stud edges through the siding), and the thinnest skin that hides
// framing edges is thicker than this.
constexpr double LINES_TOWARDS_EYE = 0.25 / 12;

struct LinearRgb {
    float r, g, b;
};

float srgbChannelToLinear(unsigned channel) {
    float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

LinearRgb linearColor(Rgb color) {
    return {srgbChannelToLinear((color >> 16) & 0xFF), srgbChannelToLinear((color >> 8) & 0xFF),
            srgbChannelToLinear(color & 0xFF)};
}

float channel(Rgb color, int shift) {
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

std::unique_ptr<QOpenGLShaderProgram> buildProgram(const char* vertex, const char* fragment,
                                                   std::string& error) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link()) {
        error = "shader program failed: " + program->log().toStdString();
        return nullptr;
    }
    return program;
}

void setMatrix(QOpenGLExtraFunctions& gl, QOpenGLShaderProgram& program, const char* name, const Mat4& m) {
    gl.glUniformMatrix4fv(program.uniformLocation(name), 1, GL_FALSE, m.data());
}

Mat4 multiply(const Mat4& a, const Mat4& b) {
    Mat4 out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) out[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return out;
}

} // namespace

std::string SceneRenderer::initialize(const QImage& groundTexture) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return "no current OpenGL context";
    gl_ = context->extraFunctions();
    std::string error;
    lit_ = buildProgram(LIT_VERTEX_SHADER, LIT_FRAGMENT_SHADER, error);
    if (lit_) lines_ = buildProgram(LINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER, error);
    if (!lines_) return error;

    GroundMesh ground = groundMesh();
    ground_ = GpuGeometry(*gl_, GL_TRIANGLES,
                          {{0, 3, ground.positions.data(), ground.positions.size()},
                           {1, 3, ground.normals.data(), ground.normals.size()},
                           {2, 2, ground.uvs.data(), ground.uvs.size()}});
    groundTexture_ = uploadRepeatingTexture(*gl_, groundTexture);
    GridLines grid = gridLines();
    grid_ = GpuGeometry(*gl_, GL_LINES,
                        {{0, 3, grid.positions.data(), grid.positions.size()},
                         {1, 3, grid.colors.data(), grid.colors.size()}});
    return {};
}

void SceneRenderer::uploadObjects(const std::vector<LayerObject>& objects) {
    releaseObjects();
    objects_.reserve(objects.size());
    for (const LayerObject& object : objects) {
        const float* positions = object.positions ? object.positions->data() : nullptr;
        if (object.kind == ObjectKind::edges) {
            objects_.emplace_back(
                *gl_, GL_LINES,
                std::initializer_list<VertexAttribute>{{0, 3, positions, object.floatCount()}});
            continue;
        }
        objects_.emplace_back(
            *gl_, GL_TRIANGLES,
            std::initializer_list<VertexAttribute>{{0, 3, positions, object.floatCount()},
                                                   {1, 3, object.normals.data(), object.normals.size()},
                                                   {2, 2, object.uvs.data(), object.uvs.size()}});
    }
}

void SceneRenderer::releaseObjects() {
    if (!gl_) return;
    for (GpuGeometry& geometry : objects_) geometry.release(*gl_);
    objects_.clear();
}

void SceneRenderer::releaseLayerTextures() {
    if (!gl_) return;
    for (GpuTexture* texture : {&siding_, &shingles_, &wood_}) texture->release(*gl_);
}

GLuint SceneRenderer::textureFor(MaterialKind kind, const SceneFrame& frame) {
    switch (kind) {
    case MaterialKind::siding:
        return siding_.track(*gl_, frame.textures.sidingTexture(frame.design));
    case MaterialKind::shingles:
        return shingles_.track(*gl_, frame.textures.shingleTexture(frame.design));
    case MaterialKind::lumber:
        return wood_.track(*gl_, frame.textures.woodTexture());
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return 0;
}

void SceneRenderer::drawSolid(const LayerObject& object, const GpuGeometry& geometry,
                              const SceneFrame& frame) {
    const Material& material = object.material;
    GLuint texture = textureFor(material.kind, frame);
    LinearRgb color = linearColor(material.color);
    lit_->setUniformValue("baseColor", color.r, color.g, color.b);
    lit_->setUniformValue("roughness", material.roughness);
    lit_->setUniformValue("metalness", material.metalness);
    lit_->setUniformValue("opacity", material.opacity);
    lit_->setUniformValue("useColorMap", texture != 0);
    gl_->glBindTexture(GL_TEXTURE_2D, texture);
    gl_->glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
    geometry.draw(*gl_);
    gl_->glDepthMask(GL_TRUE);
}

void SceneRenderer::render(const SceneFrame& frame, QSize size) {
    if (!isReady() || !target_.begin(*gl_, size)) return;
    QOpenGLExtraFunctions& gl = *gl_;
    gl.glClearColor(channel(SKY_COLOR, 16), channel(SKY_COLOR, 8), channel(SKY_COLOR, 0), 1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDisable(GL_CULL_FACE); // every surface shows both faces
    gl.glDisable(GL_BLEND);

    const Mat4 viewProjection = multiply(frame.camera.projectionMatrix(), frame.camera.viewMatrix());
    const Vec3 eye = frame.camera.position();

    lit_->bind();
    setMatrix(gl, *lit_, "viewProjection", viewProjection);
    lit_->setUniformValue("cameraPosition", float(eye.x), float(eye.y), float(eye.z));
    lit_->setUniformValue("ambientLight", QVector3D(1, 1, 1) * float(AMBIENT_INTENSITY));
    lit_->setUniformValue("colorMap", 0);
    for (int i = 0; i < 3; ++i) {
        Vec3 towards = normalized(SCENE_LIGHTS[i].position);
        const std::string index = "[" + std::to_string(i) + "]";
        lit_->setUniformValue(("lightDirections" + index).c_str(), float(towards.x), float(towards.y),
                              float(towards.z));
        lit_->setUniformValue(("lightColors" + index).c_str(),
                              QVector3D(1, 1, 1) * float(SCENE_LIGHTS[i].intensity));
    }
    gl.glActiveTexture(GL_TEXTURE0);

    lit_->setUniformValue("baseColor", 1.0f, 1.0f, 1.0f);
    lit_->setUniformValue("roughness", GROUND_ROUGHNESS);
    lit_->setUniformValue("metalness", 0.0f);
    lit_->setUniformValue("opacity", 1.0f);
    lit_->setUniformValue("useColorMap", groundTexture_ != 0);
    gl.glBindTexture(GL_TEXTURE_2D, groundTexture_);
    ground_.draw(gl);

    const std::size_t count = std::min(objects_.size(), frame.objects.size());
    for (std::size_t i = 0; i < count; ++i) {
        const LayerObject& object = frame.objects[i];
        if (object.visible && object.kind == ObjectKind::solid && !object.material.drawLast)
            drawSolid(object, objects_[i], frame);
    }

    lines_->bind();
    setMatrix(gl, *lines_, "viewProjection", viewProjection);
    lines_->setUniformValue("cameraPosition", float(eye.x), float(eye.y), float(eye.z));
    lines_->setUniformValue("towardsEye", float(LINES_TOWARDS_EYE));
    if (frame.gridVisible) grid_.draw(gl);
    gl.glVertexAttrib3f(1, channel(EDGE_COLOR, 16), channel(EDGE_COLOR, 8), channel(EDGE_COLOR, 0));
    for (std::size_t i = 0; i < count; ++i)
        if (frame.objects[i].visible && frame.objects[i].kind == ObjectKind::edges) objects_[i].draw(gl);

    // Glass last, blended over everything else. Alpha accumulates towards 1 instead of being
    // replaced by the glass's own 8 %, so the read-back frame stays opaque.
    lit_->bind();
    gl.glEnable(GL_BLEND);
    gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t i = 0; i < count; ++i) {
        const LayerObject& object = frame.objects[i];
        if (object.visible && object.kind == ObjectKind::solid && object.material.drawLast)
            drawSolid(object, objects_[i], frame);
    }
    gl.glDisable(GL_BLEND);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    lit_->release();
    target_.resolve(gl);
}

void SceneRenderer::release() {
    if (!gl_) return;
    releaseObjects();
    releaseLayerTextures();
    ground_.release(*gl_);
    grid_.release(*gl_);
    if (groundTexture_) gl_->glDeleteTextures(1, &groundTexture_);
    groundTexture_ = 0;
    target_.release(*gl_);
    lit_.reset();
    lines_.reset();
    gl_ = nullptr;
}

} // namespace tc
