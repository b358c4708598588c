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

// Grain along the longest edge of the triangle (the first of equal longest edges), across it in
// the triangle's plane, so every piece shows grain along its length whatever its orientation.
void lumberCoordinates(Vec3 p[3], float* uv) {
    Vec3 edges[3] = {p[1] - p[0], p[2] - p[1], p[0] - p[2]};
    Vec3 along{1, 0, 0};
    double longest = 0;
    for (Vec3 edge : edges) {
        double len = length(edge);
        if (len > longest) {
            longest = len;
            along = edge;
        }
    }
    along = normalized(along);
    Vec3 normal = normalized(cross(p[1] - p[0], p[2] - p[0]));
    Vec3 across = normalized(cross(along, normal));
    for (int c = 0; c < 3; ++c) {
        uv[c * 2] = static_cast<float>(dot(p[c], across) / LUMBER_TILE_ACROSS);
        uv[c * 2 + 1] = static_cast<float>(dot(p[c], along) / LUMBER_TILE_ALONG);
    }
}

// Planar projection along the dominant axis of the normal. Horizontal faces map (x, y) for
// siding and (y, x) for shingles.
void planarCoordinates(Vec3 p[3], float* uv, double tileW, double tileH, bool shingles) {
    Vec3 n = cross(p[1] - p[0], p[2] - p[0]);
    double ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
    for (int c = 0; c < 3; ++c) {
        double u, v;
        if (ax >= ay && ax >= az)
            u = p[c].y, v = p[c].z;
        else if (ay >= ax && ay >= az)
            u = p[c].x, v = p[c].z;
        else if (shingles)
            u = p[c].y, v = p[c].x;
        else
            u = p[c].x, v = p[c].y;
        uv[c * 2] = static_cast<float>(u / tileW);
        uv[c * 2 + 1] = static_cast<float>(v / tileH);
    }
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

std::vector<float> flatNormals(const std::vector<float>& positions) {
    const std::size_t triangles = positions.size() / 9;
    std::vector<float> normals(triangles * 9);
    const float* src = positions.data();
    float* dst = normals.data();
    for (std::size_t t = 0; t < triangles; ++t) {
        Vec3 n = normalized(
            cross(vertexAt(src, t, 1) - vertexAt(src, t, 0), vertexAt(src, t, 2) - vertexAt(src, t, 0)));
        float* out = dst + t * 9;
        for (int c = 0; c < 3; ++c) {
            out[c * 3] = static_cast<float>(n.x);
            out[c * 3 + 1] = static_cast<float>(n.y);
            out[c * 3 + 2] = static_cast<float>(n.z);
        }
    }
    return normals;
}

std::vector<float> textureCoordinates(const std::vector<float>& positions, MaterialKind kind) {
    if (kind == MaterialKind::plain || kind == MaterialKind::glass) return {};
    const std::size_t triangles = positions.size() / 9;
    std::vector<float> uvs(triangles * 6);
    for (std::size_t t = 0; t < triangles; ++t) {
        Vec3 p[3] = {vertexAt(positions.data(), t, 0), vertexAt(positions.data(), t, 1),
                     vertexAt(positions.data(), t, 2)};
        float* uv = uvs.data() + t * 6;
        if (kind == MaterialKind::lumber)
            lumberCoordinates(p, uv);
        else if (kind == MaterialKind::siding)
            planarCoordinates(p, uv, SIDING_TILE_W, SIDING_TILE_H, false);
        else
            planarCoordinates(p, uv, SHINGLE_TILE_W, SHINGLE_TILE_H, true);
    }
    return uvs;
}

std::vector<LayerObject> buildLayerObjects(const LayerMap& layers, ColorScheme scheme,
                                           const ShedConfig& config) {
    std::vector<LayerObject> objects;
    objects.reserve(layers.layers.size() * 2);
    for (const auto& [name, data] : layers) {
        if (!data || data->empty()) continue;
        LayerObject solid;
        solid.kind = ObjectKind::solid;
        solid.partName = name;
        solid.positions = data;
        solid.material = materialForLayer(name, scheme, config);
        solid.normals = flatNormals(*data);
        solid.uvs = textureCoordinates(*data, solid.material.kind);
        solid.bounds = boundsOfPoints(data->data(), data->size());
        objects.push_back(std::move(solid));
        if (name == "window_glass") continue;

        LayerObject edges;
        edges.kind = ObjectKind::edges;
        edges.partName = name;
        auto segments = std::make_shared<const std::vector<float>>(featureEdges(*data));
        edges.bounds = boundsOfPoints(segments->data(), segments->size());
        edges.positions = std::move(segments);
        objects.push_back(std::move(edges));
    }
    return objects;
}

void recolorLayerObjects(std::vector<LayerObject>& objects, ColorScheme scheme, const ShedConfig& config) {
    for (auto& object : objects)
        if (object.kind == ObjectKind::solid && object.material.kind == MaterialKind::plain)
            object.material.color = colorForLayer(object.partName, scheme, config);
}

} // namespace tc
