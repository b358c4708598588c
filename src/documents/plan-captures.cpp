/*
 * Builds the plan's views from two tables joined by position: the keys, and the camera and group
 * setting of each capture. Every capture starts from the user's view and then has its mode,
 * switches and camera replaced. The switches are carried from one turn of the loop to the next, so
 * the order of the entries is part of their meaning.
 */
#include "plan-captures.h"

#include <algorithm>

namespace tc {

// Entry i names settings[i] in planCaptures, so the two lists must be reordered together.
const std::array<std::string_view, 14> PLAN_CAPTURE_KEYS = {
    "iso",      "front",    "back",    "left",    "right",  "floorTop", "floorIso",
    "wallsIso", "wallsTop", "roofIso", "roofTop", "corner", "eave",     "ridge",
};

namespace {

// Every group on, then of the four structural groups only `shown`.
GroupSwitches onlyStructuralGroup(std::string_view shown) {
    // Groups outside the four structural ones end up on even if the user has switched them off.
    GroupSwitches switches = ALL_GROUPS_ON;
    for (std::string_view group : {"floor", "subfloor", "walls", "roof"})
        switches[*layerGroupIndex(group)] = group == shown;
    return switches;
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
    // Reached only when `setting` holds no named enumerator; the switch has no default.
    return user;
}

std::vector<PlanCapture> planCaptures(const PlanValues& v, const ViewState& user) {
    const double W = v.width, D = v.depth, H = v.wallHeight;
    // A 10 x 16 x 8 shed gives R = 25.6, which puts the front camera at (5, -25.6, 4).
    const double R = 1.6 * std::max({W, D, H});
    const Vec3 centre{W / 2, D / 2, H / 2};
    const Vec3 iso{W + 0.55 * R, -0.55 * R, H + 0.45 * R};
    // The ridge of a centred gable, whatever the roof type: the same figure the roof notes print.
    const double ridgeRise = (W / 2) * v.pitch / 12;

    struct Setting {
        CameraPose pose;
        CaptureGroups groups;
    };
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

    std::vector<PlanCapture> captures;
    captures.reserve(settings.size());
    // Starting from the user's switches gives asPrevious a defined value even in the first entry.
    // Today only "eave" uses it, and takes the walls-only switches of "corner".
    GroupSwitches previous = user.groups;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // The mode is set first, so the groups and camera assigned below are the ones that last.
        ViewState view = withViewMode(user, ViewMode::framing);
        view.groups = captureGroupSwitches(settings[i].groups, user.groups, previous);
        view.camera = settings[i].pose;
        previous = view.groups;
        captures.push_back({PLAN_CAPTURE_KEYS[i], view});
    }
    return captures;
}

} // namespace tc
