/*
 * Carries a pointer position to a selection in stages: pixel to ray, ray to nearest layer hit, hit
 * to record. Each stage returns nothing when the one before it did.
 */
#include "click-pick.h"

namespace tc {

namespace {
constexpr double CLICK_SLOP_PX = 5;
} // namespace

bool isClick(PixelPoint press, PixelPoint release) {
    const double dx = release.x - press.x, dy = release.y - press.y;
    // Compares squared distances, so no root is needed: a move of 3 and 4 pixels gives 25, which
    // still counts as a click.
    return dx * dx + dy * dy <= CLICK_SLOP_PX * CLICK_SLOP_PX;
}

std::optional<Ray> rayThroughPixel(const OrbitCamera& camera, const PixelRect& view, PixelPoint pointer) {
    // Also keeps the divisions below from dividing by zero.
    if (!(view.width > 0 && view.height > 0)) return std::nullopt;
    // Maps the view to -1..1: in a view 800 wide starting at 100, a pointer at 300 gives -0.5. The
    // vertical axis is negated because pixels grow downward, so the top edge becomes +1.
    const double ndcX = (pointer.x - view.left) / view.width * 2 - 1;
    const double ndcY = -(pointer.y - view.top) / view.height * 2 + 1;
    return camera.rayThroughNdc(ndcX, ndcY);
}

std::optional<LayerHit> pickLayer(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                  const PixelRect& view, PixelPoint pointer) {
    std::optional<Ray> ray = rayThroughPixel(camera, view, pointer);
    if (!ray) return std::nullopt;
    return raycastLayerObjects(objects, *ray);
}

std::optional<SelectionRecord> pickSelection(const std::vector<LayerObject>& objects,
                                             const OrbitCamera& camera, const PixelRect& view,
                                             PixelPoint pointer, const ShedConfig& design,
                                             const RebuildFacts& facts) {
    std::optional<LayerHit> hit = pickLayer(objects, camera, view, pointer);
    if (!hit) return std::nullopt;
    return classifyHit(hit->partName, hit->point, design, facts);
}

} // namespace tc
