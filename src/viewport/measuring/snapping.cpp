/*
 * Answers where the measuring pointer lands in the scene. A pixel becomes a ray, raycastAllSolids
 * collects its mesh hits in order of distance, and snapToVertex projects the corners of the
 * nearest hit meshes back to pixels to compare them with the pointer. measuringPoint takes that
 * snap as an argument and falls back to the surface, then the ground. MeshCornerCache is optional
 * and fills itself on first use of a mesh; it saves work without changing the answers.
 */
#include "snapping.h"

#include "hit-test.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <limits>

namespace tc {

namespace {

// Product of two column-major matrices, in double.
std::array<double, 16> multiply(const Mat4& a, const Mat4& b) {
    std::array<double, 16> m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            // Row r, column c sits at c * 4 + r, so this runs along row r of a and down column c
            // of b.
            for (int k = 0; k < 4; ++k) sum += double(a[k * 4 + r]) * double(b[c * 4 + k]);
            m[c * 4 + r] = sum;
        }
    return m;
}

// World to window pixels with one camera's matrices.
struct PixelProjection {
    std::array<double, 16> m;
    PixelRect view;
    PixelProjection(const OrbitCamera& camera, const PixelRect& view)
        : m(multiply(camera.projectionMatrix(), camera.viewMatrix())), view(view) {}

    std::optional<PixelPoint> operator()(double x, double y, double z) const {
        const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
        // Dividing by a negative w would mirror a point behind the camera into the view, and zero
        // has no quotient. Written as a negation, the test also rejects NaN.
        if (!(w > 0)) return std::nullopt;
        const double ndcX = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
        const double ndcY = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
        // Window y grows downward while ndcY grows upward, hence 1 - ndcY. In an 800 by 600 view
        // at the origin, (0, 0) lands at (400, 300) and ndcY = 1 at the top edge.
        return PixelPoint{view.left + (ndcX + 1) / 2 * view.width, view.top + (1 - ndcY) / 2 * view.height};
    }
};

} // namespace

std::vector<MeshHit> raycastAllSolids(const std::vector<LayerObject>& objects, const Ray& ray, std::size_t limit,
                                      const std::function<bool(std::string_view)>& accept,
                                      MeshCornerCache* cache) {
    std::vector<MeshHit> hits;
    // A unit direction makes hit distances true lengths, comparable between meshes.
    const Vec3 direction = normalized(ray.direction);
    if (direction == Vec3{} || limit == 0) return hits;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const LayerObject& object = objects[i];
        if (object.kind != ObjectKind::solid || !object.positions) continue;
        if (accept && !accept(object.partName)) continue;
        // Testing the whole mesh's box first also means that a missed mesh never has its run boxes
        // built.
        if (!rayHitsBounds(object.bounds, ray.origin, direction)) continue;
        const float* data = object.positions->data();
        const std::size_t triangles = object.positions->size() / 9;
        auto test = [&](std::size_t t) {
            const double distance = rayTriangleDistance(ray.origin, direction, vertexAt(data, t, 0), vertexAt(data, t, 1),
                                              vertexAt(data, t, 2));
            // A negative distance means a miss; zero, a hit at the origin itself, counts.
            if (distance >= 0) hits.push_back({i, t, distance, ray.origin + direction * distance});
        };
        if (!cache) {
            for (std::size_t t = 0; t < triangles; ++t) test(t);
            continue;
        }
        const std::vector<Bounds>& runs = cache->runBoxesOf(object.positions);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (!rayHitsBounds(runs[r], ray.origin, direction)) continue;
            // The last run may be short: 30 triangles make runs of 12, 12 and 6, and the minimum
            // stops the third at 30.
            for (std::size_t t = r * SNAP_RUN; t < std::min(triangles, (r + 1) * SNAP_RUN); ++t) test(t);
        }
    }
    // Stable, so that of two hits at the same distance the earlier object stays first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const MeshHit& a, const MeshHit& b) { return a.distance < b.distance; });
    // Hits were gathered in object order, so cutting before the sort could drop the nearest one.
    // The limit counts hits, not meshes: a ray through a box can use two.
    if (hits.size() > limit) hits.resize(limit);
    return hits;
}

std::optional<PixelPoint> projectToPixel(const OrbitCamera& camera, const PixelRect& view, Vec3 point) {
    return PixelProjection(camera, view)(point.x, point.y, point.z);
}

// Finds or adds the entry of a mesh, matched by its handle and not by its floats. Adding one may
// move the others, so a reference obtained from the cache holds only until the next new mesh or
// clear().
MeshCornerCache::Entry& MeshCornerCache::entryOf(const LayerData& positions) {
    for (Entry& entry : entries_)
        if (entry.mesh == positions) return entry;
    entries_.push_back({positions, {}, {}});
    return entries_.back();
}

const std::vector<Bounds>& MeshCornerCache::runBoxesOf(const LayerData& positions) {
    Entry& entry = entryOf(positions);
    // A flag, not an emptiness test, marks the work as done, so a mesh without triangles is not
    // processed again.
    if (entry.hasRuns) return entry.runs;
    entry.hasRuns = true;
    const std::vector<float>& p = *positions;
    const std::size_t triangles = p.size() / 9;
    for (std::size_t first = 0; first < triangles; first += SNAP_RUN) {
        Bounds box = boundsOfPoints(p.data() + first * 9, std::min(SNAP_RUN, triangles - first) * 9);
        // Widened by more than the rounding of a hit distance, so an edge-on hit is never skipped.
        double size = 0;
        for (Vec3 q : {box.min, box.max}) size = std::max({size, std::abs(q.x), std::abs(q.y), std::abs(q.z)});
        // The relative part grows with the coordinates: a size of 100 gives 1e-6 + 1e-7, or
        // 1.1e-6.
        const double margin = 1e-6 + 1e-9 * size;
        box.min -= Vec3{margin, margin, margin};
        box.max += Vec3{margin, margin, margin};
        entry.runs.push_back(box);
    }
    return entry.runs;
}

const std::vector<float>& MeshCornerCache::cornersOf(const LayerData& positions) {
    Entry& entry = entryOf(positions);
    if (entry.hasCorners) return entry.corners;
    entry.hasCorners = true;
    const std::vector<float>& p = *positions;
    const std::size_t count = p.size() / 3;
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
    auto point = [&](std::uint32_t i) { return std::array<float, 3>{p[i * 3], p[i * 3 + 1], p[i * 3 + 2]}; };
    // Sorting brings exactly equal points together, lowest index first, so the first of each
    // stretch is that point's first appearance in the mesh.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return point(a) != point(b) ? point(a) < point(b) : a < b;
    });
    std::vector<std::uint32_t> firsts;
    for (std::size_t k = 0; k < count; ++k)
        if (k == 0 || point(order[k]) != point(order[k - 1])) firsts.push_back(order[k]);
    // Back to mesh order. snapToVertex keeps the first of equally near corners, so another order
    // could make cached and uncached answers differ.
    std::sort(firsts.begin(), firsts.end());
    entry.corners.reserve(firsts.size() * 3);
    for (std::uint32_t i : firsts)
        for (int axis = 0; axis < 3; ++axis) entry.corners.push_back(p[i * 3 + axis]);
    return entry.corners;
}

std::optional<Vec3> snapToVertex(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                 const PixelRect& view, PixelPoint pointer, MeshCornerCache* cache) {
    const std::optional<Ray> ray = rayThroughPixel(camera, view, pointer);
    if (!ray) return std::nullopt;
    const std::vector<MeshHit> hits = raycastAllSolids(objects, *ray, SNAP_HITS, {}, cache);
    if (hits.empty()) return std::nullopt;
    const PixelProjection project(camera, view);
    std::optional<Vec3> best;
    // Squared pixels avoid a root per corner. The limit is 484: an offset of (15, 15) gives 450
    // and catches, (16, 16) gives 512 and does not.
    double bestDistance2 = SNAP_RADIUS_PX * SNAP_RADIUS_PX;
    std::vector<std::size_t> scanned;
    for (const MeshHit& hit : hits) {
        // A mesh hit twice offers the same corners, which could only tie with its first offer.
        if (std::find(scanned.begin(), scanned.end(), hit.objectIndex) != scanned.end()) continue;
        scanned.push_back(hit.objectIndex);
        // The same vertex twice cannot win twice, so the distinct corners give the same answer.
        const LayerData& mesh = objects[hit.objectIndex].positions;
        const std::vector<float>& positions = cache ? cache->cornersOf(mesh) : *mesh;
        // Adding to k, rather than subtracting from the unsigned size, keeps an empty array from
        // wrapping round.
        for (std::size_t k = 0; k + 2 < positions.size(); k += 3) {
            const std::optional<PixelPoint> at = project(positions[k], positions[k + 1], positions[k + 2]);
            if (!at) continue;
            const double dx = at->x - pointer.x, dy = at->y - pointer.y;
            const double d2 = dx * dx + dy * dy;
            if (d2 < bestDistance2) {
                bestDistance2 = d2;
                best = Vec3{positions[k], positions[k + 1], positions[k + 2]};
            }
        }
    }
    return best;
}

std::optional<Vec3> measuringPoint(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                   const PixelRect& view, PixelPoint pointer, const std::optional<Vec3>& snap,
                                   MeshCornerCache* cache) {
    if (snap) return snap;
    const std::optional<Ray> ray = rayThroughPixel(camera, view, pointer);
    if (!ray) return std::nullopt;
    const std::vector<MeshHit> hits = raycastAllSolids(objects, *ray, 1, {}, cache);
    if (!hits.empty()) return hits.front().point;
    // The ground plane z = 0, met ahead of the camera.
    if (std::abs(ray->direction.z) < 1e-12) return std::nullopt;
    // Solves origin.z + t * direction.z = 0: from a height of 12 with direction.z at -0.5, t is
    // 24. A t that is not positive means the plane lies behind the origin.
    const double t = -ray->origin.z / ray->direction.z;
    if (!(t > 0)) return std::nullopt;
    return ray->origin + ray->direction * t;
}

} // namespace tc
