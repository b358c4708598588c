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

// Runs of triangles are ruled out by a float box test before the exact one. Two boxes whose facing
// sides lie 0.0001 ft apart, far less than a float distance can tell at 20,000 ft, with the farther
// one listed first; and rays along the boxes' sides that touch the nearer box only at an edge or a
// corner. The nearer box is hit every time, where the exact test puts it.
TEST(RaycastLayerObjects, FloatBoxTestsKeepTheExactNearestHit) {
    const std::vector<LayerObject> objects =
        buildLayerObjects(test::layerMap({{"studs", shared(test::boxTriangles(0, 3.3001, 0, 1, 4.6999, 1))},
                                          {"siding", shared(test::boxTriangles(0, 3.3, 0, 1, 4.7, 1))}}),
                          ColorScheme::type, DEFAULTS);
    struct Case {
        const char* what;
        Ray ray;
        double distance;
    };
    const Case cases[] = {
        {"from far south", {{0.5, -20000.05, 0.5}, {0, 1, 0}}, 20003.35},
        {"from far north", {{0.5, 20000.05, 0.5}, {0, -1, 0}}, 19995.35},
        {"along the west side from far south", {{0, -20000.05, 0.5}, {0, 1, 0}}, 20003.35},
        {"along the east side", {{1, -10, 0.5}, {0, 1, 0}}, 13.3},
        {"along the top", {{0.5, 14, 1}, {0, -1, 0}}, 9.3},
        {"along the north-east top edge", {{1, 14, 1}, {0, -1, 0}}, 9.3},
    };
    for (const Case& c : cases) {
        auto hit = raycastLayerObjects(objects, c.ray);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->partName, "siding") << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-6) << c.what;
    }
}

} // namespace
} // namespace tc
