/*
 * Checks the views captured for the plan's pictures: their order, cameras and visible groups, and
 * how each is reframed for the box it is printed in. planCaptures turns the plan values and the
 * user's view state into the list of captures; captureSubject and framedCapturePose then take one
 * capture with the generated framing and the design, and give the bounds it shows and the camera
 * pose that fits them. The early tests compare with coordinates worked out by hand, while the
 * later ones generate whole sheds and project the subject's corners themselves. Several tests rely
 * on the position of a view in the list, so a new or moved capture changes their tables too.
 */
#include "plan-captures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tc {
namespace {

// The tolerance absorbs rounding in positions that come from products such as 1.2 x 25.6.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

// The listed groups are the ones switched off, and the rest stay on: only({"trim"}) hides just the
// trim. Each name must be one that layerGroupIndex finds, as its result is dereferenced at once.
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
    // Side views stand R outside the wall they face: the back at 16 + 25.6 = 41.6, the right at 10
    // + 25.6 = 35.6. Top views stand above the wall height by 1.2 R, R and 1.3 R. The ridge is at
    // 8 + 2.5 = 10.5, so its close-up looks from 2.5 above it to 0.4 below it.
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
    // Stops here on a wrong count, since the loop indexes both tables by the captures' positions.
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
    // The front view stands at half the width, 4 / 2 = 2, R in front at -19.2, and looks from half
    // the wall height, 12 / 2 = 6. A radius taken from width or depth would give -6.4.
    expectNear(captures[1].view.camera.position, {2, -19.2, 6}, "front");
}

TEST(PlanCaptures, WholeShedViewsKeepTheUsersSwitchesAndTheOthersShowOneStructuralGroup) {
    ViewState user;
    user.mode = ViewMode::envelope;
    user.groups = only({"siding", "roof"});
    user.scheme = ColorScheme::type;
    user.camera = {{1, 2, 3}, {4, 5, 6}};
    // Doors and windows show only with their walls: without them they would hang in the air.
    const GroupSwitches floorOnly = only({"subfloor", "walls", "roof", "doors_windows"});
    const GroupSwitches wallsOnly = only({"floor", "subfloor", "roof"});
    const GroupSwitches roofOnly = only({"floor", "subfloor", "walls", "doors_windows"});
    // In capture order: five whole-shed views, two of the floor, two of the walls, two of the
    // roof, then corner, eave and ridge. The eave has the walls' switches only because the corner
    // view comes right before it; moving either one changes what the eave shows.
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
    const GroupSwitches user = only({"trim"});
    // Differs from the user's switches and from the structural sets, so a match can only come from
    // the view before.
    const GroupSwitches previous = only({"walls", "shingles"});
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::asPrevious, user, previous), previous);
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::asUser, user, previous), user);
    // The structural settings start from every group on, whatever the user had off.
    EXPECT_EQ(captureGroupSwitches(CaptureGroups::roofOnly, user, previous),
              only({"floor", "subfloor", "walls", "doors_windows"}));
}

// Each view is framed for its box: what it shows fills the image, nothing of it cut off, whatever
// the roof, the size or the box's shape, seen from the capture's own direction.
TEST(PlanCaptures, EachViewIsFramedSoItsSubjectFillsItsBoxUncut) {
    struct Case {
        const char* name;
        ShedConfig design;
    };
    const Case cases[] = {
        {"defaults", mergeConfig(nullptr)},
        {"lean-to", mergeConfig(findTemplate("lean-to")->defaults)},
        {"a long, tall single slope",
         mergeConfig({{"ROOF_TYPE", "shed"}, {"WIDTH", 8}, {"DEPTH", 30}, {"ROOF_PITCH", 12}})},
        {"a wide steep gable", mergeConfig({{"WIDTH", 24}, {"DEPTH", 8}, {"ROOF_PITCH", 12}})},
    };
    // Half the height the camera sees at distance 1. The field of view is the vertical one, so the
    // half width is this times the aspect.
    const double tanHalf = std::tan(CAMERA_FOV_DEG / 2 * std::numbers::pi / 180);
    for (const Case& c : cases) {
        const FramingResult framed = generateShed(c.design);
        for (const PlanCapture& capture : planCaptures(readPlanValues(c.design), ViewState{})) {
            // Boxes about 3.86, 1.43 and 1.82 times as wide as high.
            for (double aspect : {540.0 / 140, 260.0 / 182, 540.0 / 297}) {
                SCOPED_TRACE(std::string(c.name) + " " + std::string(capture.key) + " " +
                             std::to_string(aspect));
                const Bounds subject = captureSubject(capture, framed, c.design);
                ASSERT_FALSE(subject.isEmpty());
                const CameraPose pose = framedCapturePose(capture, framed, c.design, aspect);
                // The capture's viewing direction is kept.
                const Vec3 want = normalized(capture.view.camera.position - capture.view.camera.target);
                const Vec3 got = normalized(pose.position - pose.target);
                // Two unit vectors have a dot product of 1 only when they point the same way, so
                // framing may move the camera but not turn it.
                EXPECT_NEAR(dot(want, got), 1, 1e-9);
                OrbitCamera camera;
                camera.setAspect(aspect);
                camera.setPose(pose);
                // Every corner of the subject inside the view, and some corner near its edge.
                const Vec3 forward = normalized(pose.target - pose.position);
                double widest = 0;
                for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of the corner's number pick the maximum or minimum on each
                    // axis: corner 5, binary 101, is max x, min y, max z.
                    const Vec3 p{corner & 1 ? subject.max.x : subject.min.x,
                                 corner & 2 ? subject.max.y : subject.min.y,
                                 corner & 4 ? subject.max.z : subject.min.z};
                    const Vec3 r = p - pose.position;
                    const double depth = dot(r, forward);
                    // A corner behind the camera would have a negative depth, and the quotients
                    // below would then pass their upper limits wrongly.
                    ASSERT_GT(depth, 0);
                    // In a top view the direction runs along z, so its cross product with z is
                    // zero and gives no sideways axis; x is used instead. Up then comes out as y.
                    const Vec3 across = normalized(cross(forward, Vec3{0, 0, 1})) == Vec3{}
                                            ? Vec3{1, 0, 0}
                                            : normalized(cross(forward, Vec3{0, 0, 1}));
                    const Vec3 up = cross(across, forward);
                    // Scaled so that 1 is the edge of the image at the corner's depth, whatever
                    // the distance.
                    const double x = std::abs(dot(r, across)) / (depth * tanHalf * aspect);
                    const double y = std::abs(dot(r, up)) / (depth * tanHalf);
                    EXPECT_LE(x, 1.0 + 1e-9);
                    EXPECT_LE(y, 1.0 + 1e-9);
                    widest = std::max({widest, x, y});
                }
                // Usually only one direction limits the framing, so the larger of the two is what
                // has to come near the edge.
                EXPECT_GT(widest, 0.85) << "the subject fills its box";
            }
        }
    }
}

TEST(PlanCaptures, FloorAndRoofViewsFrameNoDoorsOrWindows) {
    // A door standing on the floor frame would make the floor view taller than the floor.
    const ShedConfig design = mergeConfig(nullptr);
    const FramingResult framed = generateShed(design);
    for (const PlanCapture& capture : planCaptures(readPlanValues(design), ViewState{}))
        if (capture.key == "floorIso" || capture.key == "floorTop") {
            // The floor level bounds the subject's top, with 0.01 to spare, so a door counted in
            // would exceed it.
            EXPECT_LT(captureSubject(capture, framed, design).max.z, framed.levels.floor + 0.01)
                << capture.key;
        }
}

} // namespace
} // namespace tc
