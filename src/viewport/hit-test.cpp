#include "hit-test.h"

#include "float4.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tc {

namespace {

constexpr double PARALLEL_EPSILON = 1e-12;

// The engine emits each box as twelve consecutive triangles, so a run of twelve usually has a
// small box that the ray misses; the run's triangles are then not tested at all.
constexpr std::size_t RUN_TRIANGLES = 12;

// Run boxes are widened by this much on every side before the ray is tested against them, far
// more than the rounding of the box test and of an intersection distance, so a run is skipped
// only when none of its triangles could be hit nearer than the nearest hit so far.
constexpr double RUN_MARGIN_FT = 1e-6;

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

// Lowest and highest x, y, z (lanes 0 to 2; lane 3 is left over) of the 36 corners of a run of
// twelve triangles.
struct RunBox {
    simd::Float4 lo, hi;
};

// The run's 108 floats are read as 27 quads; every group of three quads holds four points,
// x y z x | y z x y | z x y z, so three running boxes each keep one position in the groups, and
// the lanes of the three are then lined up by axis to be folded into one box. The corners are
// taken to be finite, as the engine writes them.
RunBox boxOfRun(const float* p) {
    simd::Float4 lo[3], hi[3];
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = simd::load(p + 4 * k);
    for (int q = 3; q < 27; q += 3)
        for (int k = 0; k < 3; ++k) {
            const simd::Float4 v = simd::load(p + 4 * (q + k));
            lo[k] = simd::lower(lo[k], v);
            hi[k] = simd::upper(hi[k], v);
        }
    auto fold = [](const simd::Float4(&m)[3], auto pick) {
        return pick(pick(m[0], __builtin_shufflevector(m[1], m[1], 2, 0, 1, 3)),
                    pick(__builtin_shufflevector(m[2], m[2], 1, 2, 0, 3), simd::gather<3, 7, 11, 11>(m)));
    };
    return {fold(lo, simd::lower), fold(hi, simd::upper)};
}

// Two doubles in one register, for the box test of every run.
using Double2 = double __attribute__((vector_size(16)));

Double2 splat2(double v) {
    return Double2{v, v};
}

// The unit ray, set up for slab tests against run boxes: x and y side by side, then z twice.
class RaySlabs {
public:
    RaySlabs(Vec3 origin, Vec3 direction)
        : toLowXy_{-RUN_MARGIN_FT - origin.x, -RUN_MARGIN_FT - origin.y},
          toLowZ_{splat2(-RUN_MARGIN_FT - origin.z)},
          toHighXy_{RUN_MARGIN_FT - origin.x, RUN_MARGIN_FT - origin.y},
          toHighZ_{splat2(RUN_MARGIN_FT - origin.z)},
          inverseXy_{1 / direction.x, 1 / direction.y},
          inverseZ_{splat2(1 / direction.z)} {}

    // Whether the ray may meet the box, widened by RUN_MARGIN_FT, between distances 0 and `limit`.
    // Along an axis the ray does not move in (infinite inverse) a slab distance is infinite, or
    // NaN for an origin exactly on a widened face: that ray runs a margin outside the box itself,
    // so the run is safe to skip or to test, whichever the comparisons make of the NaN.
    bool mayHit(const RunBox& box, double limit) const {
        const Double2 loXy = widen(box.lo), loZ = widen(highLanes(box.lo));
        const Double2 hiXy = widen(box.hi), hiZ = widen(highLanes(box.hi));
        const Double2 aXy = (loXy + toLowXy_) * inverseXy_, bXy = (hiXy + toHighXy_) * inverseXy_;
        const Double2 aZ = (loZ + toLowZ_) * inverseZ_, bZ = (hiZ + toHighZ_) * inverseZ_;
        const Double2 enter = upper(upper(lower(aXy, bXy), lower(aZ, bZ)), splat2(0));
        const Double2 leave = lower(lower(upper(aXy, bXy), upper(aZ, bZ)), splat2(limit));
        return std::max(enter[0], enter[1]) <= std::min(leave[0], leave[1]);
    }

private:
    static Double2 lower(Double2 a, Double2 b) { return a < b ? a : b; }
    static Double2 upper(Double2 a, Double2 b) { return a > b ? a : b; }
    static simd::Float4 highLanes(simd::Float4 v) { return __builtin_shufflevector(v, v, 2, 2, 2, 2); }
    // Lanes 0 and 1 as doubles.
    static Double2 widen(simd::Float4 v) {
        return __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1), Double2);
    }

    Double2 toLowXy_, toLowZ_, toHighXy_, toHighZ_, inverseXy_, inverseZ_;
};

} // namespace

std::optional<LayerHit> raycastLayerObjects(const std::vector<LayerObject>& objects, const Ray& ray) {
    Vec3 direction = normalized(ray.direction);
    if (direction == Vec3{}) return std::nullopt;
    const RaySlabs slabs(ray.origin, direction);
    std::optional<LayerHit> nearest;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const LayerObject& object = objects[i];
        if (object.kind != ObjectKind::solid || !object.visible || !object.positions) continue;
        if (!rayHitsBounds(object.bounds, ray.origin, direction)) continue;
        const float* data = object.positions->data();
        const std::size_t triangles = object.positions->size() / 9;
        auto test = [&](std::size_t t) {
            Vec3 a = vertexAt(data, t, 0), b = vertexAt(data, t, 1), c = vertexAt(data, t, 2);
            double distance = intersect(ray.origin, direction, a, b, c);
            if (distance < 0 || (nearest && distance >= nearest->distance)) return;
            nearest = LayerHit{i,
                               object.partName,
                               t,
                               distance,
                               ray.origin + direction * distance,
                               normalized(cross(b - a, c - a))};
        };
        // Whole runs first, each skipped when its box is missed or lies beyond the nearest hit;
        // the triangles after the last whole run are tested one by one.
        std::size_t t = 0;
        for (; t + RUN_TRIANGLES <= triangles; t += RUN_TRIANGLES) {
            const double limit = nearest ? nearest->distance : std::numeric_limits<double>::infinity();
            if (!slabs.mayHit(boxOfRun(data + 9 * t), limit)) continue;
            for (std::size_t k = t; k < t + RUN_TRIANGLES; ++k) test(k);
        }
        for (; t < triangles; ++t) test(t);
    }
    return nearest;
}

} // namespace tc
