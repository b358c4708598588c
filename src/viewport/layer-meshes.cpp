#include "layer-meshes.h"

#include "feature-edges.h"
#include "float4.h"
#include "layer-styles.h"
#include "running-boxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace tc {

namespace {

constexpr Rgb GLASS_COLOR = 0xCCEEFF;

MaterialKind materialKindOf(std::string_view layer) {
    const LayerStyle* style = layerStyleNamed(layer);
    return style ? style->material : MaterialKind::plain;
}

using simd::Float4;

// Four triangles side by side: c[k] holds coordinate k (x0 y0 z0 x1 y1 z1 x2 y2 z2) of each of the
// four triangles at p.
[[gnu::always_inline]] inline void loadFour(const float* p, Float4 (&c)[9]) {
    Float4 low[4], high[4], last[4]; // coordinates 0-3, 4-7 and 5-8 of each triangle
    for (int t = 0; t < 4; ++t) {
        low[t] = simd::load(p + 9 * t);
        high[t] = simd::load(p + 9 * t + 4);
        last[t] = simd::load(p + 9 * t + 5);
    }
    simd::transpose(low);
    simd::transpose(high);
    for (int k = 0; k < 4; ++k) c[k] = low[k], c[4 + k] = high[k];
    c[8] = __builtin_shufflevector(simd::interleaveHigh(last[0], last[1]),
                                   simd::interleaveHigh(last[2], last[3]), 2, 3, 6, 7);
}

// Each triangle's unit normal, (P1 - P0) × (P2 - P0) normalised, zero for a degenerate triangle.
[[gnu::always_inline]] inline void normalsOf(const Float4 (&c)[9], Float4 (&n)[3]) {
    Float4 ax = c[3] - c[0], ay = c[4] - c[1], az = c[5] - c[2];
    Float4 bx = c[6] - c[0], by = c[7] - c[1], bz = c[8] - c[2];
    Float4 nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    Float4 len = simd::sqrt(nx * nx + ny * ny + nz * nz);
    Float4 inv = simd::select(len > 0, 1.0f / len, simd::splat(0));
    n[0] = nx * inv, n[1] = ny * inv, n[2] = nz * inv;
}

// Columns u0 v0 u1 v1 u2 v2 of four triangles as six floats per triangle.
[[gnu::always_inline]] inline void storeUvs(const Float4 (&columns)[6], float* uvs) {
    Float4 low[3], high[3]; // per corner: (u, v) of triangles 0 and 1, and of 2 and 3
    for (int k = 0; k < 3; ++k) {
        low[k] = simd::interleaveLow(columns[2 * k], columns[2 * k + 1]);
        high[k] = simd::interleaveHigh(columns[2 * k], columns[2 * k + 1]);
    }
    for (const Float4* w : {low, high}) {
        simd::store(uvs, __builtin_shufflevector(w[0], w[1], 0, 1, 4, 5));
        simd::store(uvs + 4, __builtin_shufflevector(w[2], w[0], 0, 1, 6, 7));
        simd::store(uvs + 8, __builtin_shufflevector(w[1], w[2], 2, 3, 6, 7));
        uvs += 12;
    }
}

// Grain along the longest edge of the triangle (the first of equally long edges), across it in
// the triangle's plane (A = L × N), so every piece shows grain along its length whatever its
// orientation. All corners on one point give L = +x and, with no normal, A = 0.
struct LumberCoordinates {
    static constexpr bool WRITES = true;
    [[gnu::always_inline]] void operator()(const Float4 (&c)[9], const Float4 (&n)[3], float* uvs) const {
        // Edge e runs from corner e to the next. L is the first edge strictly longer than those
        // before it, compared by squared length (the same order, without square roots).
        auto edge = [&](int e, int k) { return c[(e + 1) % 3 * 3 + k] - c[e * 3 + k]; };
        auto len2 = [&](int e) {
            return edge(e, 0) * edge(e, 0) + edge(e, 1) * edge(e, 1) + edge(e, 2) * edge(e, 2);
        };
        Float4 longest = simd::splat(0);
        simd::Mask4 longer[3];
        for (int e = 0; e < 3; ++e) {
            Float4 l = len2(e);
            longer[e] = l > longest;
            longest = simd::select(longer[e], l, longest);
        }
        Float4 along[3];
        for (int k = 0; k < 3; ++k)
            along[k] =
                simd::select(longer[2], edge(2, k),
                             simd::select(longer[1], edge(1, k),
                                          simd::select(longer[0], edge(0, k), simd::splat(k == 0 ? 1 : 0))));
        Float4 invAlong = simd::select(longest > 0, 1.0f / simd::sqrt(longest), simd::splat(1));
        for (Float4& v : along) v *= invAlong;
        // L lies in the triangle's plane and N is its unit normal, so L × N is already of unit length
        // (or zero, for a degenerate triangle): normalising it would change nothing.
        const Float4 across[3] = {along[1] * n[2] - along[2] * n[1], along[2] * n[0] - along[0] * n[2],
                                  along[0] * n[1] - along[1] * n[0]};
        constexpr auto U = static_cast<float>(1 / LUMBER_TILE_ACROSS),
                       V = static_cast<float>(1 / LUMBER_TILE_ALONG);
        Float4 columns[6];
        for (int k = 0; k < 3; ++k) {
            const Float4* p = c + 3 * k;
            columns[2 * k] = (p[0] * across[0] + p[1] * across[1] + p[2] * across[2]) * U;
            columns[2 * k + 1] = (p[0] * along[0] + p[1] * along[1] + p[2] * along[2]) * V;
        }
        storeUvs(columns, uvs);
    }
};

// Planar projection along the dominant axis of the normal. Horizontal faces map (x, y) for
// siding and (y, x) for shingles.
template <bool SHINGLES> struct PlanarCoordinates {
    static constexpr bool WRITES = true;
    [[gnu::always_inline]] void operator()(const Float4 (&c)[9], const Float4 (&n)[3], float* uvs) const {
        constexpr double W = SHINGLES ? SHINGLE_TILE_W : SIDING_TILE_W,
                         H = SHINGLES ? SHINGLE_TILE_H : SIDING_TILE_H;
        constexpr auto invW = static_cast<float>(1 / W), invH = static_cast<float>(1 / H);
        Float4 ax = simd::abs(n[0]), ay = simd::abs(n[1]), az = simd::abs(n[2]);
        auto alongX = (ax >= ay) & (ax >= az);           // u = y, v = z
        auto alongY = ~alongX & (ay >= ax) & (ay >= az); // u = x, v = z
        Float4 columns[6];
        for (int k = 0; k < 3; ++k) {
            const Float4* p = c + 3 * k;
            Float4 u = simd::select(alongX, p[1], simd::select(alongY, p[0], SHINGLES ? p[1] : p[0]));
            Float4 v = simd::select(alongX | alongY, p[2], SHINGLES ? p[0] : p[1]);
            columns[2 * k] = u * invW;
            columns[2 * k + 1] = v * invH;
        }
        storeUvs(columns, uvs);
    }
};

struct NoCoordinates {
    static constexpr bool WRITES = false;
    void operator()(const Float4 (&)[9], const Float4 (&)[3], float*) const {}
};

// Normals (with NORMALS) and texture coordinates of four triangles at `p`. Each normal goes to its
// three vertices as three overlapping four-float stores, the last of which spills one float into
// the next triangle's slot: there must be room for it, and the next triangle is written after.
template <bool NORMALS, class Coordinates>
[[gnu::always_inline]] inline void fourTriangles(const float* p, float* normals, float* uvs) {
    Float4 c[9], n[3];
    loadFour(p, c);
    normalsOf(c, n);
    if constexpr (NORMALS) {
        Float4 rows[4] = {n[0], n[1], n[2], n[0]};
        simd::transpose(rows); // (x, y, z, x) of each triangle's normal
        for (int t = 0; t < 4; ++t)
            for (int v = 0; v < 3; ++v) simd::store(normals + 9 * t + 3 * v, rows[t]);
    }
    Coordinates{}(c, n, uvs);
}

// One pass over a solid's triangles: normals (with NORMALS), texture coordinates and the bounding
// box (boundsOfPoints of the positions, taken as each group of four triangles goes by). Four
// triangles at a time; the last one to four run from a copy padded with the last triangle, which
// also leaves room for the final spilled float.
template <bool NORMALS, class Coordinates>
Bounds meshPass(const std::vector<float>& positions, float* normals, float* uvs) {
    const std::size_t triangles = positions.size() / 9;
    if (triangles == 0) return {};
    const float* p = positions.data();
    RunningBoxes boxes(simd::load(p));
    std::size_t t = 0;
    for (; t + 4 < triangles; t += 4) {
        fourTriangles<NORMALS, Coordinates>(p + 9 * t, NORMALS ? normals + 9 * t : nullptr,
                                            Coordinates::WRITES ? uvs + 6 * t : nullptr);
        boxes.addTriangles(p + 9 * t, 4);
    }
    const std::size_t rest = triangles - t;
    float in[36], outNormals[37], outUvs[24];
    for (std::size_t i = 0; i < 4; ++i)
        std::memcpy(in + 9 * i, p + 9 * std::min(t + i, triangles - 1), 9 * sizeof(float));
    fourTriangles<NORMALS, Coordinates>(in, outNormals, outUvs);
    if (NORMALS) std::memcpy(normals + 9 * t, outNormals, rest * 9 * sizeof(float));
    if (Coordinates::WRITES) std::memcpy(uvs + 6 * t, outUvs, rest * 6 * sizeof(float));
    boxes.addTriangles(p + 9 * t, rest);
    return boxes.bounds();
}

// meshPass with the texture coordinates of `kind`; `uvs` is ignored for untextured kinds.
template <bool NORMALS>
Bounds meshPassFor(MaterialKind kind, const std::vector<float>& positions, float* normals, float* uvs) {
    switch (kind) {
    case MaterialKind::lumber:
        return meshPass<NORMALS, LumberCoordinates>(positions, normals, uvs);
    case MaterialKind::siding:
        return meshPass<NORMALS, PlanarCoordinates<false>>(positions, normals, uvs);
    case MaterialKind::shingles:
        return meshPass<NORMALS, PlanarCoordinates<true>>(positions, normals, uvs);
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return meshPass<NORMALS, NoCoordinates>(positions, normals, nullptr);
}

bool isTextured(MaterialKind kind) {
    return kind != MaterialKind::plain && kind != MaterialKind::glass;
}

} // namespace

Material materialForLayer(std::string_view layer, ColorScheme scheme, const ShedConfig& config) {
    Material m;
    m.kind = materialKindOf(layer);
    switch (m.kind) {
    case MaterialKind::siding:
    case MaterialKind::lumber:
        m.color = 0xFFFFFF;
        m.roughness = 0.85f;
        m.metalness = 0;
        break;
    case MaterialKind::shingles:
        m.color = 0xFFFFFF;
        m.roughness = 0.9f;
        m.metalness = 0;
        break;
    case MaterialKind::glass:
        m.color = GLASS_COLOR;
        m.roughness = 0;
        m.metalness = 0.5f;
        m.opacity = 0.08f;
        m.depthWrite = false;
        m.drawLast = true;
        break;
    case MaterialKind::plain:
        m.color = colorForLayer(layer, scheme, config);
        m.roughness = 0.7f;
        m.metalness = 0.05f;
        break;
    }
    return m;
}

std::vector<float> textureCoordinates(const std::vector<float>& positions, MaterialKind kind) {
    if (!isTextured(kind)) return {};
    std::vector<float> uvs(positions.size() / 9 * 6);
    meshPassFor<false>(kind, positions, nullptr, uvs.data());
    return uvs;
}

SolidMeshData solidMeshData(const std::vector<float>& positions, MaterialKind kind) {
    SolidMeshData mesh;
    mesh.normals.resize(positions.size() / 9 * 9);
    if (isTextured(kind)) mesh.uvs.resize(positions.size() / 9 * 6);
    mesh.bounds = meshPassFor<true>(kind, positions, mesh.normals.data(), mesh.uvs.data());
    return mesh;
}

std::vector<LayerObject> buildLayerObjects(const LayerMap& layers, ColorScheme scheme,
                                           const ShedConfig& config) {
    std::vector<LayerObject> objects;
    objects.reserve(layers.layers.size() * 2);
    for (const auto& [name, data] : layers) {
        if (!data || data->empty()) continue;
        LayerObject& solid = objects.emplace_back();
        solid.kind = ObjectKind::solid;
        solid.partName = name;
        solid.positions = data;
        solid.material = materialForLayer(name, scheme, config);
        SolidMeshData mesh = solidMeshData(*data, solid.material.kind);
        solid.uvs = std::move(mesh.uvs);
        solid.bounds = mesh.bounds;
        if (solid.material.kind == MaterialKind::glass) continue; // glass has no edge overlay

        // The normals serve the crease test and go: the renderer needs none.
        auto segments = std::make_shared<const std::vector<float>>(featureEdges(*data, mesh.normals));
        LayerObject& edges = objects.emplace_back();
        edges.kind = ObjectKind::edges;
        edges.partName = name;
        edges.bounds = boundsOfPoints(segments->data(), segments->size());
        edges.positions = std::move(segments);
    }
    return objects;
}

void recolorLayerObjects(std::vector<LayerObject>& objects, ColorScheme scheme, const ShedConfig& config) {
    for (auto& object : objects)
        if (object.kind == ObjectKind::solid && object.material.kind == MaterialKind::plain)
            object.material.color = colorForLayer(object.partName, scheme, config);
}

} // namespace tc
