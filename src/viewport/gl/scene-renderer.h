// Draws the viewport's scene with OpenGL: sky, lit ground, optional grid, the layer objects with
// their edge overlays, and window glass last. It only uploads and draws; what is built, shown and
// coloured is decided on the layer object list before it gets here.
#pragma once

#include "frame-target.h"
#include "gpu-geometry.h"
#include "gpu-texture.h"
#include "layer-objects.h"
#include "orbit-camera.h"
#include "texture-cache.h"

#include <QOpenGLShaderProgram>
#include <memory>
#include <string>
#include <vector>

namespace tc {

inline constexpr Rgb SKY_COLOR = 0x4680B3;

struct DirectionalLight {
    Vec3 position; // shines from here towards the origin
    double intensity;
};

inline constexpr double AMBIENT_INTENSITY = 1.0;
inline constexpr DirectionalLight SCENE_LIGHTS[3] = {
    {{30, -20, 40}, 0.4},  // key
    {{-30, 20, 25}, 0.3},  // fill
    {{-20, -30, 30}, 0.3}, // back
};

// Everything one frame reads. The renderer keeps nothing of it between frames.
struct SceneFrame {
    const OrbitCamera& camera;
    const std::vector<LayerObject>& objects; // the list uploaded last; visibility and colours live
    bool gridVisible;
    TextureCache& textures;   // textured kinds fetch their image here, drawn on first use
    const ShedConfig& design; // picks the siding and shingle textures
};

class SceneRenderer {
  public:
    // Compiles the programs and uploads the ground (with `groundTexture`) and the grid, in the
    // current context. Returns an empty text, or what failed.
    std::string initialize(const QImage& groundTexture);

    // True once initialize() succeeded, until release().
    bool isReady() const { return lines_ != nullptr; }

    // Uploads one GPU geometry per object of the list, keeping their order; releases the previous
    // upload first.
    void uploadObjects(const std::vector<LayerObject>& objects);
    // Frees the GPU buffers of the uploaded objects at once (nothing before initialize()).
    void releaseObjects();
    // Frees the GPU copies of the layer textures; they are uploaded again when next drawn.
    void releaseLayerTextures();

    // Draws one frame of `size` pixels into the frame target (nothing for an empty size or before
    // initialize()). Objects without an uploaded copy are skipped.
    void render(const SceneFrame& frame, QSize size);
    FrameTarget& target() { return target_; }

    // Frees every GPU resource; the context must be current.
    void release();

  private:
    void drawSolid(const LayerObject& object, const GpuGeometry& geometry, const SceneFrame& frame);
    GLuint textureFor(MaterialKind kind, const SceneFrame& frame);

    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> lit_, lines_;
    GpuGeometry ground_, grid_;
    GLuint groundTexture_ = 0;
    GpuTexture siding_, shingles_, wood_;
    std::vector<GpuGeometry> objects_;
    FrameTarget target_;
};

} // namespace tc
