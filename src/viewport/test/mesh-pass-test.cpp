// The rebuild's per-triangle passes run four triangles at a time; these check them bit for bit
// against the plain one-triangle-at-a-time formulas, on every length of the last group of four and
// on degenerate, non-finite and signed-zero input.
#include "bounds.h"
#include "feature-edges.h"
#include "layer-meshes.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace tc {
namespace {

// Random triangles on a coarse grid (so edges tie in length and normals tie in dominance), with
// degenerate triangles, -0, NaN and infinities mixed in.
std::vector<float> soup(std::size_t triangles, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, 39);
    std::vector<float> floats;
    for (std::size_t i = 0; i < triangles * 9; ++i) {
        int r = pick(rng);
        floats.push_back(r == 0   ? -0.0f
                         : r == 1 ? std::numeric_limits<float>::quiet_NaN()
                         : r == 2 ? std::numeric_limits<float>::infinity()
                                  : static_cast<float>(r % 7 - 3) * 0.5f);
    }
    if (triangles > 1) std::copy_n(floats.begin(), 9, floats.begin() + 9); // a repeated triangle
    if (triangles > 2) std::fill_n(floats.begin() + 18, 9, 1.25f);         // all corners on one point
    return floats;
}

// The formulas one triangle at a time.
void normalOf(const float* p, float n[3]) {
    float ax = p[3] - p[0], ay = p[4] - p[1], az = p[5] - p[2];
    float bx = p[6] - p[0], by = p[7] - p[1], bz = p[8] - p[2];
    float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    float inv = len > 0 ? 1.0f / len : 0.0f;
    n[0] = nx * inv, n[1] = ny * inv, n[2] = nz * inv;
}

float dot3(const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void lumberOf(const float* p, const float* n, float* uv) {
    float along[3] = {1, 0, 0}, longest = 0;
    for (int e = 0; e < 3; ++e) {
        float edge[3];
        for (int k = 0; k < 3; ++k) edge[k] = p[(e + 1) % 3 * 3 + k] - p[e * 3 + k];
        float len2 = dot3(edge, edge);
        if (len2 > longest) longest = len2, std::copy_n(edge, 3, along);
    }
    float inv = longest > 0 ? 1 / std::sqrt(longest) : 1;
    for (float& v : along) v *= inv;
    float across[3] = {along[1] * n[2] - along[2] * n[1], along[2] * n[0] - along[0] * n[2],
                       along[0] * n[1] - along[1] * n[0]};
    for (int c = 0; c < 3; ++c) {
        uv[c * 2] = dot3(p + c * 3, across) * static_cast<float>(1 / LUMBER_TILE_ACROSS);
        uv[c * 2 + 1] = dot3(p + c * 3, along) * static_cast<float>(1 / LUMBER_TILE_ALONG);
    }
}

void planarOf(const float* p, const float* n, float* uv, bool shingles) {
    float w = static_cast<float>(1 / (shingles ? SHINGLE_TILE_W : SIDING_TILE_W));
    float h = static_cast<float>(1 / (shingles ? SHINGLE_TILE_H : SIDING_TILE_H));
    float ax = std::abs(n[0]), ay = std::abs(n[1]), az = std::abs(n[2]);
    int u = shingles ? 1 : 0, v = shingles ? 0 : 1;
    if (ax >= ay && ax >= az)
        u = 1, v = 2;
    else if (ay >= ax && ay >= az)
        u = 0, v = 2;
    for (int c = 0; c < 3; ++c) uv[c * 2] = p[c * 3 + u] * w, uv[c * 2 + 1] = p[c * 3 + v] * h;
}

// Three running boxes, one per point of each group of three, every one starting at point 0.
Bounds boundsOf(const float* xyz, std::size_t points) {
    if (points == 0) return {};
    float lo[3][3], hi[3][3];
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 3; ++k) lo[b][k] = hi[b][k] = xyz[k];
    for (std::size_t i = 0; i < points; ++i) {
        int b = i < points / 3 * 3 ? static_cast<int>(i % 3) : 0;
        for (int k = 0; k < 3; ++k) {
            float v = xyz[i * 3 + k];
            lo[b][k] = v < lo[b][k] ? v : lo[b][k];
            hi[b][k] = v > hi[b][k] ? v : hi[b][k];
        }
    }
    Bounds box;
    for (int b = 0; b < 3; ++b) {
        box.include(Vec3{lo[b][0], lo[b][1], lo[b][2]});
        box.include(Vec3{hi[b][0], hi[b][1], hi[b][2]});
    }
    return box;
}

// Equal bits, zero signs included; any NaN matches any NaN, as the sign and payload an operation
// gives a NaN are the compiler's to choose.
template <class A, class B> void expectSameBits(const A& actual, const B& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::isnan(actual[i]) && std::isnan(expected[i])) continue;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(actual[i]), std::bit_cast<std::uint32_t>(expected[i]))
            << what << " [" << i << "]: " << actual[i] << " vs " << expected[i];
    }
}

void expectSameBounds(const Bounds& actual, const Bounds& expected, const std::string& what) {
    const double a[6] = {actual.min.x, actual.min.y, actual.min.z, actual.max.x, actual.max.y, actual.max.z};
    const double e[6] = {expected.min.x, expected.min.y, expected.min.z,
                         expected.max.x, expected.max.y, expected.max.z};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k]), std::bit_cast<std::uint64_t>(e[k]))
            << what << " [" << k << "]";
}

TEST(MeshPass, MatchesTheOneTriangleFormulasBitForBit) {
    const MaterialKind kinds[] = {MaterialKind::plain, MaterialKind::lumber, MaterialKind::siding,
                                  MaterialKind::shingles, MaterialKind::glass};
    for (std::size_t triangles = 0; triangles <= 13; ++triangles) {
        const std::vector<float> positions = soup(triangles, 100 + static_cast<unsigned>(triangles));
        std::vector<float> normals(positions.size()), uvs[3];
        for (auto& u : uvs) u.resize(triangles * 6);
        for (std::size_t t = 0; t < triangles; ++t) {
            const float* p = positions.data() + t * 9;
            float* n = normals.data() + t * 9;
            normalOf(p, n);
            std::copy_n(n, 3, n + 3), std::copy_n(n, 3, n + 6);
            lumberOf(p, n, uvs[0].data() + t * 6);
            planarOf(p, n, uvs[1].data() + t * 6, false);
            planarOf(p, n, uvs[2].data() + t * 6, true);
        }
        const Bounds box = boundsOf(positions.data(), triangles * 3);
        for (MaterialKind kind : kinds) {
            const std::string what =
                std::to_string(triangles) + " triangles, kind " + std::to_string(static_cast<int>(kind));
            SolidMeshData mesh = solidMeshData(positions, kind);
            expectSameBits(mesh.normals, normals, what + ", normals");
            const std::vector<float>* expected = kind == MaterialKind::lumber     ? &uvs[0]
                                                 : kind == MaterialKind::siding   ? &uvs[1]
                                                 : kind == MaterialKind::shingles ? &uvs[2]
                                                                                  : nullptr;
            if (expected) {
                expectSameBits(mesh.uvs, *expected, what + ", uvs");
                expectSameBits(textureCoordinates(positions, kind), *expected, what + ", textureCoordinates");
            } else {
                EXPECT_TRUE(mesh.uvs.empty()) << what;
            }
            expectSameBounds(mesh.bounds, box, what + ", bounds");
        }
        expectSameBits(flatNormals(positions), normals,
                       std::to_string(triangles) + " triangles, flatNormals");
    }
}

// Every point count, so every way the last points fall into the groups of three, with signed
// zeros that only the order of comparison tells apart.
TEST(MeshPass, BoundsOfPointsMatchThreeRunningBoxes) {
    for (std::size_t points = 0; points <= 40; ++points) {
        std::vector<float> xyz = soup((points + 2) / 3, 7 + static_cast<unsigned>(points));
        xyz.resize(points * 3);
        for (std::size_t i = 1; i < xyz.size(); i += 4) xyz[i] = i % 8 == 1 ? 0.0f : -0.0f;
        // An exact-size copy, so reading past the last point shows up under the address sanitizer.
        std::vector<float> exact(xyz.begin(), xyz.end());
        expectSameBounds(boundsOfPoints(exact.data(), exact.size()), boundsOf(exact.data(), points),
                         std::to_string(points) + " points");
    }
}

// Every primitive the engine writes, each starting at an offset that is no multiple of four
// triangles (after one loose triangle), is read as a piece: its outline comes in place, exactly as
// it comes for the primitive alone, and only the loose triangle's edges follow at the end.
TEST(FeatureEdges, EveryEnginePrimitiveIsOutlinedInPlaceAsAPiece) {
    const std::vector<float> loose = {0, 0, 0, 1, 0, 0, 0, 0, 1}; // single-sided: three open edges
    std::vector<float> soup = loose, expected;
    auto add = [&](void (*draw)(LayerBuffer&)) {
        LayerBuffer buffer;
        draw(buffer);
        std::vector<float> piece = buffer.merge(), outline = featureEdges(piece);
        soup.insert(soup.end(), piece.begin(), piece.end());
        expected.insert(expected.end(), outline.begin(), outline.end());
    };
    add([](LayerBuffer& b) { addBox(b, 2, 0, 0, 3, 1, 1); });
    add([](LayerBuffer& b) { addSlopedBoxX(b, 4, 5, 0, 1, 0, 1, 0.5, 1.5); });
    add([](LayerBuffer& b) { addSlopedBoxY(b, 6, 7, 0, 1, 0, 1, 0.5, 1.5); });
    add([](LayerBuffer& b) { addTriangle(b, {9, 0, 0}, {10, 0, 0}, {9, 0, 1}); });
    add([](LayerBuffer& b) { addPrism(b, 11, 13, 12, 0, 0, 1, 0, 1); });
    std::vector<float> open = featureEdges(loose);
    expected.insert(expected.end(), open.begin(), open.end());
    EXPECT_EQ(expected.size() / 6, 3u * 12 + 3 + 8 * 3 + 3);
    EXPECT_EQ(featureEdges(soup), expected);
}

} // namespace
} // namespace tc
