/*
 * Turns a design's width, depth, wall height and pitch into a fixed series of camera views, and
 * works out what each view has to fit. planCaptures pairs a table of poses and group settings with
 * PLAN_CAPTURE_KEYS by position and carries the switches from one capture to the next. Later,
 * captureSubject measures the visible layers of the framing result inside the capture's region,
 * and framedCapturePose fits the pose to that box.
 */
#include "plan-captures.h"

#include "layer-groups.h"
#include "view-layers.h"

#include <algorithm>

namespace tc {

const std::array<std::string_view, 14> PLAN_CAPTURE_KEYS = {
    "iso",      "front",    "back",    "left",    "right",  "floorTop", "floorIso",
    "wallsIso", "wallsTop", "roofIso", "roofTop", "corner", "eave",     "ridge",
};

namespace {

// Every group on, then of the four structural groups only `shown`. Doors and windows show only
// with the walls they stand in.
GroupSwitches onlyStructuralGroup(std::string_view shown) {
    GroupSwitches switches = ALL_GROUPS_ON;
    // The subfloor is in this list although no caller passes it, so it is hidden in all three
    // settings. Each name must be a known layer group, as the index is used without a check.
    for (std::string_view group : {"floor", "subfloor", "walls", "roof"})
        switches[*layerGroupIndex(group)] = group == shown;
    switches[*layerGroupIndex("doors_windows")] = shown == "walls";
    return switches;
}

Bounds box(Vec3 min, Vec3 max) {
    Bounds b;
    b.min = min;
    b.max = max;
    return b;
}

// Boxes that don't overlap give a min above the max on some axis; captureSubject tests for that.
Bounds intersection(const Bounds& a, const Bounds& b) {
    return box({std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)},
               {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)});
}

} // namespace

GroupSwitches captureGroupSwitches(CaptureGroups setting, const GroupSwitches& user,
                                   const GroupSwitches& previous) {
    switch (setting) {
    case CaptureGroups::asUser:
        return user;
    case CaptureGroups::floorOnly:
        return onlyStructuralGroup("floor");
    case CaptureGroups::wallsOnly:
        return onlyStructuralGroup("walls");
    case CaptureGroups::roofOnly:
        return onlyStructuralGroup("roof");
    case CaptureGroups::asPrevious:
        return previous;
    }
    // Reached only by a value outside the enumerators; each listed setting has returned above.
    return user;
}

std::vector<PlanCapture> planCaptures(const PlanValues& v, const ViewState& user) {
    const double W = v.width, D = v.depth, H = v.wallHeight;
    // For walls 10 wide, 12 deep and 8 high, R is 1.6 x 12 = 19.2, and the isometric viewpoint is
    // (20.56, -10.56, 16.64). Taking the largest of the three moves the camera back for a long or
    // tall shed too.
    const double R = 1.6 * std::max({W, D, H});
    const Vec3 centre{W / 2, D / 2, H / 2};
    const Vec3 iso{W + 0.55 * R, -0.55 * R, H + 0.45 * R};
    // The ridge of a centred gable, whatever the roof type: the same figure the roof notes print.
    const double ridgeRise = (W / 2) * v.pitch / 12;

    struct Setting {
        CameraPose pose;
        CaptureGroups groups;
    };
    // Row i takes key i of PLAN_CAPTURE_KEYS, so both must keep one order. The last three rows
    // must stay the close-ups, in the order of closeUps below, and the asPrevious row must
    // directly follow the row whose switches it reuses.
    const std::array<Setting, 14> settings = {{
        {{iso, centre}, CaptureGroups::asUser},
        {{{W / 2, -R, H / 2}, centre}, CaptureGroups::asUser},
        {{{W / 2, D + R, H / 2}, centre}, CaptureGroups::asUser},
        {{{-R, D / 2, H / 2}, centre}, CaptureGroups::asUser},
        {{{W + R, D / 2, H / 2}, centre}, CaptureGroups::asUser},
        {{{W / 2, D / 2, H + 1.2 * R}, centre}, CaptureGroups::floorOnly},
        {{iso, centre}, CaptureGroups::floorOnly},
        {{iso, centre}, CaptureGroups::wallsOnly},
        {{{W / 2, D / 2, H + R}, centre}, CaptureGroups::wallsOnly},
        {{iso, centre}, CaptureGroups::roofOnly},
        {{{W / 2, D / 2, H + 1.3 * R}, centre}, CaptureGroups::roofOnly},
        {{{-1.5, -1.5, H + 1.5}, {0.5, 0.5, H / 2}}, CaptureGroups::wallsOnly},
        {{{-1.5, -1.5, H + 2}, {0.5, 0.5, H + 0.3}}, CaptureGroups::asPrevious},
        {{{0.35 * W, -2.5, H + ridgeRise + 2.5}, {W / 2, D / 2, H + ridgeRise - 0.4}},
         CaptureGroups::roofOnly},
    }};

    // The close-ups' regions: the front-left corner's full height, its eave, and the front end of the
    // ridge (for a single slope, of the high back wall's top).
    constexpr double INF = Bounds::INF;
    // With a depth of 12 the single slope's box runs from y = 9 to 14, round the back wall;
    // otherwise it runs from -2 to 3, round the front.
    const double ridgeY0 = v.framing.singleSlope ? D - 3 : -2, ridgeY1 = v.framing.singleSlope ? D + 2 : 3;
    const std::array<Bounds, 3> closeUps = {
        box({-1, -1, -INF}, {3, 3, INF}),
        box({-2, -2, H - 1.5}, {3, 3, INF}),
        box({W / 2 - 3, ridgeY0, H}, {W / 2 + 3, ridgeY1, INF}),
    };

    std::vector<PlanCapture> captures;
    captures.reserve(settings.size());
    // Starting from the user's switches gives asPrevious a value even if it came first.
    GroupSwitches previous = user.groups;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        ViewState view = withViewMode(user, ViewMode::framing);
        view.groups = captureGroupSwitches(settings[i].groups, user.groups, previous);
        view.camera = settings[i].pose;
        // Updated for every capture, not just the ones with a setting of their own, so asPrevious
        // means the row directly before.
        previous = view.groups;
        captures.push_back({PLAN_CAPTURE_KEYS[i], view});
        // Only the last closeUps.size() captures get a region: with 14 settings and 3 boxes, i =
        // 11 takes box 0 and i = 13 takes box 2. The others keep the unbounded default.
        if (i >= settings.size() - closeUps.size())
            captures.back().region = closeUps[i + closeUps.size() - settings.size()];
    }
    return captures;
}

Bounds captureSubject(const PlanCapture& capture, const FramingResult& framed, const ShedConfig& design) {
    const bool t1_11 = hasT1_11Siding(design);
    Bounds shown;
    for (const auto& [name, data] : layersOfView(framed, capture.view.mode))
        if (data && isLayerVisible(name, capture.view.groups, t1_11))
            shown.include(boundsOfPoints(data->data(), data->size()));
    // The region cuts the box round all visible layers, not their points, so the subject can be
    // larger than the framing that really lies in the region. When the two don't meet, a default
    // Bounds is returned in place of one with crossed limits.
    if (shown.isEmpty()) return shown;
    const Bounds subject = intersection(shown, capture.region);
    return subject.isEmpty() ? Bounds{} : subject;
}

CameraPose framedCapturePose(const PlanCapture& capture, const FramingResult& framed,
                             const ShedConfig& design, double aspect) {
    return framedPose(capture.view.camera, captureSubject(capture, framed, design), aspect, 1);
}

} // namespace tc
