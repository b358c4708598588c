// What the 3D view shows apart from the design: the view mode, the nine layer-group switches, the
// colour scheme and the camera. A plain record with one owner, the workspace controller; the
// window's viewport and the offscreen renderer apply it, and the state link, the build plan's
// captures and issue reports read and restore it.
#pragma once

#include "color-schemes.h"
#include "layer-groups.h"
#include "orbit-camera.h"
#include "view-layers.h"

namespace tc {

struct ViewState {
    ViewMode mode = ViewMode::envelope;
    GroupSwitches groups = ALL_GROUPS_ON;
    ColorScheme scheme = ColorScheme::type;
    CameraPose camera{CAMERA_START_POSITION, CAMERA_START_TARGET};
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// Switching to the envelope view turns every group back on; the framing view keeps the switches.
inline ViewState withViewMode(ViewState state, ViewMode mode) {
    state.mode = mode;
    if (mode == ViewMode::envelope) state.groups = ALL_GROUPS_ON;
    return state;
}

} // namespace tc
