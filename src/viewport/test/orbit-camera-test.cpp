/*
 * Checks the orbit camera through its public interface: each test queues input or sets a pose,
 * calls update() with a chosen time step, and compares the resulting position and target with
 * values worked out by hand. Where the image matters, project() sends world points through the
 * view and projection matrices, so framing, the sidebar shift and picking rays are judged by where
 * points land on screen. Rotation, pan and zoom take effect only in update(), so a test that
 * leaves the call out is looking at the state before the motion.
 */
#include "orbit-camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace tc {
namespace {

void expectNear(Vec3 a, Vec3 b, double tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Angle about the vertical axis, zero when the camera stands on the -y side of the target and
// growing towards +x. The start offset (20, -26, 11) gives atan2(20, 26), about 0.66 radians. The
// result wraps at plus or minus pi, so differences between two calls hold only while the motion
// does not cross the +y side.
double azimuth(const OrbitCamera& camera) {
    Vec3 o = camera.position() - camera.target();
    return std::atan2(o.x, -o.y);
}

// Where a world point lands in normalised device coordinates.
std::array<double, 2> project(const OrbitCamera& camera, Vec3 p) {
    Mat4 v = camera.viewMatrix(), m = camera.projectionMatrix();
    double e[4];
    // The matrices are column-major, so row r of column c is element c * 4 + r, and the last
    // column is added unscaled because the point's w is 1.
    for (int r = 0; r < 4; ++r) e[r] = v[r] * p.x + v[4 + r] * p.y + v[8 + r] * p.z + v[12 + r];
    double c[4];
    for (int r = 0; r < 4; ++r) c[r] = m[r] * e[0] + m[4 + r] * e[1] + m[8 + r] * e[2] + m[12 + r] * e[3];
    // Dividing by w gives the perspective. The matrices hold floats, which is why positions
    // projected here are compared with about 1e-6 of slack rather than 1e-9.
    return {c[0] / c[3], c[1] / c[3]};
}

TEST(OrbitCamera, StartsWhereTheViewStarts) {
    OrbitCamera camera;
    EXPECT_EQ(camera.position(), (Vec3{25, -20, 15}));
    EXPECT_EQ(camera.target(), (Vec3{5, 6, 4}));
    camera.update(DAMPING_STEP);
    expectNear(camera.position(), {25, -20, 15}, 1e-9, "an update with nothing queued keeps the position");
}

TEST(OrbitCamera, RotationEasesOutByATenthPerFrame) {
    OrbitCamera camera;
    const double start = azimuth(camera);
    // The negative drag raises the azimuth. The queued turn is 30 degrees, so the first frame
    // takes 3 degrees and the second a tenth of the remaining 27, which is 2.7, or 0.9 of the step
    // before.
    camera.rotate(-50, 0, 600); // 50 of 600 pixels queue a twelfth of a turn
    const double total = 2 * std::numbers::pi * 50 / 600;
    double previousStep = 0, before = start;
    for (int frame = 0; frame < 5; ++frame) {
        camera.update(DAMPING_STEP);
        double step = azimuth(camera) - before;
        before = azimuth(camera);
        if (frame == 0)
            EXPECT_NEAR(step, total * 0.1, 1e-9);
        else
            EXPECT_NEAR(step, previousStep * 0.9, 1e-9) << "frame " << frame;
        previousStep = step;
    }
    EXPECT_TRUE(camera.isMoving());
    // About 60 frames bring the 0.52 radians below SETTLED_ANGLE, after which the rest is applied
    // in one go; 300 leaves ample room, and the full total must have arrived by then.
    for (int frame = 0; frame < 300; ++frame) camera.update(DAMPING_STEP);
    EXPECT_NEAR(azimuth(camera) - start, total, 1e-6);
    EXPECT_FALSE(camera.isMoving());
    EXPECT_NEAR(length(camera.position() - camera.target()), length(Vec3{25, -20, 15} - Vec3{5, 6, 4}), 1e-9);
}

TEST(OrbitCamera, PanEasesOutAndMovesCameraWithTarget) {
    OrbitCamera camera;
    Vec3 offset = camera.position() - camera.target();
    camera.pan(100, 0, 600);
    camera.update(DAMPING_STEP);
    Vec3 firstStep = camera.target() - Vec3{5, 6, 4};
    EXPECT_GT(length(firstStep), 0);
    camera.update(DAMPING_STEP);
    Vec3 secondStep = camera.target() - Vec3{5, 6, 4} - firstStep;
    expectNear(secondStep, firstStep * 0.9, 1e-9);
    expectNear(camera.position() - camera.target(), offset, 1e-9, "panning keeps the viewing direction");
    EXPECT_NEAR(firstStep.z, 0, 1e-9) << "a horizontal drag pans along the screen's horizontal";
    for (int frame = 0; frame < 300; ++frame) camera.update(DAMPING_STEP);
    Vec3 total = camera.target() - Vec3{5, 6, 4};
    expectNear(firstStep, total * 0.1, 1e-9, "first frame takes a tenth");
    // The scene follows the pointer: 100 of 600 pixels at the target's depth.
    double visibleHeight = 2 * length(offset) * std::tan(25 * std::numbers::pi / 180);
    // The start offset is about 34.6 ft long, so the 50 degree field shows about 32.3 ft of height
    // at the target, and 100 of 600 pixels must pan about 5.4 ft.
    EXPECT_NEAR(length(total), visibleHeight * 100 / 600, 1e-9);
}

// Runs the damping with frames `interval` seconds apart until it settles; returns the wall time.
double settle(OrbitCamera& camera, double interval) {
    double elapsed = 0;
    // The 60 second limit ends the loop if the motion never settles, so that such a failure shows
    // up as a wrong time instead of a hang.
    while (camera.isMoving() && elapsed < 60) {
        camera.update(interval);
        elapsed += interval;
    }
    return elapsed;
}

TEST(OrbitCamera, DampingSettlesInTheSameWallTimeAndPlaceAtAnyFrameRate) {
    struct Case {
        const char* what;
        double dx, dy, panX;
    };
    const Case cases[] = {
        {"short drag", 40, 10, 0},
        {"flick", 1200, -150, 0},
        {"pan", 0, 0, 300},
        {"rotate and pan", 300, 80, -200},
    };
    for (const Case& c : cases) {
        OrbitCamera reference;
        reference.rotate(c.dx, c.dy, 900);
        reference.pan(c.panX, 0, 900);
        const double referenceTime = settle(reference, 1.0 / 60);
        // The flick is the longest case: 1200 of 900 pixels queue about 8.4 radians, and 0.9 to
        // the power n brings that below 0.001 at n = 86, about 1.43 seconds.
        EXPECT_LT(referenceTime, 1.6) << c.what;
        for (double interval : {1.0 / 144, 1.0 / 30, 1.0 / 10, 0.35}) {
            OrbitCamera camera;
            camera.rotate(c.dx, c.dy, 900);
            camera.pan(c.panX, 0, 900);
            const double time = settle(camera, interval);
            // Settling is noticed only at the end of a frame, so either time may run over by up to
            // one of its own frames; the tolerance is the sum of both.
            EXPECT_NEAR(time, referenceTime, interval + 1.0 / 60) << c.what << " every " << interval << " s";
            expectNear(camera.position(), reference.position(), 1e-9, c.what);
            expectNear(camera.target(), reference.target(), 1e-9, c.what);
        }
    }
}

TEST(OrbitCamera, UnevenFramesEaseTheSameAsEvenOnes) {
    OrbitCamera even, uneven;
    for (OrbitCamera* camera : {&even, &uneven}) camera->rotate(500, 0, 900);
    for (int i = 0; i < 6; ++i) even.update(0.05);
    // Both lists add up to 0.3 seconds. The shares left after each step multiply, and 0.9^a times
    // 0.9^b is 0.9^(a + b), so only the total time counts.
    for (double step : {0.01, 0.1, 0.02, 0.12, 0.05}) uneven.update(step);
    expectNear(uneven.position(), even.position(), 1e-9);
    // After 18 damping steps about 15% of the turn is still outstanding, which shows that the
    // positions were compared in the middle of the motion and not after both had settled.
    EXPECT_TRUE(even.isMoving());
}

TEST(OrbitCamera, ZeroSecondsAppliesOnlyTheZoomAndSetPoseDropsQueuedMotion) {
    OrbitCamera camera;
    camera.rotate(300, 0, 900);
    camera.zoom(2);
    camera.update(0);
    EXPECT_NEAR(azimuth(camera), azimuth(OrbitCamera{}), 1e-12);
    EXPECT_NEAR(length(camera.position() - camera.target()),
                length(CAMERA_START_POSITION - CAMERA_START_TARGET) * 0.95 * 0.95, 1e-9);
    camera.setPose({{1, 2, 3}, {4, 5, 6}});
    EXPECT_FALSE(camera.isMoving());
    // The rotation was still queued when the pose was set. A whole second would apply nearly all
    // of it, so any remainder would move the camera off the exact pose expected next.
    camera.update(1);
    EXPECT_EQ(camera.pose(), (CameraPose{{1, 2, 3}, {4, 5, 6}}));
}

TEST(OrbitCamera, WheelZoomAppliesAtOnce) {
    OrbitCamera camera;
    double before = length(camera.position() - camera.target());
    camera.zoom(3);
    camera.update(DAMPING_STEP);
    EXPECT_NEAR(length(camera.position() - camera.target()), before * std::pow(0.95, 3), 1e-9);
    EXPECT_FALSE(camera.isMoving());
    // Steps out undo the same number of steps in, because the factors 0.95^3 and 0.95^-3 multiply
    // to 1.
    camera.zoom(-3);
    camera.update(DAMPING_STEP);
    EXPECT_NEAR(length(camera.position() - camera.target()), before, 1e-9);
}

TEST(OrbitCamera, DisabledControlsIgnoreInput) {
    OrbitCamera camera;
    camera.setEnabled(false);
    camera.rotate(100, 100, 600);
    camera.pan(100, 100, 600);
    camera.zoom(5);
    camera.update(DAMPING_STEP);
    expectNear(camera.position(), {25, -20, 15}, 1e-9);
    expectNear(camera.target(), {5, 6, 4}, 1e-12);
}

TEST(OrbitCamera, FramingRetargetsWhileThePositionStays) {
    OrbitCamera camera;
    Bounds model;
    model.include(Vec3{0, 0, 0});
    model.include(Vec3{10, 16, 10});
    camera.frameModel(model);
    expectNear(camera.target(), {5, 8, 5}, 1e-12);
    expectNear(camera.position(), {25, -20, 15}, 1e-9);
    // No update() comes between frameModel() and this projection, so the view matrix must already
    // face the new target.
    auto ndc = project(camera, camera.target());
    EXPECT_NEAR(ndc[0], 0, 1e-6);
    EXPECT_NEAR(ndc[1], 0, 1e-6);

    camera.frameModel(Bounds{});
    expectNear(camera.target(), {5, 8, 5}, 1e-12, "an empty box leaves the target");
}

// Every corner of the box projects inside the view; one of them touches the margin.
void expectFramed(const OrbitCamera& camera, const Bounds& box, double leftNdc, const char* what) {
    double widest = 0;
    // Bits 0, 1 and 2 of the number choose max over min for x, y and z; corner 5, for example, is
    // max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
               corner & 4 ? box.max.z : box.min.z};
        auto ndc = project(camera, p);
        EXPECT_GE(ndc[0], leftNdc - 1e-9) << what;
        EXPECT_LE(ndc[0], 1 + 1e-9) << what;
        EXPECT_LE(std::abs(ndc[1]), 1 + 1e-9) << what;
        // How far out the corner lies, as a share of the half-extent available on its side.
        const double centre = (leftNdc + 1) / 2;
        widest = std::max({widest, std::abs(ndc[0] - centre) / ((1 - leftNdc) / 2), std::abs(ndc[1])});
    }
    // Equality is required, not just an upper limit, so a camera placed too far back fails as
    // well. With a margin of 0.05 on each side the outermost corner lies at 0.9 of the
    // half-extent.
    EXPECT_NEAR(widest, 1 - 2 * FRAME_MARGIN, 1e-6) << what;
}

TEST(FramedPose, FitsTheWholeBoxKeepingTheViewingDirection) {
    Bounds shed;
    shed.include(Vec3{0, 0, 0});
    shed.include(Vec3{24, 30, 18});
    struct Case {
        const char* what;
        CameraPose pose;
        double aspect;
    };
    // Only the direction of each pose should survive, so the distances are deliberately
    // unsuitable, one with the eye inside the box. Looking straight down is the special case where
    // the view direction is parallel to the up axis.
    const Case cases[] = {
        {"start pose, wide view", {CAMERA_START_POSITION, CAMERA_START_TARGET}, 1400.0 / 900},
        {"far away, tall view", {{300, 200, 90}, {0, 0, 0}}, 0.5},
        {"inside the box", {{12, 15, 9.5}, {12, 16, 9}}, 1.0},
        {"straight down", {{12, 15, 40}, {12, 15, 0}}, 1.5},
    };
    for (const Case& c : cases) {
        OrbitCamera camera;
        camera.setAspect(c.aspect);
        camera.setPose(c.pose);
        const CameraPose framed = camera.framedPose(shed);
        expectNear(framed.target, shed.center(), 1e-12, c.what);
        expectNear(normalized(framed.position - framed.target), normalized(c.pose.position - c.pose.target),
                   1e-9, c.what);
        camera.setPose(framed);
        expectFramed(camera, shed, -1, c.what);
    }
}

TEST(FramedPose, BesideTheSidebarTheModelFitsTheUncoveredStrip) {
    Bounds box;
    box.include(Vec3{0, 0, 0});
    box.include(Vec3{10, 12, 9});
    OrbitCamera camera;
    camera.setAspect(1000.0 / 600.0);
    // The offset must be set before framedPose() is called, since the camera reads the uncovered
    // share from it. Here 400 of 1000 pixels are covered, leaving 0.6 of the width, from -0.2 to 1
    // in device coordinates.
    camera.setViewOffset(sidebarViewOffset({0, 0, 1000, 600}, PixelRect{0, 0, 400, 600}));
    camera.setPose(camera.framedPose(box));
    expectFramed(camera, box, -1 + 2 * 400.0 / 1000, "right of a 400 px sidebar");
}

TEST(FramedPose, AnEmptyBoxKeepsThePose) {
    const CameraPose pose{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(framedPose(pose, Bounds{}, 1.5, 1), pose);
}

TEST(SidebarViewOffset, OnlyAPartialOverlapShiftsTheImage) {
    PixelRect surface{0, 0, 1000, 600};
    struct Case {
        const char* what;
        PixelRect surface;
        std::optional<PixelRect> sidebar;
        std::optional<double> x;
    };
    // The shift is half of the overlap, not half of the sidebar: the one hanging off the left
    // spans -100 to 200, covers 200 pixels and gives -100.
    const Case cases[] = {
        {"collapsed", surface, std::nullopt, std::nullopt},
        {"left 300 px", surface, PixelRect{0, 0, 300, 600}, -150},
        {"hanging off the left", surface, PixelRect{-100, 0, 300, 600}, -100},
        {"beside the surface", surface, PixelRect{1000, 0, 300, 600}, std::nullopt},
        {"covering everything", surface, PixelRect{-10, 0, 1200, 600}, std::nullopt},
        {"zero-width surface", PixelRect{0, 0, 0, 600}, PixelRect{0, 0, 300, 600}, std::nullopt},
    };
    for (const auto& c : cases) {
        auto offset = sidebarViewOffset(c.surface, c.sidebar);
        ASSERT_EQ(offset.has_value(), c.x.has_value()) << c.what;
        if (!offset) continue;
        EXPECT_DOUBLE_EQ(offset->x, *c.x) << c.what;
        EXPECT_DOUBLE_EQ(offset->y, 0) << c.what;
        EXPECT_DOUBLE_EQ(offset->fullWidth, 1000) << c.what;
        EXPECT_DOUBLE_EQ(offset->width, 1000) << c.what;
        EXPECT_DOUBLE_EQ(offset->height, 600) << c.what;
    }
}

TEST(SidebarViewOffset, TargetMovesToTheMiddleOfTheUncoveredStrip) {
    OrbitCamera camera;
    camera.setAspect(1000.0 / 600.0);
    camera.update(DAMPING_STEP);
    camera.setViewOffset(sidebarViewOffset({0, 0, 1000, 600}, PixelRect{0, 0, 300, 600}));
    auto ndc = project(camera, camera.target());
    // Maps -1..1 to 0..1000 pixels. The shift of 150 pixels puts the target at 0.3, which is pixel
    // 650.
    double pixelX = (ndc[0] + 1) / 2 * 1000;
    EXPECT_NEAR(pixelX, 650, 1e-3) << "middle of the strip 300..1000";
    EXPECT_NEAR(ndc[1], 0, 1e-6);
}

// However it is dragged, panned or zoomed, the eye stays above the ground plane and the motion
// settles there.
TEST(OrbitCamera, TheEyeStaysAboveTheGround) {
    struct Case {
        const char* what;
        CameraPose start;
        std::function<void(OrbitCamera&)> move;
    };
    const CameraPose standard{{25, -20, 15}, {5, 6, 4}};
    // The eye starts below its target, so zooming out along the line of sight lowers it: 40 steps
    // stretch the offset about 7.8 times, which unchecked would put the eye near z = -19.
    const CameraPose low{{5, -20, 1}, {5, 6, 4}};
    const Case cases[] = {
        {"dragged down past the ground", standard, [](OrbitCamera& c) { c.rotate(0, -300, 600); }},
        {"dragged down in many small steps", standard,
         [](OrbitCamera& c) {
             for (int i = 0; i < 30; ++i) {
                 c.rotate(0, -20, 600);
                 c.update(DAMPING_STEP);
             }
         }},
        {"panned down under the ground", standard, [](OrbitCamera& c) { c.pan(0, -3000, 600); }},
        {"zoomed out from low down", low, [](OrbitCamera& c) { c.zoom(-40); }},
        {"zoomed in from low down", low, [](OrbitCamera& c) { c.zoom(40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitCamera camera;
        camera.setPose(c.start);
        c.move(camera);
        for (int frame = 0; frame < 300; ++frame) {
            camera.update(DAMPING_STEP);
            ASSERT_GE(camera.position().z, 0.5 - 1e-9) << "frame " << frame;
        }
        // Motion held back at the ground must not stay queued, or isMoving() would remain true for
        // good.
        EXPECT_FALSE(camera.isMoving());
    }
}

TEST(OrbitCamera, RayThroughAProjectedPointPassesThroughIt) {
    OrbitCamera camera;
    camera.setAspect(1.5);
    // The full size has the same 1.5 ratio as the aspect, and the shift makes the frustum
    // lopsided, so a ray that ignored the offset would miss.
    camera.setViewOffset(ViewOffset{900, 600, -120, 0, 900, 600});
    camera.update(DAMPING_STEP);
    for (Vec3 p : {Vec3{5, 6, 4}, Vec3{0, 0, 0}, Vec3{10, 16, 9}}) {
        auto ndc = project(camera, p);
        Ray ray = camera.rayThroughNdc(ndc[0], ndc[1]);
        Vec3 toPoint = p - ray.origin;
        // Removes the part of the vector that runs along the ray, leaving the perpendicular
        // distance; this holds only for a direction of unit length.
        Vec3 miss = toPoint - ray.direction * dot(toPoint, ray.direction);
        EXPECT_LT(length(miss), 1e-4) << p.x << "," << p.y << "," << p.z;
        // The distance alone would also accept a point behind the camera on the same line.
        EXPECT_GT(dot(toPoint, ray.direction), 0);
    }
}

TEST(OrbitCamera, NonPositiveAspectIsIgnored) {
    OrbitCamera camera;
    camera.setAspect(2);
    camera.setAspect(0);
    camera.setAspect(-1);
    // Infinity is positive but has to be ignored as well, so the value set first remains.
    camera.setAspect(std::numeric_limits<double>::infinity());
    EXPECT_EQ(camera.aspect(), 2);
}

} // namespace
} // namespace tc
