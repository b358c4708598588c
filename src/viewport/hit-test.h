// Ray picking against the layer object list.
#pragma once

#include "layer-objects.h"
#include "vec3.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tc {

struct Ray {
    Vec3 origin;
    Vec3 direction; // need not be unit length
};

struct LayerHit {
    std::size_t objectIndex;   // position in the object list
    std::string_view partName; // layer of the object hit
    std::size_t triangle;      // triangle index within its array
    double distance;           // from the origin, in feet
    Vec3 point;
    Vec3 normal; // unit normal of the triangle hit, as wound
};

// Distance along a ray of unit `direction` to the triangle (either face, Möller–Trumbore), or a
// negative value for a miss.
double rayTriangleDistance(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);

// The nearest intersection (Möller–Trumbore, both faces) of the ray with the visible solid meshes;
// edge overlays and hidden objects are never hit. Nothing when the ray misses everything.
std::optional<LayerHit> raycastLayerObjects(const std::vector<LayerObject>& objects, const Ray& ray);

} // namespace tc
