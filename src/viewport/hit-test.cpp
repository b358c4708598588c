#include "hit-test.h"

#include <cmath>

namespace tc {

namespace {

constexpr double PARALLEL_EPSILON = 1e-12;

// Distance along a unit ray to the triangle (either face), or a negative value for a miss.
double intersect(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 p = cross(direction, e2);
    double det = dot(e1, p);
    if (std::abs(det) < PARALLEL_EPSILON) return -1;
    double inv = 1.0 / det;
    Vec3 s = origin - a;
    double u = dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    Vec3 q = cross(s, e1);
    double v = dot(direction, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return dot(e2, q) * inv;
}

} // namespace

std::optional<LayerHit> raycastLayerObjects(const std::vector<LayerObject>& objects, const Ray& ray) {
    Vec3 direction = normalized(ray.direction);
    if (direction == Vec3{}) return std::nullopt;
    std::optional<LayerHit> nearest;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const LayerObject& object = objects[i];
        if (object.kind != ObjectKind::solid || !object.visible || !object.positions) continue;
        if (!rayHitsBounds(object.bounds, ray.origin, direction)) continue;
        const float* data = object.positions->data();
        const std::size_t triangles = object.positions->size() / 9;
        for (std::size_t t = 0; t < triangles; ++t) {
            Vec3 a = vertexAt(data, t, 0), b = vertexAt(data, t, 1), c = vertexAt(data, t, 2);
            double distance = intersect(ray.origin, direction, a, b, c);
            if (distance < 0 || (nearest && distance >= nearest->distance)) continue;
            nearest = LayerHit{i,
                               object.partName,
                               t,
                               distance,
                               ray.origin + direction * distance,
                               normalized(cross(b - a, c - a))};
        }
    }
    return nearest;
}

} // namespace tc
