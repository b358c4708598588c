// The views of the 3D model the build plan shows: fourteen captures, each a camera position, an
// orbit target and the layer groups shown, all in the framing view.
#pragma once

#include "plan-values.h"
#include "view-state.h"

#include <array>
#include <string_view>
#include <vector>

namespace tc {

// The group switches a capture sets before it is taken.
enum class CaptureGroups {
    asUser,     // the user's own switches
    floorOnly,  // every group on, then only `floor` of floor, subfloor, walls and roof, and no doors or
                // windows, which would hang in the air without their walls
    wallsOnly,  // ... only `walls` (its doors and windows stay)
    roofOnly,   // ... only `roof`, no doors or windows
    asPrevious, // none of its own: the switches the capture before it left
};

struct PlanCapture {
    std::string_view key; // the name the pages place it by: "iso", "front", ...
    ViewState view;       // framing view, the camera pose and switches of this capture
    // The close-ups frame only what lies in this box round their detail (ft); the other views
    // frame everything they show.
    Bounds region{{-Bounds::INF, -Bounds::INF, -Bounds::INF}, {Bounds::INF, Bounds::INF, Bounds::INF}};
};

// The keys in capture order.
extern const std::array<std::string_view, 14> PLAN_CAPTURE_KEYS;

// The switches of `setting`, given the user's switches and those the previous capture left.
GroupSwitches captureGroupSwitches(CaptureGroups setting, const GroupSwitches& user,
                                   const GroupSwitches& previous);

// The fourteen captures of a design, in capture order. With R = 1.6 x max(W, D, H), the centre of
// the walls C = (W/2, D/2, H/2) and the isometric viewpoint I = (W + 0.55R, -0.55R, H + 0.45R):
// iso, front, back, left and right look at C from I and from R beyond each wall with the user's
// switches; floorTop, floorIso, wallsIso, wallsTop, roofIso and roofTop look at C from above or
// from I with one of the four structural groups on; corner and eave look at the front-left corner
// (walls only, eave keeping corner's switches); ridge looks at the ridge's front end (roof only).
// `user` gives the switches and colour scheme the user has; its view mode and camera are ignored.
std::vector<PlanCapture> planCaptures(const PlanValues& values, const ViewState& user);

// What `capture` shows of `framed` (the design's framing result): the box of the layers its
// switches show in the framing view, within its region. Empty when it shows nothing.
Bounds captureSubject(const PlanCapture& capture, const FramingResult& framed, const ShedConfig& design);

// `capture`'s pose moved along its own viewing direction, so that its subject fills an image of
// `aspect` (width / height) without being cut off. The direction is the capture's own; a capture
// that shows nothing keeps its pose.
CameraPose framedCapturePose(const PlanCapture& capture, const FramingResult& framed,
                             const ShedConfig& design, double aspect);

} // namespace tc
