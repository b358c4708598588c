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

// Run boxes are widened on every side before the ray is tested against them: by this much, far
// more than the rounding of an intersection distance in double, and by what the float box test
// may round away (see RaySlabs). A run is skipped only when none of its triangles could be hit
// nearer than the nearest hit so far.
constexpr double RUN_MARGIN_FT = 1e-6;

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

// The unit ray set up for slab tests against the run boxes of one object, in float. The box test
// and the origin's rounding to float move a slab distance by a few float epsilons of the size of
// the coordinates, so the margin grows with that size.
class RaySlabs {
  public:
    RaySlabs(Vec3 origin, Vec3 direction, const Bounds& objectBox) {
        double size = 0;
        for (Vec3 p : {origin, objectBox.min, objectBox.max})
            size = std::max({size, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        const double margin = RUN_MARGIN_FT + 16 * std::numeric_limits<float>::epsilon() * size;
        // Lane 3 of a run box is left over: no shift and a zero inverse make it distance 0, which
        // with the limit added to the far side bounds the entry below and the exit above.
        toLow_ =
            simd::Float4{float(-margin - origin.x), float(-margin - origin.y), float(-margin - origin.z), 0};
        toHigh_ =
            simd::Float4{float(margin - origin.x), float(margin - origin.y), float(margin - origin.z), 0};
        inverse_ = simd::Float4{float(1 / direction.x), float(1 / direction.y), float(1 / direction.z), 0};
    }

    // Whether the ray may meet the box, widened by the margin, between distances 0 and `limit`.
    // Along an axis the ray hardly moves in (infinite inverse) a slab distance is infinite, or
    // NaN for an origin on a widened face: that ray runs a margin outside the box itself, so the
    // run is safe to skip or to test, whichever the comparisons make of the NaN.
    bool mayHit(const RunBox& box, float limit) const {
        const simd::Float4 a = (box.lo + toLow_) * inverse_;
        const simd::Float4 b = (box.hi + toHigh_) * inverse_ + simd::Float4{0, 0, 0, limit};
        simd::Float4 enter = simd::lower(a, b), leave = simd::upper(a, b);
        enter = simd::upper(enter, __builtin_shufflevector(enter, enter, 2, 3, 0, 1));
        leave = simd::lower(leave, __builtin_shufflevector(leave, leave, 2, 3, 0, 1));
        enter = simd::upper(enter, __builtin_shufflevector(enter, enter, 1, 0, 3, 2));
        leave = simd::lower(leave, __builtin_shufflevector(leave, leave, 1, 0, 3, 2));
        return enter[0] <= leave[0];
    }

  private:
    simd::Float4 toLow_, toHigh_, inverse_;
};

} // namespace

double rayTriangleDistance(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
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

std::optional<LayerHit> raycastLayerObjects(const std::vector<LayerObject>& objects, const Ray& ray) {
    Vec3 direction = normalized(ray.direction);
    if (direction == Vec3{}) return std::nullopt;
    std::optional<LayerHit> nearest;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const LayerObject& object = objects[i];
        if (object.kind != ObjectKind::solid || !object.visible || !object.positions) continue;
        if (!rayHitsBounds(object.bounds, ray.origin, direction)) continue;
        const RaySlabs slabs(ray.origin, direction, object.bounds);
        const float* data = object.positions->data();
        const std::size_t triangles = object.positions->size() / 9;
        auto test = [&](std::size_t t) {
            Vec3 a = vertexAt(data, t, 0), b = vertexAt(data, t, 1), c = vertexAt(data, t, 2);
            double distance = rayTriangleDistance(ray.origin, direction, a, b, c);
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
            const float limit = nearest ? float(nearest->distance) : std::numeric_limits<float>::infinity();
            if (!slabs.mayHit(boxOfRun(data + 9 * t), limit)) continue;
            for (std::size_t k = t; k < t + RUN_TRIANGLES; ++k) test(k);
        }
        for (; t < triangles; ++t) test(t);
    }
    return nearest;
}

} // namespace tc
