#include "snapping.h"

#include "fixtures.h"
#include "layer-meshes.h"
#include "measurement.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A wall of studs 10 ft wide and 8 ft high with its face on y = 0, seen from 20 ft south and a
// little above its top, so its back corners show above the front ones, in an 800 × 600 view.
struct FacingWall : ::testing::Test {
    ShedConfig design = ShedConfig::object();
    std::vector<LayerObject> objects = buildLayerObjects(
        test::layerMap({{"studs", test::shared(test::boxTriangles(0, 0, 0, 10, 1, 8))}}), ColorScheme::type, design);
    OrbitCamera camera;
    PixelRect view{0, 0, 800, 600};

    FacingWall() {
        camera.setAspect(800.0 / 600.0);
        camera.setPosition({5, -20, 12});
        camera.setTarget({5, 0, 4});
        camera.update(0);
    }
    PixelPoint pixelOf(Vec3 p) const { return *projectToPixel(camera, view, p); }
    std::optional<Vec3> snap(PixelPoint at) const { return snapToVertex(objects, camera, view, at); }
    std::optional<Vec3> point(PixelPoint at) const {
        return measuringPoint(objects, camera, view, at, snap(at));
    }
};

TEST_F(FacingWall, CornersCatchThePointerWithin22Pixels) {
    const PixelPoint topLeft = pixelOf({0, 0, 8}), topRight = pixelOf({10, 0, 8});
    const struct {
        PixelPoint pointer;
        std::optional<Vec3> snapped;
    } cases[] = {
        {{topLeft.x + 5, topLeft.y + 5}, Vec3{0, 0, 8}},
        {{topRight.x - 10, topRight.y + 15}, Vec3{10, 0, 8}},
        {{topLeft.x + 15, topLeft.y + 15}, Vec3{0, 0, 8}}, // 21.2 px
        {{topLeft.x + 16, topLeft.y + 16}, std::nullopt},  // 22.6 px: on the wall, no corner near
        {{400, 300}, std::nullopt},                        // the middle of the wall
        {{400, 2}, std::nullopt},                          // the sky
    };
    // The cached distinct corners and run boxes give the same answers as the whole mesh.
    MeshCornerCache cache;
    for (const auto& c : cases) {
        EXPECT_EQ(snap(c.pointer), c.snapped) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_EQ(snapToVertex(objects, camera, view, c.pointer, &cache), c.snapped)
            << "cached, " << c.pointer.x << ", " << c.pointer.y;
    }
}

TEST_F(FacingWall, HiddenLayersStillSnap) {
    for (LayerObject& object : objects) object.visible = false;
    const PixelPoint corner = pixelOf({10, 0, 0});
    EXPECT_EQ(snap({corner.x - 3, corner.y - 3}), (Vec3{10, 0, 0}));
}

TEST_F(FacingWall, TwoSnappedCornersTenFeetApartMeasure120Inches) {
    const PixelPoint topLeft = pixelOf({0, 0, 8}), topRight = pixelOf({10, 0, 8});
    const std::optional<Vec3> a = point({topLeft.x + 4, topLeft.y + 6}), b = point({topRight.x - 6, topRight.y + 3});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(measurementGeometry(*a, *b, "ft").label, "120.0\"  (10.00')");
}

TEST_F(FacingWall, AClickPlacesTheSnapTheWallTheGroundOrNothing) {
    // The middle of the wall: the hit on its face.
    std::optional<Vec3> onWall = point({400, 300});
    ASSERT_TRUE(onWall);
    EXPECT_NEAR(onWall->y, 0, 1e-9);
    EXPECT_NEAR(onWall->z, 4, 1e-6);
    // The bottom of the view looks down on the bare ground in front of the wall.
    std::optional<Vec3> onGround = point({400, 598});
    ASSERT_TRUE(onGround);
    EXPECT_NEAR(onGround->z, 0, 1e-9);
    EXPECT_LT(onGround->y, 0);
    // The sky: no point.
    EXPECT_FALSE(point({400, 2}));
}

TEST_F(FacingWall, AllHitsComeNearestFirstAndCanBeLimitedToSomeLayers) {
    const Ray ray{{3, -20, 2}, {0, 1, 0}};
    const std::vector<MeshHit> hits = raycastAllSolids(objects, ray, 4);
    ASSERT_EQ(hits.size(), 2u) << "the front and the back face";
    EXPECT_NEAR(hits[0].distance, 20, 1e-9);
    EXPECT_NEAR(hits[1].distance, 21, 1e-9);
    EXPECT_EQ(raycastAllSolids(objects, ray, 1).size(), 1u);
    EXPECT_TRUE(raycastAllSolids(objects, ray, 4, [](std::string_view layer) { return layer != "studs"; }).empty());
}

} // namespace
} // namespace tc
