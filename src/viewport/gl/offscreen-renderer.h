// Draws the 3D view into images without a window, through the same ViewportScene the window
// uses, so a picture is the one the window would show at that size with that view state. Made
// once and kept: its context, programs and textures serve any number of frames (the command-line
// render, the build plan's captures, screenshots and issue captures).
#pragma once

#include "view-state.h"
#include "viewport-scene.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QOffscreenSurface;
class QOpenGLContext;

namespace tc {

struct OffscreenImage {
    QImage image;      // null on failure
    std::string error; // what failed, when the image is null
};

class OffscreenRenderer {
  public:
    // Creates an OpenGL 3.3 context on an offscreen surface and the scene's GPU side. Needs a
    // QGuiApplication whose platform offers OpenGL (xcb under Xvfb); error() says what failed.
    // `textureSeed` as ViewportScene's: given, the same model and state give the same pixels.
    explicit OffscreenRenderer(std::optional<std::uint64_t> textureSeed = std::nullopt);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Empty when the renderer can draw; otherwise why it cannot.
    const std::string& error() const { return error_; }

    // The model the following frames show: an engine result and the design it was framed from.
    // The layer meshes are built when a frame needs them, once per view mode.
    void setModel(const FramingResult& result, const ShedConfig& design);
    // The box the following frames outline round the selection, as the window's; nothing for none.
    void setSelectionOutline(std::optional<Bounds> box);
    // One frame of the model, `size` pixels, with `state` applied exactly: view mode, group
    // switches, colour scheme and camera pose. Textures are drawn before the frame if missing.
    OffscreenImage render(const ViewState& state, QSize size);
    // setModel(generateShed(design), design), then render.
    OffscreenImage render(const ShedConfig& design, const ViewState& state, QSize size);

  private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    ViewportScene scene_;
    std::string error_;
    FramingResult result_{};
    ShedConfig design_;
    std::optional<ViewMode> builtMode_; // the mode the meshes were built for, nothing when stale
    std::optional<Bounds> outline_;
    bool outlinePending_ = false; // outline_ is not the scene's yet
};

} // namespace tc
