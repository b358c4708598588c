#include "bounds.h"

#include "running-boxes.h"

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
    // The three running boxes over the groups of three points (the points after the last whole
    // group go to the first box), run as two consecutive halves side by side, so the comparisons
    // do not wait on each other; the second half's boxes replace the first's only when strictly
    // beyond them, so the box is the same, bit for bit, as one set of boxes taking every group in
    // turn. A point is loaded with the float after it, except the last, which has none.
    auto point = [&](std::size_t i) {
        if (i + 1 < points) return simd::load(xyz + 3 * i);
        return simd::Float4{xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2], 0};
    };
    RunningBoxes first(point(0)), second(point(0));
    const std::size_t groups = points / 3, half = groups / 2;
    const std::size_t plain = 6 * half < points ? half : half - 1; // no group reaching the last point
    std::size_t g = 0;
    for (; g < plain; ++g)
        for (int k = 0; k < 3; ++k) {
            first.add(k, simd::load(xyz + 9 * g + 3 * k));
            second.add(k, simd::load(xyz + 9 * (half + g) + 3 * k));
        }
    for (; g < half; ++g)
        for (int k = 0; k < 3; ++k) {
            first.add(k, point(3 * g + k));
            second.add(k, point(3 * (half + g) + k));
        }
    for (std::size_t i = 6 * half; i < points; ++i)
        second.add(i < 3 * groups ? static_cast<int>(i % 3) : 0, point(i));
    for (int k = 0; k < 3; ++k) {
        first.lo[k] = simd::lower(second.lo[k], first.lo[k]);
        first.hi[k] = simd::upper(second.hi[k], first.hi[k]);
    }
    return first.bounds();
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
