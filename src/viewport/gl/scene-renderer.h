// Draws the viewport's scene with OpenGL: sky, lit ground, optional grid, the layer objects with
// their edge overlays, the selection outline, and window glass last. It only uploads and draws;
// what is built, shown and coloured is decided on the layer object list before it gets here.
#pragma once

#include "aids-renderer.h"
#include "bounds.h"
#include "frame-target.h"
#include "gpu-geometry.h"
#include "gpu-texture.h"
#include "layer-objects.h"
#include "orbit-camera.h"
#include "texture-cache.h"

#include <QOpenGLShaderProgram>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tc {

inline constexpr Rgb SKY_COLOR = 0x4680B3;
// The ground's grass, shown until its lettered texture has been drawn.
inline constexpr Rgb GROUND_BASE_COLOR = 0x2D5A27;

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

// Samples per pixel of the anti-aliasing on a graphics card. Software rasterizers shade every
// sample on the CPU, where four samples cost about as much as the rest of the frame: they draw
// one sample per pixel.
inline constexpr int HARDWARE_SAMPLES = 4;

// Whether a frame may stop to draw textures that do not exist yet (the ground's and the layers').
// The window's first frame does not: it shows their base colours and the next frame the textures.
enum class TextureDrawing { now, deferred };

// Everything one frame reads. The renderer keeps nothing of it between frames.
struct SceneFrame {
    const OrbitCamera& camera;
    const std::vector<LayerObject>& objects; // the list uploaded last; visibility and colours live
    bool gridVisible;
    TextureCache& textures;   // textured kinds fetch their image here, drawn on first use
    const ShedConfig& design; // picks the siding and shingle textures
    TextureDrawing drawing = TextureDrawing::now;
    const SceneAids* aids = nullptr; // the window's labels, lines and tint; none offscreen
};

class SceneRenderer {
  public:
    // Compiles the programs and uploads the ground square and the grid, in the current context,
    // and picks the anti-aliasing the driver can afford. Returns an empty text, or what failed.
    std::string initialize();

    // True once initialize() succeeded, until release().
    bool isReady() const { return lines_ != nullptr; }
    // Samples per pixel the frames are drawn with (0: no multisampling).
    int samples() const { return samples_; }

    // Uploads one GPU geometry per object of the list, keeping their order; releases the previous
    // upload first.
    void uploadObjects(const std::vector<LayerObject>& objects);
    // Frees the GPU buffers of the uploaded objects at once (nothing before initialize()).
    void releaseObjects();
    // Frees the GPU copies of the layer textures; they are uploaded again when next drawn.
    void releaseLayerTextures();
    // Uploads the ground's texture; until then the ground shows GROUND_BASE_COLOR.
    void setGroundTexture(const QImage& image);
    bool hasGroundTexture() const { return groundTexture_ != 0; }
    // Uploads the 12 edges of `box` as the selection outline, freeing the previous outline's
    // buffers first; nothing (or an empty box) shows none. Nothing happens before initialize().
    void setOutline(const std::optional<Bounds>& box);

    // Draws one frame into the frame target, `size` pixels large, drawn at `drawn` pixels (the
    // same, or smaller for a quick frame); nothing for an empty size or before initialize().
    // Objects without an uploaded copy are skipped. Returns false when a deferred texture was
    // shown in its base colour, so another frame is due.
    bool render(const SceneFrame& frame, QSize size, QSize drawn);
    // True when the driver draws on the CPU (then frames in motion are drawn smaller).
    bool isSoftware() const { return software_; }
    FrameTarget& target() { return target_; }

    // Frees every GPU resource; the context must be current.
    void release();

  private:
    struct LitUniforms {
        GLint viewProjection, cameraPosition, baseColor, roughness, metalness, opacity, useColorMap, skyFade,
            emissive;
    };
    void drawSolid(const LayerObject& object, const GpuGeometry& geometry, const SceneFrame& frame,
                   bool& complete);
    void drawGround(bool& complete);

    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> lit_, lines_, depth_, outline_;
    LitUniforms litUniforms_{};
    GLint linesViewProjection_ = -1, linesCameraPosition_ = -1, depthViewProjection_ = -1;
    GLint outlineViewProjection_ = -1, outlineCameraPosition_ = -1, outlineFrameSize_ = -1,
          outlinePixelSpan_ = -1;
    int samples_ = 0;
    bool software_ = false;
    GpuGeometry ground_, grid_, outlineBox_;
    GLuint groundTexture_ = 0;
    GpuTexture siding_, shingles_, wood_;
    std::vector<GpuGeometry> objects_;
    FrameTarget target_;
    AidsRenderer aids_;
};

} // namespace tc
