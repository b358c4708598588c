#include "selection-outline.h"

#include "shed-walls.h"

namespace tc {

namespace {

constexpr double PROUD_FT = 0.1; // how far the outline stands off the wall faces

Bounds box(Vec3 a, Vec3 b) {
    Bounds bounds;
    bounds.include(a);
    bounds.include(b);
    return bounds;
}

} // namespace

std::optional<Bounds> selectionOutline(const SelectionRecord& record, const ShedConfig& design,
                                       const SelectionMeta& meta) {
    if (!isWallName(record.wall)) return std::nullopt;
    const double W = framedWidth(design), D = framedDepth(design), T = meta.wallT;
    const bool alongX = runsAlongWidth(record.wall);
    // Across the wall: from just outside its outer face to its inner face, or `inside` beyond it.
    // South and west have their outer face at 0, north and east at the plan's far side.
    const bool outerAtZero = record.wall == "south" || record.wall == "west";
    const double farSide = alongX ? D : W;
    auto wallBox = [&](double a0, double a1, double z0, double z1, double inside) {
        const double c0 = outerAtZero ? -PROUD_FT : farSide - T - inside;
        const double c1 = outerAtZero ? T + inside : farSide + PROUD_FT;
        return alongX ? box({a0, c0, z0}, {a1, c1, z1}) : box({c0, a0, z0}, {c1, a1, z1});
    };
    if (record.type == SelectionType::wall) {
        const double F = meta.zFloor, H = wallHeightIn(design) / 12;
        return wallBox(0, alongX ? W : D, F, F + H, 0);
    }
    std::optional<OpeningRef> ref = openingOf(record);
    if (!ref) return std::nullopt;
    for (const OpeningMeta& o : meta.openings)
        if (o.type == openingTypeName(ref->type) && o.wall == record.wall && o.index == ref->index)
            return wallBox(o.s, o.e, o.zBot, o.zTop, PROUD_FT);
    return std::nullopt;
}

} // namespace tc
