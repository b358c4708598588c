#include "scene-renderer.h"

#include "gl-driver.h"
#include "ground-geometry.h"
#include "outline-geometry.h"
#include "selection-outline.h"
#include "shader-program.h"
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

// The selection outline's width in pixels of the full frame (a quick frame draws it thinner, the
// same on screen once scaled up).
constexpr double OUTLINE_WIDTH_PX = 2;
// Where the outline lies on a face, it shows its full width if the face is seen at more than
// atan(1 / OUTLINE_SLANT) from edge-on, 18 degrees: the bottom edges on the ground from any usual
// view. Larger lets more of a hidden edge's sides show past the corners in front of it.
constexpr double OUTLINE_SLANT = 3;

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

Mat4 multiply(const Mat4& a, const Mat4& b) {
    Mat4 out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) out[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return out;
}

// The lights, the texture unit and the sky colour never change: set once, kept by the program.
void setConstantUniforms(QOpenGLShaderProgram& program) {
    program.bind();
    program.setUniformValue("ambientLight", QVector3D(1, 1, 1) * float(AMBIENT_INTENSITY));
    program.setUniformValue("colorMap", 0);
    program.setUniformValue("skyColor", channel(SKY_COLOR, 16), channel(SKY_COLOR, 8), channel(SKY_COLOR, 0));
    for (int i = 0; i < 3; ++i) {
        Vec3 towards = normalized(SCENE_LIGHTS[i].position);
        // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for a short literal + string.
        std::string index = "[";
        index.append(std::to_string(i)).append("]");
        program.setUniformValue(("lightDirections" + index).c_str(), float(towards.x), float(towards.y),
                                float(towards.z));
        program.setUniformValue(("lightColors" + index).c_str(),
                                QVector3D(1, 1, 1) * float(SCENE_LIGHTS[i].intensity));
    }
    program.release();
}

} // namespace

std::string SceneRenderer::initialize() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return "no current OpenGL context";
    gl_ = context->extraFunctions();
    std::string error;
    lit_ = buildProgram(LIT_VERTEX_SHADER, LIT_FRAGMENT_SHADER, error, "shader");
    if (lit_) depth_ = buildProgram(LIT_VERTEX_SHADER, DEPTH_FRAGMENT_SHADER, error, "shader");
    if (depth_) outline_ = buildProgram(OUTLINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER, error, "shader");
    if (outline_) lines_ = buildProgram(LINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER, error, "shader");
    if (!lines_) return error;
    setConstantUniforms(*lit_);
    litUniforms_ = {lit_->uniformLocation("viewProjection"), lit_->uniformLocation("cameraPosition"),
                    lit_->uniformLocation("baseColor"),      lit_->uniformLocation("roughness"),
                    lit_->uniformLocation("metalness"),      lit_->uniformLocation("opacity"),
                    lit_->uniformLocation("useColorMap"),    lit_->uniformLocation("skyFade"),
                    lit_->uniformLocation("emissive")};
    if (std::string aidsError = aids_.initialize(*gl_); !aidsError.empty()) return aidsError;
    linesViewProjection_ = lines_->uniformLocation("viewProjection");
    depthViewProjection_ = depth_->uniformLocation("viewProjection");
    linesCameraPosition_ = lines_->uniformLocation("cameraPosition");
    lines_->bind();
    lines_->setUniformValue("towardsEye", float(LINES_TOWARDS_EYE));
    lines_->release();
    outlineViewProjection_ = outline_->uniformLocation("viewProjection");
    outlineCameraPosition_ = outline_->uniformLocation("cameraPosition");
    outlineFrameSize_ = outline_->uniformLocation("frameSize");
    outlinePixelSpan_ = outline_->uniformLocation("pixelSpan");
    outline_->bind();
    outline_->setUniformValue("towardsEye", float(LINES_TOWARDS_EYE));
    outline_->setUniformValue("halfWidth", float(OUTLINE_WIDTH_PX / 2));
    outline_->setUniformValue("slant", float(OUTLINE_SLANT));
    outline_->setUniformValue("color", channel(SELECTION_OUTLINE_COLOR, 16),
                              channel(SELECTION_OUTLINE_COLOR, 8), channel(SELECTION_OUTLINE_COLOR, 0));
    outline_->release();
    software_ = isSoftwareRasterizer(*gl_);
    samples_ = software_ ? 0 : HARDWARE_SAMPLES;

    GroundMesh ground = groundMesh();
    ground_ = GpuGeometry(*gl_, GL_TRIANGLES,
                          {{0, 3, ground.positions.data(), ground.positions.size()},
                           {2, 2, ground.uvs.data(), ground.uvs.size()}});
    GridLines grid = gridLines();
    grid_ = GpuGeometry(*gl_, GL_LINES,
                        {{0, 3, grid.positions.data(), grid.positions.size()},
                         {1, 3, grid.colors.data(), grid.colors.size()}});
    return {};
}

void SceneRenderer::setGroundTexture(const QImage& image) {
    if (!gl_) return;
    if (groundTexture_) gl_->glDeleteTextures(1, &groundTexture_);
    groundTexture_ = uploadRepeatingTexture(*gl_, image);
}

void SceneRenderer::setOutline(const std::optional<Bounds>& box) {
    if (!isReady()) return;
    outlineBox_.release(*gl_);
    if (!box) return;
    const OutlineStrips strips = outlineStrips(*box);
    outlineBox_ = GpuGeometry(*gl_, GL_TRIANGLES,
                              {{0, 3, strips.starts.data(), strips.starts.size()},
                               {1, 3, strips.ends.data(), strips.ends.size()},
                               {2, 2, strips.corners.data(), strips.corners.size()}});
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

void SceneRenderer::drawSolid(const LayerObject& object, const GpuGeometry& geometry, const SceneFrame& frame,
                              bool& complete) {
    const Material& material = object.material;
    Rgb color = material.color;
    GLuint texture = 0;
    if (material.kind == MaterialKind::lumber || material.kind == MaterialKind::siding ||
        material.kind == MaterialKind::shingles) {
        if (frame.drawing == TextureDrawing::now || frame.textures.isDrawn(material.kind, frame.design)) {
            GpuTexture& slot = material.kind == MaterialKind::lumber   ? wood_
                               : material.kind == MaterialKind::siding ? siding_
                                                                       : shingles_;
            texture = slot.track(*gl_, frame.textures.textureFor(material.kind, frame.design));
        } else {
            color = textureBaseColor(material.kind, frame.design);
            complete = false;
        }
    }
    const LinearRgb linear = linearColor(color);
    gl_->glUniform3f(litUniforms_.baseColor, linear.r, linear.g, linear.b);
    gl_->glUniform1f(litUniforms_.roughness, material.roughness);
    gl_->glUniform1f(litUniforms_.metalness, material.metalness);
    gl_->glUniform1f(litUniforms_.opacity, material.opacity);
    gl_->glUniform1i(litUniforms_.useColorMap, texture != 0);
    const bool tinted =
        frame.aids && !frame.aids->tintedLayer.empty() && object.partName == frame.aids->tintedLayer;
    const LinearRgb glow = linearColor(tinted ? AID_TINT_COLOR : 0x000000);
    gl_->glUniform3f(litUniforms_.emissive, glow.r, glow.g, glow.b);
    gl_->glBindTexture(GL_TEXTURE_2D, texture);
    if (!material.depthWrite) gl_->glDepthMask(GL_FALSE);
    geometry.draw(*gl_);
    if (!material.depthWrite) gl_->glDepthMask(GL_TRUE);
}

void SceneRenderer::drawGround(bool& complete) {
    const LinearRgb color = linearColor(groundTexture_ ? 0xFFFFFF : GROUND_BASE_COLOR);
    complete = complete && groundTexture_ != 0;
    gl_->glUniform3f(litUniforms_.emissive, 0, 0, 0);
    gl_->glUniform3f(litUniforms_.baseColor, color.r, color.g, color.b);
    gl_->glUniform1f(litUniforms_.roughness, GROUND_ROUGHNESS);
    gl_->glUniform1f(litUniforms_.metalness, 0.0f);
    gl_->glUniform1f(litUniforms_.opacity, 1.0f);
    gl_->glUniform1i(litUniforms_.useColorMap, groundTexture_ != 0);
    gl_->glUniform2f(litUniforms_.skyFade, float(GROUND_SIZE / 2), GROUND_FADE_START);
    gl_->glBindTexture(GL_TEXTURE_2D, groundTexture_);
    ground_.draw(*gl_);
    gl_->glUniform2f(litUniforms_.skyFade, 0, 0);
}

bool SceneRenderer::render(const SceneFrame& frame, QSize size, QSize drawn) {
    if (!isReady() || !target_.begin(*gl_, size, drawn, samples_)) return true;
    QOpenGLExtraFunctions& gl = *gl_;
    gl.glClearColor(channel(SKY_COLOR, 16), channel(SKY_COLOR, 8), channel(SKY_COLOR, 0), 1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDisable(GL_CULL_FACE); // every surface shows both faces
    gl.glDisable(GL_BLEND);

    const Mat4 viewProjection = multiply(frame.camera.projectionMatrix(), frame.camera.viewMatrix());
    const Vec3 eye = frame.camera.position();
    bool complete = true;

    const std::size_t count = std::min(objects_.size(), frame.objects.size());
    auto opaque = [&](std::size_t i) {
        const LayerObject& object = frame.objects[i];
        return object.visible && object.kind == ObjectKind::solid && !object.material.drawLast;
    };
    // Depth first: the skins hide most of the framing and each other, and shading is what costs,
    // so the lit pass below shades each pixel once instead of once per surface behind it.
    depth_->bind();
    gl.glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, viewProjection.data());
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (std::size_t i = 0; i < count; ++i)
        if (opaque(i)) objects_[i].draw(gl);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    lit_->bind();
    gl.glUniformMatrix4fv(litUniforms_.viewProjection, 1, GL_FALSE, viewProjection.data());
    gl.glUniform3f(litUniforms_.cameraPosition, float(eye.x), float(eye.y), float(eye.z));
    gl.glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < count; ++i)
        if (opaque(i)) drawSolid(frame.objects[i], objects_[i], frame, complete);
    // The ground after the model: where the shed stands, its pixels fail the depth test unshaded.
    drawGround(complete);

    lines_->bind();
    gl.glUniformMatrix4fv(linesViewProjection_, 1, GL_FALSE, viewProjection.data());
    gl.glUniform3f(linesCameraPosition_, float(eye.x), float(eye.y), float(eye.z));
    if (frame.gridVisible) grid_.draw(gl);
    gl.glVertexAttrib3f(1, channel(EDGE_COLOR, 16), channel(EDGE_COLOR, 8), channel(EDGE_COLOR, 0));
    // A quick frame (drawn smaller while something moves) leaves the edge overlay out: on a CPU
    // rasterizer its lines cost a fifth of the frame, and the frame after motion stops has them.
    const bool quick = drawn != size;
    for (std::size_t i = 0; i < count && !quick; ++i)
        if (frame.objects[i].visible && frame.objects[i].kind == ObjectKind::edges) objects_[i].draw(gl);
    if (!outlineBox_.isEmpty()) {
        outline_->bind();
        gl.glUniformMatrix4fv(outlineViewProjection_, 1, GL_FALSE, viewProjection.data());
        gl.glUniform3f(outlineCameraPosition_, float(eye.x), float(eye.y), float(eye.z));
        gl.glUniform2f(outlineFrameSize_, float(size.width()), float(size.height()));
        // The projection maps the frame's height at one foot from the eye to 2 units.
        gl.glUniform1f(outlinePixelSpan_, 2.0f / (float(size.height()) * frame.camera.projectionMatrix()[5]));
        outlineBox_.draw(gl);
    }

    // Glass last, blended over everything else. Alpha accumulates towards 1 instead of being
    // replaced by the glass's own 8 %, so the read-back frame stays opaque.
    lit_->bind();
    gl.glEnable(GL_BLEND);
    gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t i = 0; i < count; ++i) {
        const LayerObject& object = frame.objects[i];
        if (object.visible && object.kind == ObjectKind::solid && object.material.drawLast)
            drawSolid(object, objects_[i], frame, complete);
    }
    gl.glDisable(GL_BLEND);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    // The window's aids last: its spheres are hidden behind the model, its lines and most of its
    // labels drawn over everything.
    if (frame.aids) aids_.draw(*frame.aids, frame.camera, viewProjection, size);
    lit_->release();
    target_.resolve(gl);
    return complete;
}

void SceneRenderer::release() {
    if (!gl_) return;
    releaseObjects();
    releaseLayerTextures();
    ground_.release(*gl_);
    grid_.release(*gl_);
    outlineBox_.release(*gl_);
    aids_.release();
    if (groundTexture_) gl_->glDeleteTextures(1, &groundTexture_);
    groundTexture_ = 0;
    target_.release(*gl_);
    lit_.reset();
    lines_.reset();
    depth_.reset();
    outline_.reset();
    gl_ = nullptr;
}

} // namespace tc
