#include "layer-meshes.h"

#include "feature-edges.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tc {

const std::array<std::string_view, 24> LUMBER_LAYERS = {
    "skids",
    "floor_joists",
    "rim_joists",
    "beam",
    "blocking",
    "plates",
    "studs",
    "king_studs",
    "jack_studs",
    "headers",
    "cripples",
    "sills",
    "corner_studs",
    "gable_studs",
    "rafters",
    "ridge",
    "rafter_ties",
    "collar_ties",
    "door_rails",
    "door_stiles",
    "door_brace_lower",
    "door_brace_upper",
    "dormer_frame",
    "dormer_rafters",
};

const std::array<std::string_view, 4> SIDING_LAYERS = {"siding", "gable_siding", "door_siding",
                                                       "dormer_siding"};

namespace {

constexpr Rgb GLASS_COLOR = 0xCCEEFF;

template <class Names> bool contains(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

MaterialKind materialKindOf(std::string_view layer) {
    if (contains(SIDING_LAYERS, layer)) return MaterialKind::siding;
    if (layer == "shingles") return MaterialKind::shingles;
    if (contains(LUMBER_LAYERS, layer)) return MaterialKind::lumber;
    if (layer == "window_glass") return MaterialKind::glass;
    return MaterialKind::plain;
}

inline float dot3(const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Grain along the longest edge of the triangle (the first of equally long edges), across it in
// the triangle's plane (A = L × N), so every piece shows grain along its length whatever its
// orientation. All corners on one point give L = +x and, with no normal, A = 0.
inline void lumberCoordinates(const float* p, const float* normal, float* uv) {
    float edges[3][3];
    for (int e = 0; e < 3; ++e)
        for (int k = 0; k < 3; ++k) edges[e][k] = p[(e + 1) % 3 * 3 + k] - p[e * 3 + k];
    float along[3] = {1, 0, 0};
    float longest = 0; // squared: the same order as the lengths, without three square roots
    for (const auto& edge : edges) {
        float len2 = dot3(edge, edge);
        if (len2 > longest) longest = len2, std::copy_n(edge, 3, along);
    }
    float invAlong = longest > 0 ? 1 / std::sqrt(longest) : 1;
    for (float& v : along) v *= invAlong;
    // L lies in the triangle's plane and N is its unit normal, so L × N is already of unit length
    // (or zero, for a degenerate triangle): normalising it would change nothing.
    float across[3] = {along[1] * normal[2] - along[2] * normal[1],
                       along[2] * normal[0] - along[0] * normal[2],
                       along[0] * normal[1] - along[1] * normal[0]};
    constexpr auto U = static_cast<float>(1 / LUMBER_TILE_ACROSS),
                   V = static_cast<float>(1 / LUMBER_TILE_ALONG);
    for (int c = 0; c < 3; ++c) {
        uv[c * 2] = dot3(p + c * 3, across) * U;
        uv[c * 2 + 1] = dot3(p + c * 3, along) * V;
    }
}

// Planar projection along the dominant axis of the normal. Horizontal faces map (x, y) for
// siding and (y, x) for shingles.
template <bool SHINGLES> inline void planarCoordinates(const float* p, const float* normal, float* uv) {
    constexpr double W = SHINGLES ? SHINGLE_TILE_W : SIDING_TILE_W,
                     H = SHINGLES ? SHINGLE_TILE_H : SIDING_TILE_H;
    constexpr auto invW = static_cast<float>(1 / W), invH = static_cast<float>(1 / H);
    float ax = std::abs(normal[0]), ay = std::abs(normal[1]), az = std::abs(normal[2]);
    int u, v; // coordinate indices
    if (ax >= ay && ax >= az)
        u = 1, v = 2;
    else if (ay >= ax && ay >= az)
        u = 0, v = 2;
    else if (SHINGLES)
        u = 1, v = 0;
    else
        u = 0, v = 1;
    for (int c = 0; c < 3; ++c) {
        uv[c * 2] = p[c * 3 + u] * invW;
        uv[c * 2 + 1] = p[c * 3 + v] * invH;
    }
}

// One pass over a solid's triangles: normals (when `normals` is given), texture coordinates by
// `coordinates` (when `uvs` is given) and the bounding box.
template <class Coordinates>
Bounds meshPass(const std::vector<float>& positions, float* normals, float* uvs, Coordinates coordinates) {
    const std::size_t triangles = positions.size() / 9;
    if (triangles == 0) return {};
    const float* p = positions.data();
    FloatBox a(p), b(p), c(p);
    for (std::size_t t = 0; t < triangles; ++t, p += 9) {
        float n[3];
        triangleNormal(p, n);
        if (normals) {
            float* out = normals + t * 9;
            for (int k = 0; k < 9; ++k) out[k] = n[k % 3];
        }
        if (uvs) coordinates(p, n, uvs + t * 6);
        a.add(p), b.add(p + 3), c.add(p + 6);
    }
    Bounds box;
    a.addTo(box), b.addTo(box), c.addTo(box);
    return box;
}

// meshPass with the texture coordinates of `kind`; `uvs` is ignored for untextured kinds.
Bounds meshPassFor(MaterialKind kind, const std::vector<float>& positions, float* normals, float* uvs) {
    switch (kind) {
    // Lambdas rather than function pointers, so each kernel is inlined into its loop.
    case MaterialKind::lumber:
        return meshPass(positions, normals, uvs, [](auto... args) { lumberCoordinates(args...); });
    case MaterialKind::siding:
        return meshPass(positions, normals, uvs, [](auto... args) { planarCoordinates<false>(args...); });
    case MaterialKind::shingles:
        return meshPass(positions, normals, uvs, [](auto... args) { planarCoordinates<true>(args...); });
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return meshPass(positions, normals, nullptr, [](const float*, const float*, float*) {});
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
    meshPassFor(kind, positions, nullptr, uvs.data());
    return uvs;
}

SolidMeshData solidMeshData(const std::vector<float>& positions, MaterialKind kind) {
    SolidMeshData mesh;
    mesh.normals.resize(positions.size() / 9 * 9);
    if (isTextured(kind)) mesh.uvs.resize(positions.size() / 9 * 6);
    mesh.bounds =
        meshPassFor(kind, positions, mesh.normals.data(), mesh.uvs.empty() ? nullptr : mesh.uvs.data());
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
        solid.normals = std::move(mesh.normals);
        solid.uvs = std::move(mesh.uvs);
        solid.bounds = mesh.bounds;
        if (name == "window_glass") continue;

        auto segments = std::make_shared<const std::vector<float>>(featureEdges(*data, solid.normals));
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
