#include "feature-edges.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace tc {
namespace {

using Segment = std::array<float, 6>;

// Segments with their two ends in a fixed order, so drawn edges compare as a set.
std::multiset<Segment> segmentsOf(const std::vector<float>& lines) {
    EXPECT_EQ(lines.size() % 6, 0u);
    std::multiset<Segment> out;
    for (std::size_t i = 0; i + 6 <= lines.size(); i += 6) {
        Segment s;
        std::copy(lines.begin() + i, lines.begin() + i + 6, s.begin());
        if (std::lexicographical_compare(s.begin() + 3, s.end(), s.begin(), s.begin() + 3))
            std::rotate(s.begin(), s.begin() + 3, s.end());
        out.insert(s);
    }
    return out;
}

// One float at a time: GCC 12 at -O3 reports a false -Wstringop-overflow for a range insert here.
void append(std::vector<float>& soup, std::initializer_list<float> floats) {
    for (float f : floats) soup.push_back(f);
}

TEST(FeatureEdges, BoxGivesItsTwelveEdges) {
    for (bool falling : {false, true}) {
        auto lines = falling ? featureEdges(test::boxTriangles(2, 3, 4, 0, 0, 0))
                             : featureEdges(test::boxTriangles(0, 0, 0, 2, 3, 4));
        auto segments = segmentsOf(lines);
        ASSERT_EQ(segments.size(), 12u) << (falling ? "falling corners" : "rising corners");
        std::set<Segment> distinct(segments.begin(), segments.end());
        EXPECT_EQ(distinct.size(), 12u);
        for (const auto& s : segments) {
            int axesChanged = (s[0] != s[3]) + (s[1] != s[4]) + (s[2] != s[5]);
            EXPECT_EQ(axesChanged, 1) << "no face diagonal";
        }
    }
}

// Two boxes side by side, touching along x = 1 with their tops in one plane:
//
//   +----+----+
//   |    |    |    each keeps its own 12 edges, including the shared top and bottom edges
//   +----+----+
TEST(FeatureEdges, FlushPiecesKeepTheirOwnOutlines) {
    std::vector<float> soup = test::boxTriangles(0, 0, 0, 1, 1, 1);
    auto right = test::boxTriangles(1, 0, 0, 2, 1, 1);
    soup.insert(soup.end(), right.begin(), right.end());
    EXPECT_EQ(segmentsOf(featureEdges(soup)).size(), 24u);
}

TEST(FeatureEdges, BoxWithCornersEqualOnlyWhenRoundedIsMatchedByPosition) {
    std::vector<float> box = test::boxTriangles(0, 0, 0, 1, 2, 3);
    box[0] += 0.00001f; // one copy of the first corner moves, well inside the rounding
    auto segments = segmentsOf(featureEdges(box));
    EXPECT_EQ(segments.size(), 12u);
}

// A 2 × 2 grid of unit squares, each split along a diagonal:
//
//   +---+---+
//   | / | / |     8 triangles, all in z = 0, wound the same way;
//   +---+---+     only the 8 outer unit edges are drawn
//   | / | / |
//   +---+---+
TEST(FeatureEdges, CoplanarTrianglesShowOnlyTheirOutline) {
    std::vector<float> soup;
    for (float x : {0.f, 1.f})
        for (float y : {0.f, 1.f}) {
            append(soup, {x, y, 0, x + 1, y, 0, x + 1, y + 1, 0});
            append(soup, {x, y, 0, x + 1, y + 1, 0, x, y + 1, 0});
        }
    auto segments = segmentsOf(featureEdges(soup));
    EXPECT_EQ(segments.size(), 8u);
    for (const auto& s : segments) {
        bool onBorder =
            (s[0] == s[3] && (s[0] == 0 || s[0] == 2)) || (s[1] == s[4] && (s[1] == 0 || s[1] == 2));
        EXPECT_TRUE(onBorder) << s[0] << "," << s[1] << " - " << s[3] << "," << s[4];
    }
}

// Two triangles hinged along the y axis, the second tilted by `degrees` out of the first's plane.
std::vector<float> hinge(double degrees) {
    double a = degrees * std::numbers::pi / 180;
    auto c = static_cast<float>(-std::cos(a)), z = static_cast<float>(std::sin(a));
    std::vector<float> soup;
    append(soup, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    append(soup, {0, 0, 0, 0, 1, 0, c, 0, z});
    return soup;
}

TEST(FeatureEdges, CreaseAngleDecidesTheSharedEdge) {
    struct Case {
        double degrees;
        std::size_t segments;
    };
    for (const auto& c : {Case{0, 4}, Case{10, 4}, Case{14.9, 4}, Case{15.1, 5}, Case{20, 5}, Case{90, 5}})
        EXPECT_EQ(segmentsOf(featureEdges(hinge(c.degrees))).size(), c.segments) << c.degrees << " degrees";
}

TEST(FeatureEdges, VerticesMatchWhenEqualToFourDecimals) {
    auto nudged = [](float dz) {
        std::vector<float> soup;
        append(soup, {0, 0, 0, 1, 0, 0, 1, 1, 0});
        append(soup, {0, 0, 0, 1, 1, dz, 0, 1, 0});
        return soup;
    };
    EXPECT_EQ(segmentsOf(featureEdges(nudged(0.00002f))).size(), 4u) << "diagonal is shared";
    EXPECT_EQ(segmentsOf(featureEdges(nudged(0.002f))).size(), 6u) << "diagonals are two open edges";
}

TEST(FeatureEdges, DoubleSidedTriangleAndDegenerates) {
    LayerBuffer buffer;
    addTriangle(buffer, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(segmentsOf(featureEdges(buffer.merge())).size(), 3u) << "opposite faces form a sharp crease";

    std::vector<float> degenerate;
    append(degenerate, {0, 0, 0, 0, 0, 0.00001f, 1, 0, 0});
    EXPECT_TRUE(featureEdges(degenerate).empty());
    EXPECT_TRUE(featureEdges({}).empty());
}

TEST(FeatureEdges, NonFiniteCoordinatesDoNotCrash) {
    std::vector<float> soup = test::boxTriangles(0, 0, 0, 1, 1, 1);
    soup[0] = std::numeric_limits<float>::quiet_NaN();
    soup[10] = std::numeric_limits<float>::infinity();
    soup[20] = 1e30f;
    EXPECT_EQ(featureEdges(soup).size() % 6, 0u);
}

} // namespace
} // namespace tc
