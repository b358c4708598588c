// The 3D view's state and its operations for one OpenGL context: the camera with its orbit
// controls, the layer object list of the last rebuild, view mode, group switches, colour scheme,
// grid and cached textures, drawn by the SceneRenderer. The window and the offscreen renderer share
// it, so both show the same picture. Every call that touches the GPU needs the context current.
#pragma once

#include "layer-groups.h"
#include "scene-renderer.h"
#include "view-layers.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <string>

namespace tc {

class ViewportScene {
  public:
    ViewportScene();

    // Creates the GPU side: programs, ground with its freshly drawn lettered texture, hidden grid.
    // Returns an empty text, or what failed.
    std::string initialize();
    // Frees every GPU resource; the object list stays and is uploaded again after initialize().
    void release();

    // One rebuild after the engine ran: disposeLayerMeshes, buildLayerMeshes with the layers of
    // the current view mode, frameModel.
    void rebuild(const FramingResult& result, const ShedConfig& design);
    // Builds one solid mesh and one edge overlay (none for window glass) per non-empty layer, in the
    // table's order, coloured and textured for `design`, then applies layer visibility. The GPU
    // copies are made before the next frame, so this works before the context exists.
    void buildLayerMeshes(const LayerMap& layers, const ShedConfig& design);
    // Releases the GPU buffers of every layer object at once and empties the list.
    void disposeLayerMeshes();
    // Re-aims the orbit target at the centre of every object (hidden ones count) and updates the
    // camera; an empty list or box leaves the target alone.
    void frameModel();

    ViewMode view() const { return view_; }
    // Switches the view mode; switching to the envelope view turns every group back on. The caller
    // rebuilds afterwards.
    void setView(ViewMode mode);
    const GroupSwitches& groupSwitches() const { return switches_; }
    // Sets one group's switch and re-applies visibility (no rebuild). Unknown groups are ignored.
    void setGroupSwitch(std::string_view group, bool on);
    // Shows or hides the objects of the list by the group switches and the design's siding.
    void applyLayerVisibility();

    ColorScheme colorScheme() const { return scheme_; }
    // Selects a scheme and re-colours the plain-coloured solids.
    void setColorScheme(ColorScheme scheme);
    // Forgets the cached siding, shingle and wood textures (and their GPU copies); each is redrawn
    // with fresh detail when next drawn.
    void invalidateTextures();

    bool gridVisible() const { return gridVisible_; }
    void toggleGrid() { gridVisible_ = !gridVisible_; }

    OrbitCamera& camera() { return camera_; }
    const std::vector<LayerObject>& layerObjects() const { return objects_; }

    // Draws one frame of `size` pixels with the camera as it is (the caller advances the orbit
    // damping), keeping it for readBack.
    void renderFrame(QSize size);
    // The last frame drawn, row 0 at the top; null before the first frame.
    QImage readBack();
    FrameTarget& frameTarget() { return renderer_.target(); }

  private:
    SceneRenderer renderer_;
    TextureCache textures_;
    OrbitCamera camera_;
    std::vector<LayerObject> objects_;
    ShedConfig design_; // the design of the last build: colours, siding kind, texture keys
    ViewMode view_ = ViewMode::envelope;
    GroupSwitches switches_ = ALL_GROUPS_ON;
    ColorScheme scheme_ = ColorScheme::type;
    bool gridVisible_ = false;
    bool uploadPending_ = false;
};

} // namespace tc
