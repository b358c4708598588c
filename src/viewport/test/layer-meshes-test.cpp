/*
 * Checks how the triangle arrays of the layers become drawable objects. Small hand-made triangles
 * pin the texture coordinates and flat normals to worked numbers, then whole layer maps go through
 * buildLayerObjects to check order, materials, bounds and recolouring. Several tests address
 * objects by index, which relies on each solid being followed directly by its edge overlay, except
 * for glass, which has no overlay. The last test runs a generated shed through the same path and
 * checks only relations that hold for any design.
 */
#include "layer-meshes.h"

#include "fixtures.h"
#include "view-layers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tc {
namespace {

using test::shared;

// Packs three corners into the nine-float layout of the layer arrays. The cast is explicit because
// a braced list doesn't allow narrowing from double to float.
std::vector<float> triangle(Vec3 a, Vec3 b, Vec3 c) {
    auto f = [](double v) { return static_cast<float>(v); };
    return {f(a.x), f(a.y), f(a.z), f(b.x), f(b.y), f(b.z), f(c.x), f(c.y), f(c.z)};
}

void expectUvs(const std::vector<float>& actual, const std::vector<double>& expected, const char* what) {
    // The size is asserted first because the loop indexes actual by expected's length. A failed
    // ASSERT leaves only this helper, so the calling test goes on with its next case.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " [" << i << "]";
}

// Lumber grain follows the longest edge L; u runs across it (A = L × N) over 1.2 ft, v along it
// over 4 ft.
//
//   z
//   4 P2
//     | \        edges: P0P1 = 3, P1P2 = 5 (longest), P2P0 = 4
//     |   \      L = (-0.6, 0, 0.8), N = (0, -1, 0), A = (0.8, 0, 0.6)
//   0 P0---P1 x
//     0    3
TEST(TextureCoordinates, LumberFollowsTheLongestEdge) {
    // For P2 = (0, 0, 4): dot with A is 4 * 0.6 = 2.4 and dot with L is 4 * 0.8 = 3.2, giving (2.4
    // / 1.2, 3.2 / 4). P1 lies against the direction of L, 3 * -0.6 = -1.8, so its v is negative.
    expectUvs(textureCoordinates(triangle({0, 0, 0}, {3, 0, 0}, {0, 0, 4}), MaterialKind::lumber),
              {0, 0, 2.4 / 1.2, -1.8 / 4, 2.4 / 1.2, 3.2 / 4}, "right triangle");

    // Two equally long edges: the earlier one (P1 -> P2) is kept.
    const double r10 = std::sqrt(10.0);
    // P1 -> P2 is (-1, 3, 0) and P2 -> P0 is (-1, -3, 0), both of length sqrt(10). Picking the
    // later one would turn the grain and change the coordinates, so the tie rule shows in the
    // result.
    Vec3 along{-1 / r10, 3 / r10, 0}, across = cross(along, {0, 0, 1});
    auto uv = [&](Vec3 p) { return std::vector<double>{dot(p, across) / 1.2, dot(p, along) / 4}; };
    std::vector<double> expected;
    // P1 and P2 end up with the same u, 6 / sqrt(10) / 1.2 = 1.58, because the chosen edge between
    // them runs purely along v.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{1, 3, 0}}) {
        auto pair = uv(p);
        expected.insert(expected.end(), pair.begin(), pair.end());
    }
    expectUvs(textureCoordinates(triangle({0, 0, 0}, {2, 0, 0}, {1, 3, 0}), MaterialKind::lumber), expected,
              "isosceles tie");

    // All corners on one point: L is +x, and the zero normal leaves A zero instead of NaN.
    expectUvs(textureCoordinates(triangle({1, 2, 3}, {1, 2, 3}, {1, 2, 3}), MaterialKind::lumber),
              {0, 0.25, 0, 0.25, 0, 0.25}, "point");
}

TEST(TextureCoordinates, PlanarByDominantNormalAxis) {
    struct Case {
        const char* what;
        std::vector<float> tri;
        MaterialKind kind;
        std::vector<double> uv;
    };
    // The normal's largest component picks the plane, and ties are settled in the order x, y, z.
    // In the diagonal case the normal is (-9, -9, 0) before scaling: the x rule gives u = y / 3 =
    // 1, 0, 0, where the y rule would give x / 3 = 0, 1, 1.
    const std::vector<Case> cases = {
        // West wall face (normal along x): (y / 4, z / 8).
        {"siding x-facing",
         triangle({0, 0, 0}, {0, 4, 0}, {0, 4, 8}),
         MaterialKind::siding,
         {0, 0, 1, 0, 1, 1}},
        // South wall face (normal along y): (x / 4, z / 8).
        {"siding y-facing",
         triangle({2, 0, 0}, {2, 0, 8}, {6, 0, 8}),
         MaterialKind::siding,
         {0.5, 0, 0.5, 1, 1.5, 1}},
        // Horizontal: siding (x / 4, y / 8), shingles (y / 3, x / 3).
        {"siding flat", triangle({0, 0, 1}, {4, 0, 1}, {4, 8, 1}), MaterialKind::siding, {0, 0, 1, 0, 1, 1}},
        {"shingles flat",
         triangle({0, 0, 1}, {3, 0, 1}, {3, 6, 1}),
         MaterialKind::shingles,
         {0, 0, 0, 1, 2, 1}},
        // |n.x| = |n.y|: the x rule wins.
        {"shingles diagonal",
         triangle({0, 3, 0}, {3, 0, 0}, {3, 0, 3}),
         MaterialKind::shingles,
         {1, 0, 0, 0, 0, 1}},
        // A 45-degree roof plane facing south: |n.y| = |n.z|, so the y rule wins (x / 3, z / 3).
        {"shingles 12/12 pitch",
         triangle({0, 0, 0}, {3, 0, 0}, {3, 3, 3}),
         MaterialKind::shingles,
         {0, 0, 1, 0, 1, 1}},
    };
    for (const auto& c : cases) expectUvs(textureCoordinates(c.tri, c.kind), c.uv, c.what);
    // Plain and glass materials carry no texture, so they get an empty array rather than zeros.
    EXPECT_TRUE(textureCoordinates(cases[0].tri, MaterialKind::plain).empty());
    EXPECT_TRUE(textureCoordinates(cases[0].tri, MaterialKind::glass).empty());
}

TEST(FlatNormals, EachVertexCarriesItsTrianglesNormal) {
    std::vector<float> soup = triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0}); // counter-clockwise from above
    // These corners lie on one line, so the cross product is zero and there is no direction to
    // normalise.
    auto degenerate = triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    soup.insert(soup.end(), degenerate.begin(), degenerate.end());
    std::vector<float> normals = flatNormals(soup);
    ASSERT_EQ(normals.size(), soup.size());
    for (int v = 0; v < 3; ++v) {
        EXPECT_FLOAT_EQ(normals[v * 3 + 2], 1.0f);
        EXPECT_FLOAT_EQ(normals[v * 3], 0.0f);
    }
    // Floats 9 to 17 belong to the second triangle. Dividing by its zero length would give NaN,
    // which compares unequal to 0 and fails here.
    for (std::size_t i = 9; i < 18; ++i) EXPECT_EQ(normals[i], 0.0f) << "degenerate triangle gets no NaN";
}

TEST(LayerObjects, SolidThenOverlayPerNonEmptyLayerExceptGlass) {
    LayerData skids = shared(test::boxTriangles(0, 0, 0, 1, 2, 3));
    LayerData glass = shared(test::boxTriangles(0, 0, 4, 1, 0.1, 5));
    LayerData shingles = shared(test::boxTriangles(0, 0, 6, 4, 4, 6.1));
    // An empty array and a null pointer both mean that the layer has nothing to draw. Of the six
    // entries four remain, and they give 3 * 2 + 1 = 7 objects, as glass has no overlay.
    LayerMap layers = test::layerMap({{"skids", skids},
                                      {"window_glass", glass},
                                      {"siding", shared({})},
                                      {"door_siding", nullptr},
                                      {"shingles", shingles},
                                      {"dormer_shingles", shingles}});
    auto objects = buildLayerObjects(layers, ColorScheme::type, DEFAULTS);

    struct Expect {
        std::string_view name;
        ObjectKind kind;
        MaterialKind material;
    };
    const Expect expected[] = {
        {"skids", ObjectKind::solid, MaterialKind::lumber},
        {"skids", ObjectKind::edges, MaterialKind::plain},
        {"window_glass", ObjectKind::solid, MaterialKind::glass},
        {"shingles", ObjectKind::solid, MaterialKind::shingles},
        {"shingles", ObjectKind::edges, MaterialKind::plain},
        {"dormer_shingles", ObjectKind::solid, MaterialKind::plain},
        {"dormer_shingles", ObjectKind::edges, MaterialKind::plain},
    };
    ASSERT_EQ(objects.size(), std::size(expected));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i].partName, expected[i].name) << i;
        EXPECT_EQ(objects[i].kind, expected[i].kind) << i;
        // Only solids have their material compared; the plain kind in the edges rows above is a
        // placeholder.
        if (objects[i].kind == ObjectKind::solid) {
            EXPECT_EQ(objects[i].material.kind, expected[i].material) << i;
        }
        EXPECT_TRUE(objects[i].visible);
    }

    // The solid draws the engine's own array.
    EXPECT_EQ(objects[0].positions.get(), skids.get());
    // Two texture floats for every three position floats, that is one pair per vertex.
    EXPECT_EQ(objects[0].uvs.size(), skids->size() / 3 * 2);
    EXPECT_TRUE(objects[2].uvs.empty());
    EXPECT_TRUE(objects[5].uvs.empty()) << "dormer shingles are plain-coloured";
    EXPECT_EQ(objects[5].material.color, 0x2A2A2Au);

    // Glass is blended over what is already in the frame, so it has to come after the opaque
    // solids. If it wrote depth, it could hide objects drawn later behind it.
    const Material& g = objects[2].material;
    EXPECT_EQ(g.color, 0xCCEEFFu);
    EXPECT_FLOAT_EQ(g.opacity, 0.08f);
    EXPECT_FALSE(g.depthWrite);
    EXPECT_TRUE(g.drawLast);
    EXPECT_FALSE(objects[0].material.drawLast);

    EXPECT_EQ(objects[0].bounds.min, (Vec3{0, 0, 0}));
    EXPECT_EQ(objects[0].bounds.max, (Vec3{1, 2, 3}));
    // A box has 12 edges, each stored as two points of three floats. The diagonals that split its
    // faces into triangles aren't among them.
    EXPECT_EQ(objects[1].positions->size(), 12u * 6);
}

TEST(LayerObjects, MaterialsByKind) {
    struct Case {
        std::string_view layer;
        MaterialKind kind;
        Rgb color;
        float roughness, metalness;
    };
    const Case cases[] = {
        {"studs", MaterialKind::lumber, 0xFFFFFF, 0.85f, 0},
        {"gable_studs", MaterialKind::lumber, 0xFFFFFF, 0.85f, 0},
        {"corner_studs", MaterialKind::plain, UNLISTED_LAYER_COLOR, 0.7f, 0.05f}, // no engine layer
        {"dormer_siding", MaterialKind::siding, 0xFFFFFF, 0.85f, 0},
        {"shingles", MaterialKind::shingles, 0xFFFFFF, 0.9f, 0},
        {"window_glass", MaterialKind::glass, 0xCCEEFF, 0, 0.5f},
        {"trim", MaterialKind::plain, 0xF5F5F5, 0.7f, 0.05f},
        {"hurricane_ties", MaterialKind::plain, 0xB8C8D8, 0.7f, 0.05f},
    };
    for (const auto& c : cases) {
        // The layer name is not matched by its ending: gable_studs is lumber, while corner_studs
        // falls back to the colour for unlisted layers.
        Material m = materialForLayer(c.layer, ColorScheme::type, DEFAULTS);
        EXPECT_EQ(m.kind, c.kind) << c.layer;
        EXPECT_EQ(m.color, c.color) << c.layer;
        EXPECT_FLOAT_EQ(m.roughness, c.roughness) << c.layer;
        EXPECT_FLOAT_EQ(m.metalness, c.metalness) << c.layer;
    }
}

TEST(LayerObjects, FramingBoxIncludesHiddenObjects) {
    auto objects =
        buildLayerObjects(test::layerMap({{"skids", shared(test::boxTriangles(0, 0, 0, 2, 2, 1))},
                                          {"shingles", shared(test::boxTriangles(0, 0, 8, 2, 2, 12))}}),
                          ColorScheme::type, DEFAULTS);
    // The two boxes span z from 0 to 1 and from 8 to 12, so the centre is at z = 6. If hidden
    // objects were left out, it would drop to 0.5 and toggling a group would change the framing.
    Bounds all = modelBounds(objects);
    for (auto& object : objects)
        if (object.partName == "shingles") object.visible = false;
    Bounds withRoofHidden = modelBounds(objects);
    EXPECT_EQ(withRoofHidden.min, all.min);
    EXPECT_EQ(withRoofHidden.max, all.max);
    EXPECT_EQ(all.center(), (Vec3{1, 1, 6}));
    EXPECT_TRUE(modelBounds({}).isEmpty());
}

TEST(LayerObjects, RecolouringChangesOnlyPlainSolids) {
    auto objects =
        buildLayerObjects(test::layerMap({{"studs", shared(test::boxTriangles(0, 0, 0, 1, 1, 1))},
                                          {"trim", shared(test::boxTriangles(0, 0, 0, 1, 1, 1))},
                                          {"door_hardware", shared(test::boxTriangles(0, 0, 0, 1, 1, 1))}}),
                          ColorScheme::type, DEFAULTS);
    // Solids sit at the even indices 0, 2 and 4, with their overlays between them. The trim takes
    // its colour from the design passed here, not from the one the objects were built with.
    recolorLayerObjects(objects, ColorScheme::size, mergeConfig({{"TRIM_COLOR", "#123456"}}));
    EXPECT_EQ(objects[0].material.color, 0xFFFFFFu) << "lumber keeps its white base";
    EXPECT_EQ(objects[2].material.color, 0x123456u);
    EXPECT_EQ(objects[4].material.color, 0xB8C8D8u);
}

TEST(LayerObjects, RealShedObjectsAreConsistent) {
    ShedConfig design = mergeConfig({{"WINDOWS", Json::array({{{"wall", "east"}}})}});
    auto objects =
        buildLayerObjects(layersOfView(generateShed(design), ViewMode::envelope), ColorScheme::type, design);
    ASSERT_FALSE(objects.empty());
    for (const auto& object : objects) {
        ASSERT_TRUE(object.positions) << object.partName;
        EXPECT_FALSE(object.bounds.isEmpty()) << object.partName;
        if (object.kind == ObjectKind::edges) {
            // Six floats make one line segment, so a remainder would mean half a segment.
            EXPECT_EQ(object.floatCount() % 6, 0u) << object.partName;
            continue;
        }
        bool textured =
            object.material.kind != MaterialKind::plain && object.material.kind != MaterialKind::glass;
        // Holds for any layer: 18 position floats (two triangles) need 12 texture floats if
        // textured, and none if plain or glass.
        EXPECT_EQ(object.uvs.size(), textured ? object.floatCount() / 3 * 2 : 0) << object.partName;
    }
}

} // namespace
} // namespace tc
