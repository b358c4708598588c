#include "hit-classification.h"

#include "shed-walls.h"

#include <algorithm>

namespace tc {

namespace {

// Hits this little below the eave count as above it: the gable starts exactly at the eave, where a
// float hit point may land a hair low.
constexpr double EAVE_TOLERANCE_FT = 0.1;

template <std::size_t N> bool isOneOf(const std::array<std::string_view, N>& set, std::string_view layer) {
    return std::find(set.begin(), set.end(), layer) != set.end();
}

std::string_view wallOfPoint(Vec3 p, double width, double depth, double wallT) {
    if (p.y < wallT) return "south";
    if (p.y > depth - wallT) return "north";
    if (p.x < wallT) return "west";
    if (p.x > width - wallT) return "east";
    return {};
}

} // namespace

std::optional<SelectionRecord> classifyHit(std::string_view layer, Vec3 point, const ShedConfig& design,
                                           const RebuildFacts& facts) {
    if (!design.is_object()) return std::nullopt;
    const double width = framedWidth(design), depth = framedDepth(design);
    const bool aboveEave = point.z >= facts.zEave - EAVE_TOLERANCE_FT;
    if ((layer == "gable_siding" || layer == "gable_studs") && aboveEave)
        return gableRecord(design, point.y < depth / 2 ? "south" : "north", false);
    if (isOneOf(ROOF_PARTS, layer)) return roofRecord();
    if (isOneOf(FLOOR_PARTS, layer)) return floorRecord(design);

    const std::string_view wall = wallOfPoint(point, width, depth, facts.meta.wallT);
    if (wall.empty()) return std::nullopt;
    const double along = runsAlongWidth(wall) ? point.x : point.y;
    for (const OpeningMeta& o : facts.meta.openings) {
        if (o.wall != wall || along < o.s || along > o.e || point.z < o.zBot || point.z > o.zTop) continue;
        if (std::optional<OpeningType> type = openingTypeNamed(o.type);
            type && placedOpening(design, {*type, o.index}))
            return openingRecord(design, {*type, o.index}, wall, WallWording::display);
    }
    // Only a gable roof has gables; the wall a single-slope roof carries up is still the wall.
    if (runsAlongWidth(wall) && aboveEave && hasGables(design)) return gableRecord(design, wall, true);
    return wallRecord(design, wall);
}

} // namespace tc
