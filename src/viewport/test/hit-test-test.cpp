#include "hit-test.h"

#include "fixtures.h"
#include "layer-meshes.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::shared;

// Three unit-ish boxes on the y axis, looked at from the south (y = -10) along +y:
//
//   ray -> [studs y 0..1] [siding y 3..4] [trim y 6..7]      window_glass beside, at x 5..6
struct Row : ::testing::Test {
    std::vector<LayerObject> objects =
        buildLayerObjects(test::layerMap({{"studs", shared(test::boxTriangles(0, 0, 0, 1, 1, 1))},
                                          {"siding", shared(test::boxTriangles(0, 3, 0, 1, 4, 1))},
                                          {"trim", shared(test::boxTriangles(1, 7, 1, 0, 6, 0))},
                                          {"window_glass", shared(test::boxTriangles(5, 0, 0, 6, 0.1, 1))}}),
                          ColorScheme::type, DEFAULTS);
    Ray ray{{0.5, -10, 0.5}, {0, 2, 0}};

    void hide(std::string_view layer) {
        for (auto& o : objects)
            if (o.partName == layer) o.visible = false;
    }
};

TEST_F(Row, NearestVisibleSolidWins) {
    auto hit = raycastLayerObjects(objects, ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->partName, "studs");
    EXPECT_EQ(hit->objectIndex, 0u);
    EXPECT_NEAR(hit->distance, 10, 1e-9);
    EXPECT_NEAR(hit->point.y, 0, 1e-9);
    EXPECT_NEAR(std::abs(hit->normal.y), 1, 1e-9);

    hide("studs");
    hit = raycastLayerObjects(objects, ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->partName, "siding");
    EXPECT_NEAR(hit->distance, 13, 1e-9);

    hide("siding");
    hit = raycastLayerObjects(objects, ray);
    ASSERT_TRUE(hit) << "a box wound the other way is hit all the same";
    EXPECT_EQ(hit->partName, "trim");
    EXPECT_NEAR(hit->distance, 16, 1e-9);

    hide("trim");
    EXPECT_FALSE(raycastLayerObjects(objects, ray)) << "edge overlays are never hit";
}

TEST_F(Row, GlassIsHitLikeAnyMesh) {
    auto hit = raycastLayerObjects(objects, Ray{{5.5, -10, 0.5}, {0, 1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->partName, "window_glass");
}

TEST_F(Row, MissesAndBackwardsRaysFindNothing) {
    EXPECT_FALSE(raycastLayerObjects(objects, Ray{{0.5, -10, 5}, {0, 1, 0}}));
    EXPECT_FALSE(raycastLayerObjects(objects, Ray{{0.5, -10, 0.5}, {0, -1, 0}}));
    EXPECT_FALSE(raycastLayerObjects(objects, Ray{{0.5, -10, 0.5}, {0, 0, 0}}));
    EXPECT_FALSE(raycastLayerObjects({}, ray));
}

TEST_F(Row, RayFromInsideHitsTheFarFace) {
    auto hit = raycastLayerObjects(objects, Ray{{0.5, 0.5, 0.5}, {0, 1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->partName, "studs");
    EXPECT_NEAR(hit->distance, 0.5, 1e-9);
}

} // namespace
} // namespace tc
