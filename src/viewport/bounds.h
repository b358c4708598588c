// Axis-aligned bounding boxes of vertex arrays, in feet.
#pragma once

#include "vec3.h"

#include <cstddef>
#include <limits>

namespace tc {

struct Bounds {
    static constexpr double INF = std::numeric_limits<double>::infinity();
    Vec3 min{INF, INF, INF};
    Vec3 max{-INF, -INF, -INF};

    // True until a point has been included.
    bool isEmpty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
    void include(Vec3 p);
    void include(const Bounds& other);
    // Middle of the box; meaningless for an empty box.
    Vec3 center() const { return (min + max) * 0.5; }
};

// Box of `floatCount / 3` points stored as x, y, z floats; empty for no points.
Bounds boundsOfPoints(const float* xyz, std::size_t floatCount);

// True when the ray origin + t·direction meets the box for some t >= 0. Empty boxes are never hit.
bool rayHitsBounds(const Bounds& box, Vec3 origin, Vec3 direction);

} // namespace tc
