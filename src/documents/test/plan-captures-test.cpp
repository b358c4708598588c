/*
 * Checks the fourteen camera views that planCaptures derives from a shed's measurements and the
 * user's view state. Positions and targets are compared with numbers worked out by hand, then the
 * layer groups switched on for each view. captureGroupSwitches is also tested alone, because one
 * of its settings depends on the view before it, which makes the order of the captures matter.
 */
#include "plan-captures.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The expected numbers come from products such as 1.6 x 16, which binary fractions do not hold
// exactly, so a small tolerance is allowed.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

// The names listed are the groups to turn off; all the others stay on. Each must be a name
// layerGroupIndex knows, since its result is dereferenced.
GroupSwitches only(std::initializer_list<const char*> off) {
    GroupSwitches switches = ALL_GROUPS_ON;
    for (const char* group : off) switches[*layerGroupIndex(group)] = false;
    return switches;
}

TEST(PlanCaptures, FourteenViewsWithTheirCamerasInCaptureOrder) {
    // 10 by 16 with 8-foot walls and pitch 6: R = 1.6 x 16 = 25.6, C = (5, 8, 4), I = (24.08, -14.08,
    // 19.52); the ridge rises 5 x 6 / 12 = 2.5 above the walls.
    PlanValues v;
    v.width = 10, v.depth = 16, v.wallHeight = 8, v.pitch = 6;
    const Vec3 C{5, 8, 4}, I{24.08, -14.08, 19.52};
    struct Want {
        const char* key;
        Vec3 position, target;
    };
    const Want want[] = {
        {"iso", I, C},
        {"front", {5, -25.6, 4}, C},
        {"back", {5, 41.6, 4}, C},
        {"left", {-25.6, 8, 4}, C},
        {"right", {35.6, 8, 4}, C},
        {"floorTop", {5, 8, 8 + 1.2 * 25.6}, C},
        {"floorIso", I, C},
        {"wallsIso", I, C},
        {"wallsTop", {5, 8, 33.6}, C},
        {"roofIso", I, C},
        {"roofTop", {5, 8, 8 + 1.3 * 25.6}, C},
        {"corner", {-1.5, -1.5, 9.5}, {0.5, 0.5, 4}},
        {"eave", {-1.5, -1.5, 10}, {0.5, 0.5, 8.3}},
        {"ridge", {3.5, -2.5, 13}, {5, 8, 10.1}},
    };
    const auto captures = planCaptures(v, ViewState{});
    // A wrong count stops the test here, before the loop uses one index for both lists.
    ASSERT_EQ(captures.size(), std::size(want));
    for (std::size_t i = 0; i < captures.size(); ++i) {
        EXPECT_EQ(captures[i].key, want[i].key);
        EXPECT_EQ(captures[i].key, PLAN_CAPTURE_KEYS[i]);
        expectNear(captures[i].view.camera.position, want[i].position, want[i].key);
        expectNear(captures[i].view.camera.target, want[i].target, want[i].key);
        EXPECT_EQ(captures[i].view.mode, ViewMode::framing) << want[i].key;
    }
}

TEST(PlanCaptures, RadiusFollowsTheLargestOfWidthDepthAndHeight) {
    PlanValues v;
    v.width = 4, v.depth = 4, v.wallHeight = 12; // R = 1.6 x 12
    const auto captures = planCaptures(v, ViewState{});
    // The wall height of 12 is the largest measure, so the camera stands 1.6 x 12 = 19.2 in front,
    // level with half the height and half the width.
    expectNear(captures[1].view.camera.position, {2, -19.2, 6}, "front");
}

TEST(PlanCaptures, WholeShedViewsKeepTheUsersSwitchesAndTheOthersShowOneStructuralGroup) {
    ViewState user;
    user.mode = ViewMode::envelope;
    user.groups = only({"siding", "roof"});
    user.scheme = ColorScheme::type;
    user.camera = {{1, 2, 3}, {4, 5, 6}};
    // These start from every group on, so siding shows in them although this user has it off.
    const GroupSwitches floorOnly = only({"subfloor", "walls", "roof"});
    const GroupSwitches wallsOnly = only({"floor", "subfloor", "roof"});
    const GroupSwitches roofOnly = only({"floor", "subfloor", "walls"});
    // In capture order: five views of the whole shed, two each of floor, walls and roof, then
    // corner, eave and ridge. The eave has the walls because the corner before it does.
    const GroupSwitches want[] = {user.groups, user.groups, user.groups, user.groups, user.groups,
                                  floorOnly,   floorOnly,   wallsOnly,   wallsOnly,   roofOnly,
                                  roofOnly,    wallsOnly,   wallsOnly,   roofOnly};
    const auto captures = planCaptures(PlanValues{}, user);
    ASSERT_EQ(captures.size(), std::size(want));
    for (std::size_t i = 0; i < captures.size(); ++i) {
        EXPECT_EQ(captures[i].view.groups, want[i]) << captures[i].key;
        EXPECT_EQ(captures[i].view.scheme, user.scheme) << captures[i].key;
    }
}

TEST(PlanCaptures, TheEaveViewKeepsWhateverTheViewBeforeItLeft) {
    // The user's switches and the previous ones differ, so returning the wrong set would show.
    const GroupSwitches user = only({"trim"});
    const GroupSwitches previous = only({"walls", "shingles"});
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::asPrevious, user, previous), previous);
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::asUser, user, previous), user);
    // The structural settings start from every group on, whatever the user had off.
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::roofOnly, user, previous),
              only({"floor", "subfloor", "walls"}));
}

} // namespace
} // namespace tc
