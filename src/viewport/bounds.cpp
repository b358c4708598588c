#include "bounds.h"

#include <algorithm>
#include <utility>

namespace tc {

void Bounds::include(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::include(const Bounds& other) {
    if (other.isEmpty()) return;
    include(other.min);
    include(other.max);
}

Bounds boundsOfPoints(const float* xyz, std::size_t floatCount) {
    const std::size_t points = floatCount / 3;
    if (points == 0) return {};
    FloatBox a(xyz), b(xyz), c(xyz);
    const std::size_t wide = points / 3 * 9;
    for (std::size_t i = 0; i < wide; i += 9) a.add(xyz + i), b.add(xyz + i + 3), c.add(xyz + i + 6);
    for (std::size_t i = wide; i < points * 3; i += 3) a.add(xyz + i);
    Bounds box;
    a.addTo(box), b.addTo(box), c.addTo(box);
    return box;
}

bool rayHitsBounds(const Bounds& box, Vec3 origin, Vec3 direction) {
    if (box.isEmpty()) return false;
    double tNear = 0, tFar = Bounds::INF;
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {direction.x, direction.y, direction.z};
    const double lo[3] = {box.min.x, box.min.y, box.min.z};
    const double hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0) {
            if (o[k] < lo[k] || o[k] > hi[k]) return false;
            continue;
        }
        double t0 = (lo[k] - o[k]) / d[k], t1 = (hi[k] - o[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    return true;
}

} // namespace tc
