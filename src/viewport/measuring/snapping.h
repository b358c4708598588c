// Rays for the measuring tool and the lumber labels. Unlike a selection click they meet every
// layer mesh, switched on or not, so a corner of hidden framing can still be measured.
#pragma once

#include "click-pick.h"
#include "layer-objects.h"
#include "orbit-camera.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tc {

// Pointer distance under which a corner catches the measuring cursor, in pixels.
inline constexpr double SNAP_RADIUS_PX = 22;
// How many hits along the ray, nearest first, offer their mesh's corners to the snap.
inline constexpr std::size_t SNAP_HITS = 4;

// What the pointer's rays need of each layer mesh, found once per mesh and kept while it lives
// (a rebuilt mesh is a new array and gets its own entry; clear() after the meshes are replaced
// lets the old arrays go):
// - its distinct corner points in the order of their first appearance (a box's twelve triangles
//   have 36 corners but 8 points);
// - the box of every run of SNAP_RUN triangles, slightly widened, so a ray skips a run it misses.
class MeshCornerCache {
  public:
    const std::vector<float>& cornersOf(const LayerData& positions);
    const std::vector<Bounds>& runBoxesOf(const LayerData& positions);
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        LayerData mesh; // held, so its address cannot be reused by another array while cached
        std::vector<float> corners;
        std::vector<Bounds> runs;
        bool hasCorners = false, hasRuns = false;
    };
    Entry& entryOf(const LayerData& positions);
    std::vector<Entry> entries_;
};

// Triangles per run box: the engine writes a box as twelve consecutive triangles.
inline constexpr std::size_t SNAP_RUN = 12;

struct MeshHit {
    std::size_t objectIndex;
    std::size_t triangle;
    double distance;
    Vec3 point;
};

// Every solid mesh the ray meets (edge overlays never), visible or hidden, nearest first, at most
// `limit` hits; `accept` may leave out layers by name. A cache lets it skip missed runs.
std::vector<MeshHit> raycastAllSolids(const std::vector<LayerObject>& objects, const Ray& ray, std::size_t limit,
                                      const std::function<bool(std::string_view)>& accept = {},
                                      MeshCornerCache* cache = nullptr);

// Where a world point lands in the view, in window pixels; nothing behind the camera.
std::optional<PixelPoint> projectToPixel(const OrbitCamera& camera, const PixelRect& view, Vec3 point);


// The corner that the pointer snaps to: of the meshes of the first SNAP_HITS hits of the ray
// through the pointer, every corner is projected, and the nearest to the pointer wins when it is
// under SNAP_RADIUS_PX away (an earlier mesh wins a tie). Nothing when the ray meets no mesh.
// With a cache, each mesh's corners are taken from it; the result is the same either way.
std::optional<Vec3> snapToVertex(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                 const PixelRect& view, PixelPoint pointer, MeshCornerCache* cache = nullptr);

// The point a measuring click places: the snap point when there is one, else the nearest mesh
// hit, else where the ray meets the ground plane z = 0; nothing for a click into the sky.
std::optional<Vec3> measuringPoint(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                   const PixelRect& view, PixelPoint pointer, const std::optional<Vec3>& snap,
                                   MeshCornerCache* cache = nullptr);

} // namespace tc
