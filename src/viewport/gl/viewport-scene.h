// The 3D view's state and its operations for one OpenGL context: the camera with its orbit
// controls, the layer object list of the last rebuild, the view state last shown (view mode, group
// switches, colour scheme), grid, selection outline and cached textures, drawn by the SceneRenderer.
// The window and the offscreen renderer share it, so both show the same picture. Every call that
// touches the GPU needs the context current.
#pragma once

#include "scene-renderer.h"
#include "view-state.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <future>
#include <optional>
#include <string>

namespace tc {

class ViewportScene {
  public:
    // Without a seed every run draws its own wood grain and ground lettering; with one, the same
    // seed draws the same textures, so the same design gives the same pictures (the build plan).
    explicit ViewportScene(std::optional<std::uint64_t> textureSeed = std::nullopt);
    ~ViewportScene();

    // Creates the GPU side: programs, ground, hidden grid, and starts drawing the ground's lettered
    // texture in the background. Returns an empty text, or what failed.
    std::string initialize();
    // Frees every GPU resource; the object list stays and is uploaded again after initialize().
    void release();

    // Shows the view mode, group switches and colour scheme of `state`: visibility and colours of
    // the objects change at once, and the mode chooses the layers of the next rebuild. The camera
    // of `state` is left alone (setCameraPose moves it).
    void showViewState(const ViewState& state);
    // What is shown: the mode, switches and scheme last shown, and the camera where it stands.
    ViewState viewState() const;

    // One rebuild after the engine ran: disposeLayerMeshes, buildLayerMeshes with the layers of
    // the view mode last shown, frameModel.
    void rebuild(const FramingResult& result, const ShedConfig& design);
    // Builds one solid mesh and one edge overlay (none for window glass) per non-empty layer, in the
    // table's order, coloured and textured for `design`, then applies layer visibility. The GPU
    // copies are made before the next frame, so this works before the context exists.
    void buildLayerMeshes(const LayerMap& layers, const ShedConfig& design);
    // Releases the GPU buffers of every layer object at once and empties the list.
    void disposeLayerMeshes();
    // Re-aims the orbit target at the centre of every object (hidden ones count), keeping the
    // camera's position; an empty list or box leaves the target alone.
    void frameModel();
    // Milliseconds the last buildLayerMeshes spent on the CPU.
    double meshMs() const { return meshMs_; }

    // Forgets the cached siding, shingle and wood textures (and their GPU copies); each is redrawn
    // with fresh detail when next drawn.
    void invalidateTextures();

    // Draws the 12 edges of `box` (feet, as the layer meshes) round the selection until replaced;
    // nothing removes it. Its GPU copy replaces the previous one at once; it is kept through
    // rebuilds and uploaded again after release() and initialize().
    void setSelectionOutline(std::optional<Bounds> box);

    // The aids drawn over the model (labels, measurements, hover outline, tint) until replaced;
    // a scene that is never given any (the offscreen renderer's) draws none.
    void setAids(SceneAids aids) { aids_ = std::move(aids); }
    const SceneAids& aids() const { return aids_; }

    bool gridVisible() const { return gridVisible_; }
    void toggleGrid() { gridVisible_ = !gridVisible_; }

    OrbitCamera& camera() { return camera_; }
    const OrbitCamera& camera() const { return camera_; }
    const std::vector<LayerObject>& layerObjects() const { return objects_; }

    struct FrameReport {
        double uploadMs = 0;  // uploading the geometry of a new build, if this frame did
        bool complete = true; // false when a deferred texture showed its base colour
    };
    // Draws one frame of `size` pixels with the camera as it is (the caller advances the orbit
    // damping), keeping it for readBack. With TextureDrawing::deferred, textures not drawn yet
    // (the ground's included) show their base colour instead of holding the frame up. `scale`
    // below 1 draws fewer pixels (each side times scale), shown scaled up: a quick frame.
    FrameReport renderFrame(QSize size, TextureDrawing drawing = TextureDrawing::now, double scale = 1);
    // True when the driver draws on the CPU, where quick frames pay off.
    bool isSoftware() const { return renderer_.isSoftware(); }
    // The last frame drawn, row 0 at the top; null before the first frame.
    QImage readBack();
    FrameTarget& frameTarget() { return renderer_.target(); }

  private:
    SceneRenderer renderer_;
    TextureCache textures_;
    OrbitCamera camera_;
    std::vector<LayerObject> objects_;
    ShedConfig design_;               // the design of the last build: colours, siding kind, texture keys
    ViewState shown_;                 // mode, switches and scheme; its camera is unused (camera_ holds it)
    std::optional<Bounds> outline_;   // kept while the GPU side comes and goes
    SceneAids aids_;
    std::future<QImage> groundImage_; // until the ground texture is uploaded
    std::optional<std::uint64_t> textureSeed_;
    double meshMs_ = 0;
    bool gridVisible_ = false;
    bool uploadPending_ = false;
};

} // namespace tc
