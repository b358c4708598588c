#include "member-box.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

std::vector<float> concat(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        for (float f : part) all.push_back(f);
    return all;
}

TEST(ConnectedMemberBox, WalksTheTrianglesThatShareCornerPoints) {
    // Three studs of one layer: the first two stand apart; the third touches the second at one
    // corner point exactly, so the walk from either reaches both.
    const std::vector<float> mesh = concat({test::boxTriangles(0, 0, 0, 0.125, 0.29, 8),
                                            test::boxTriangles(1.33, 0, 0, 1.455, 0.29, 8),
                                            test::boxTriangles(1.455, 0.29, 8, 2, 1, 9)});
    const VertexMap map(mesh);
    ASSERT_EQ(map.triangleCount(), 36u);
    const struct {
        std::size_t triangle;
        Vec3 min, max;
    } cases[] = {
        {0, {0, 0, 0}, {0.125, 0.29, 8}},
        {11, {0, 0, 0}, {0.125, 0.29, 8}},
        {12, {1.33, 0, 0}, {2, 1, 9}},
        {35, {1.33, 0, 0}, {2, 1, 9}},
    };
    for (const auto& c : cases) {
        const Bounds box = connectedMemberBox(mesh, map, c.triangle);
        for (auto [got, want] : {std::pair{box.min, c.min}, std::pair{box.max, c.max}}) {
            EXPECT_NEAR(got.x, want.x, 1e-6) << c.triangle;
            EXPECT_NEAR(got.y, want.y, 1e-6) << c.triangle;
            EXPECT_NEAR(got.z, want.z, 1e-6) << c.triangle;
        }
    }
    EXPECT_TRUE(connectedMemberBox(mesh, map, 36).isEmpty()) << "a triangle past the mesh";
}

TEST(ConnectedMemberBox, KeysTruncateTowardZeroAtAThousandthOfAFoot) {
    // A second triangle with a corner near the origin joins the first when its coordinates
    // truncate to 0 there: -0.0004 does (toward zero, not down), 0.0015 does not.
    const struct {
        float offset;
        bool joined;
    } cases[] = {{0.0004f, true}, {-0.0004f, true}, {-0.0009f, true}, {0.0015f, false}, {-0.0011f, false}};
    for (const auto& c : cases) {
        const std::vector<float> mesh = {0, 0, 0, 1, 0, 0, 0, 1, 0, c.offset, c.offset, 0, -3, 0, 0, -3, -1, 0};
        const VertexMap map(mesh);
        EXPECT_EQ(connectedMemberBox(mesh, map, 0).min.x, c.joined ? -3 : 0) << c.offset;
    }
}

} // namespace
} // namespace tc
