// Draws the 3D view into an image without a window, through the same ViewportScene the window
// uses, so the picture is the one the window would show at that size.
#pragma once

#include "view-state.h"
#include "viewport-scene.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <string>

namespace tc {

struct OffscreenRequest {
    ShedConfig design;
    ViewMode view = ViewMode::envelope;
    QSize size{1400, 900}; // pixels
    // Nothing: the start camera, aimed at the model as after a rebuild. Otherwise exactly this pose.
    std::optional<CameraPose> camera;
    // Nothing: the switches the view mode leaves (all on after choosing the envelope view).
    std::optional<GroupSwitches> switches;
    bool gridVisible = false;
};

struct OffscreenResult {
    QImage image;      // null on failure
    std::string error; // what failed, when the image is null
};

// Needs a QGuiApplication whose platform offers OpenGL (xcb under Xvfb). Frames the design with the
// engine, builds the view's layers and draws one frame.
OffscreenResult renderOffscreen(const OffscreenRequest& request);

} // namespace tc
