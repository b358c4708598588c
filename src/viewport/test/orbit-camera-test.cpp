#include "orbit-camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tc {
namespace {

void expectNear(Vec3 a, Vec3 b, double tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

double azimuth(const OrbitCamera& camera) {
    Vec3 o = camera.position() - camera.target();
    return std::atan2(o.x, -o.y);
}

// Where a world point lands in normalised device coordinates.
std::array<double, 2> project(const OrbitCamera& camera, Vec3 p) {
    Mat4 v = camera.viewMatrix(), m = camera.projectionMatrix();
    double e[4];
    for (int r = 0; r < 4; ++r) e[r] = v[r] * p.x + v[4 + r] * p.y + v[8 + r] * p.z + v[12 + r];
    double c[4];
    for (int r = 0; r < 4; ++r) c[r] = m[r] * e[0] + m[4 + r] * e[1] + m[8 + r] * e[2] + m[12 + r] * e[3];
    return {c[0] / c[3], c[1] / c[3]};
}

TEST(OrbitCamera, StartsWhereTheViewStarts) {
    OrbitCamera camera;
    EXPECT_EQ(camera.position(), (Vec3{25, -20, 15}));
    EXPECT_EQ(camera.target(), (Vec3{5, 6, 4}));
    camera.update();
    expectNear(camera.position(), {25, -20, 15}, 1e-9, "an update with nothing queued keeps the position");
}

TEST(OrbitCamera, RotationEasesOutByATenthPerFrame) {
    OrbitCamera camera;
    const double start = azimuth(camera);
    camera.rotate(-50, 0, 600); // 50 of 600 pixels queue a twelfth of a turn
    const double total = 2 * std::numbers::pi * 50 / 600;
    double previousStep = 0, before = start;
    for (int frame = 0; frame < 5; ++frame) {
        camera.update();
        double step = azimuth(camera) - before;
        before = azimuth(camera);
        if (frame == 0)
            EXPECT_NEAR(step, total * 0.1, 1e-9);
        else
            EXPECT_NEAR(step, previousStep * 0.9, 1e-9) << "frame " << frame;
        previousStep = step;
    }
    EXPECT_TRUE(camera.isMoving());
    for (int frame = 0; frame < 300; ++frame) camera.update();
    EXPECT_NEAR(azimuth(camera) - start, total, 1e-6);
    EXPECT_FALSE(camera.isMoving());
    EXPECT_NEAR(length(camera.position() - camera.target()), length(Vec3{25, -20, 15} - Vec3{5, 6, 4}), 1e-9);
}

TEST(OrbitCamera, PanEasesOutAndMovesCameraWithTarget) {
    OrbitCamera camera;
    Vec3 offset = camera.position() - camera.target();
    camera.pan(100, 0, 600);
    camera.update();
    Vec3 firstStep = camera.target() - Vec3{5, 6, 4};
    EXPECT_GT(length(firstStep), 0);
    camera.update();
    Vec3 secondStep = camera.target() - Vec3{5, 6, 4} - firstStep;
    expectNear(secondStep, firstStep * 0.9, 1e-9);
    expectNear(camera.position() - camera.target(), offset, 1e-9, "panning keeps the viewing direction");
    EXPECT_NEAR(firstStep.z, 0, 1e-9) << "a horizontal drag pans along the screen's horizontal";
    for (int frame = 0; frame < 300; ++frame) camera.update();
    Vec3 total = camera.target() - Vec3{5, 6, 4};
    expectNear(firstStep, total * 0.1, 1e-9, "first frame takes a tenth");
    // The scene follows the pointer: 100 of 600 pixels at the target's depth.
    double visibleHeight = 2 * length(offset) * std::tan(25 * std::numbers::pi / 180);
    EXPECT_NEAR(length(total), visibleHeight * 100 / 600, 1e-9);
}

TEST(OrbitCamera, WheelZoomAppliesAtOnce) {
    OrbitCamera camera;
    double before = length(camera.position() - camera.target());
    camera.zoom(3);
    camera.update();
    EXPECT_NEAR(length(camera.position() - camera.target()), before * std::pow(0.95, 3), 1e-9);
    EXPECT_FALSE(camera.isMoving());
    camera.zoom(-3);
    camera.update();
    EXPECT_NEAR(length(camera.position() - camera.target()), before, 1e-9);
}

TEST(OrbitCamera, DisabledControlsIgnoreInput) {
    OrbitCamera camera;
    camera.setEnabled(false);
    camera.rotate(100, 100, 600);
    camera.pan(100, 100, 600);
    camera.zoom(5);
    camera.update();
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
    auto ndc = project(camera, camera.target());
    EXPECT_NEAR(ndc[0], 0, 1e-6);
    EXPECT_NEAR(ndc[1], 0, 1e-6);

    camera.frameModel(Bounds{});
    expectNear(camera.target(), {5, 8, 5}, 1e-12, "an empty box leaves the target");
}

TEST(SidebarViewOffset, OnlyAPartialOverlapShiftsTheImage) {
    PixelRect surface{0, 0, 1000, 600};
    struct Case {
        const char* what;
        PixelRect surface;
        std::optional<PixelRect> sidebar;
        std::optional<double> x;
    };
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
    camera.update();
    camera.setViewOffset(sidebarViewOffset({0, 0, 1000, 600}, PixelRect{0, 0, 300, 600}));
    auto ndc = project(camera, camera.target());
    double pixelX = (ndc[0] + 1) / 2 * 1000;
    EXPECT_NEAR(pixelX, 650, 1e-3) << "middle of the strip 300..1000";
    EXPECT_NEAR(ndc[1], 0, 1e-6);
}

TEST(OrbitCamera, RayThroughAProjectedPointPassesThroughIt) {
    OrbitCamera camera;
    camera.setAspect(1.5);
    camera.setViewOffset(ViewOffset{900, 600, -120, 0, 900, 600});
    camera.update();
    for (Vec3 p : {Vec3{5, 6, 4}, Vec3{0, 0, 0}, Vec3{10, 16, 9}}) {
        auto ndc = project(camera, p);
        Ray ray = camera.rayThroughNdc(ndc[0], ndc[1]);
        Vec3 toPoint = p - ray.origin;
        Vec3 miss = toPoint - ray.direction * dot(toPoint, ray.direction);
        EXPECT_LT(length(miss), 1e-4) << p.x << "," << p.y << "," << p.z;
        EXPECT_GT(dot(toPoint, ray.direction), 0);
    }
}

TEST(OrbitCamera, NonPositiveAspectIsIgnored) {
    OrbitCamera camera;
    camera.setAspect(2);
    camera.setAspect(0);
    camera.setAspect(-1);
    camera.setAspect(std::numeric_limits<double>::infinity());
    EXPECT_EQ(camera.aspect(), 2);
}

} // namespace
} // namespace tc
