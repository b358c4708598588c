// The primitives' exact corner order, the layer buffer, and the layer capacities generateShed
// sizes its buffers with.
#include "framing-context.h"
#include "pieces.h"

#include <array>
#include <cstdint>
#include <random>

namespace tc::test {
namespace {

// Corner bits: 1 = x1, 2 = y1, 4 = z1 (for sloped boxes, 4 = top); six faces of two triangles.
using CornerOrder = std::array<std::uint8_t, 36>;
constexpr CornerOrder DOCUMENTED_BOX = {0, 3, 1, 0, 2, 3, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                        2, 7, 3, 2, 6, 7, 0, 4, 6, 0, 6, 2, 1, 7, 5, 1, 3, 7};
constexpr CornerOrder DOCUMENTED_SLOPED = {4, 5, 7, 4, 7, 6, 0, 3, 1, 0, 2, 3, 0, 1, 5, 0, 5, 4,
                                           2, 7, 3, 2, 6, 7, 0, 4, 6, 0, 6, 2, 1, 7, 5, 1, 3, 7};

// Eight distinct values: x0, x1, y0, y1, b0, t0, b1, t1 (a box takes z0 = b0 and z1 = t0).
constexpr float X0 = 1.5f, X1 = 2.25f, Y0 = -3, Y1 = 4.125f, B0 = 5, T0 = 6.5f, B1 = 7.75f, T1 = 9;

using Corner = std::array<float, 3>;

std::vector<float> drawn(void (*draw)(LayerBuffer&)) {
    LayerBuffer buffer;
    draw(buffer);
    return buffer.merge();
}

void expectCorners(const std::vector<float>& floats, const std::vector<Corner>& corners, const char* what) {
    ASSERT_EQ(floats.size(), corners.size() * 3) << what;
    for (std::size_t vertex = 0; vertex < corners.size(); ++vertex)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(floats[vertex * 3 + axis], corners[vertex][axis])
                << what << ", vertex " << vertex << ", axis " << axis;
}

TEST(Geometry, PiecesWriteTheirCornersInTheDocumentedOrder) {
    struct Case {
        const char* what;
        void (*draw)(LayerBuffer&);
        const CornerOrder& order;
        Corner (*corner)(int bits);
    };
    const Case cases[] = {
        {"box", [](LayerBuffer& b) { addBox(b, X0, Y0, B0, X1, Y1, T0); }, DOCUMENTED_BOX,
         [](int c) {
             return Corner{c & 1 ? X1 : X0, c & 2 ? Y1 : Y0, c & 4 ? T0 : B0};
         }},
        {"sloped along x", [](LayerBuffer& b) { addSlopedBoxX(b, X0, X1, Y0, Y1, B0, T0, B1, T1); },
         DOCUMENTED_SLOPED,
         [](int c) {
             return Corner{c & 1 ? X1 : X0, c & 2 ? Y1 : Y0, c & 1 ? (c & 4 ? T1 : B1) : (c & 4 ? T0 : B0)};
         }},
        {"sloped along y", [](LayerBuffer& b) { addSlopedBoxY(b, X0, X1, Y0, Y1, B0, T0, B1, T1); },
         DOCUMENTED_SLOPED,
         [](int c) {
             return Corner{c & 1 ? X1 : X0, c & 2 ? Y1 : Y0, c & 2 ? (c & 4 ? T1 : B1) : (c & 4 ? T0 : B0)};
         }},
    };
    for (const Case& c : cases) {
        std::vector<Corner> corners;
        for (std::uint8_t bits : c.order) corners.push_back(c.corner(bits));
        expectCorners(drawn(c.draw), corners, c.what);
    }
}

TEST(Geometry, TrianglesAndPrismsWriteBothWindings) {
    const Corner p{X0, Y0, B0}, q{X1, Y1, T0}, r{B1, T1, X0};
    expectCorners(drawn([](LayerBuffer& b) {
                      addTriangle(b, {X0, Y0, B0}, {X1, Y1, T0}, {B1, T1, X0});
                  }),
                  {p, q, r, p, r, q}, "triangle");

    // A (x X0, z B0), B (X1, T0), C (B1, T1), from y Y0 to Y1.
    const Corner a0{X0, Y0, B0}, b0{X1, Y0, T0}, c0{B1, Y0, T1}, a1{X0, Y1, B0}, b1{X1, Y1, T0},
        c1{B1, Y1, T1};
    std::vector<Corner> prism;
    for (const auto& [u, v, w] :
         {std::array{a0, b0, c0}, std::array{a1, b1, c1}, std::array{a0, b0, b1}, std::array{a0, b1, a1},
          std::array{b0, c0, c1}, std::array{b0, c1, b1}, std::array{c0, a0, a1}, std::array{c0, a1, c1}})
        prism.insert(prism.end(), {u, v, w, u, w, v});
    expectCorners(drawn([](LayerBuffer& b) { addPrism(b, X0, X1, B1, B0, T0, T1, Y0, Y1); }), prism, "prism");
}

// Chunks keep their order and values when the buffer outgrows its reservation, and merging hands
// over exactly the chunks.
TEST(Geometry, LayerBufferKeepsChunksAcrossGrowth) {
    LayerBuffer buffer;
    buffer.reserve(BOX_FLOATS + 5);
    std::vector<float> expected;
    for (int i = 0; i < 9; ++i) {
        addBox(buffer, i, 0, 0, i + 1, 2, 3);
        std::vector<float> box = drawn([](LayerBuffer& b) { addBox(b, 0, 0, 0, 1, 2, 3); });
        for (std::size_t k = 0; k < box.size(); k += 3) box[k] += static_cast<float>(i);
        expected.insert(expected.end(), box.begin(), box.end());
        EXPECT_EQ(buffer.size(), expected.size());
    }
    EXPECT_EQ(buffer.merge(), expected);
    EXPECT_TRUE(buffer.empty());
    EXPECT_TRUE(buffer.merge().empty());
}

// Openings on every wall and gable, grids in every window: every per-opening term of the bounds.
Json busyDesign() {
    Json doors = Json::array({
        {{"wall", "south"}, {"type", "double"}, {"width", 60}, {"height", 80}, {"x_center_pct", 30}},
        {{"wall", "west"}, {"width", 36}, {"height", 80}, {"swing", "right"}},
        {{"wall", "north"}, {"width", 36}, {"height", 40}, {"gable", true}},
    });
    Json windows = Json::array();
    for (const char* wall : {"south", "north", "west", "east"})
        windows.push_back({{"wall", wall}, {"x_center_pct", 75}, {"grid_cols", 2}, {"grid_rows", 3}});
    windows.push_back({{"wall", "south"}, {"sill_height", 150}, {"gable", true}, {"operable", false}});
    return {{"WIDTH", 24},  {"DEPTH", 30},           {"STUD_SPACING", 12}, {"RAFTER_SPACING", 12},
            {"TRIM", true}, {"MAX_PLATE_LENGTH", 8}, {"DOORS", doors},     {"WINDOWS", windows}};
}

// Each layer's size against its bound; returns the totals (actual, bound).
std::pair<std::size_t, std::size_t> checkCapacities(const ShedConfig& config) {
    const auto bound = layerCapacities(readShed(config));
    const FramingResult r = generateShed(config);
    std::size_t actual = 0, total = 0;
    for (const LayerInfo& info : LAYER_VOCABULARY) {
        const std::size_t size = layerOf(r, info.name).size(),
                          cap = bound[static_cast<std::size_t>(info.layer)];
        EXPECT_LE(size, cap) << info.name;
        actual += size;
        total += cap;
    }
    return {actual, total};
}

// Real designs: the bounds hold and stay close, so sizing the buffers up front costs little memory.
TEST(LayerCapacities, BoundEveryLayerOfRealDesigns) {
    std::vector<Json> patches = {Json::object(), busyDesign()};
    for (const auto& t : TEMPLATES) patches.push_back(t.defaults);
    Json shed = busyDesign(), bare = busyDesign();
    shed["ROOF_TYPE"] = "shed";
    bare.update({{"SIDING", "T1-11"}, {"OVERHANG_RAKE", 0}, {"TRIM", false}, {"RIDGE_POSITION", 0.3}});
    patches.insert(patches.end(), {shed, bare});
    for (const Json& patch : patches) {
        SCOPED_TRACE(patch.dump());
        auto [actual, bound] = checkCapacities(design(patch));
        EXPECT_GT(actual, 0u);
        EXPECT_LE(bound, actual * 3 / 2);
    }
}

// Random sizes, overhangs, plate limits and openings (any spacing that advances) stay bounded.
TEST(LayerCapacities, BoundRandomDesigns) {
    std::mt19937 rng(20261215);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 60; ++i) {
        Json patch = busyDesign();
        for (const char* key : {"WIDTH", "DEPTH", "WALL_HEIGHT", "OVERHANG_EAVE", "OVERHANG_RAKE"})
            patch[key] = real(-2, 40);
        patch.update({{"STUD_SPACING", real(0.5, 30)},
                      {"RAFTER_SPACING", real(0.5, 30)},
                      {"MAX_PLATE_LENGTH", real(-1, 12)},
                      {"ROOF_PITCH", real(-4, 24)},
                      {"RIDGE_POSITION", real(0, 1)},
                      {"ROOF_TYPE", i % 2 ? "shed" : "gable"},
                      {"SIDING", i % 3 ? "LP" : "T1-11"}});
        for (Json* list : {&patch["DOORS"], &patch["WINDOWS"]})
            for (Json& o : *list)
                o.update(
                    {{"width", real(-10, 400)}, {"x_center_pct", real(-50, 150)}, {"grid_cols", real(0, 6)}});
        SCOPED_TRACE(patch.dump());
        checkCapacities(design(patch));
    }
}

} // namespace
} // namespace tc::test
