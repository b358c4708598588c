/*
 * Turns entries of the design's DOORS and WINDOWS lists into openings with edges in inches along
 * their wall. One function places a single entry; the wall query places the entries of both lists
 * and filters them, and the neighbour query narrows its result. Nothing is cached, so a result
 * describes the config as it was passed.
 */
#include "wall-openings.h"

#include "shed-walls.h"

#include <algorithm>

namespace tc {

std::string_view openingTypeName(OpeningType type) {
    return type == OpeningType::door ? "door" : "window";
}

std::optional<OpeningType> openingTypeNamed(std::string_view name) {
    if (name == "door") return OpeningType::door;
    if (name == "window") return OpeningType::window;
    return std::nullopt;
}

namespace {

PlacedOpening place(const ShedConfig& config, OpeningRef ref, std::string wall, bool gable, double width,
                    double height, double pct, double sill) {
    // A 36 in. door at 50 % of a 120 in. wall has its centre at 60 and its edges at 42 and 78.
    // Edges are not clamped to the wall.
    const double centre = wallLengthIn(config, wall) * pct / 100;
    return {ref, std::move(wall), gable, width, height, pct, centre - width / 2, centre + width / 2, sill};
}

} // namespace

std::optional<PlacedOpening> placedOpening(const ShedConfig& config, OpeningRef ref) {
    const Json& list = listAt(config, ref.type == OpeningType::door ? "DOORS" : "WINDOWS");
    if (ref.index < 0 || static_cast<std::size_t>(ref.index) >= list.size()) return std::nullopt;
    const Json& entry = list[static_cast<std::size_t>(ref.index)];
    if (ref.type == OpeningType::door) {
        DoorSpec d = readDoor(entry);
        // A gable door without a sill stands 6 in. above the wall top, as the engine frames it.
        double sill = d.gable ? d.sillHeight.value_or(wallHeightIn(config) + 6) : 0;
        PlacedOpening placed = place(config, ref, d.wall, d.gable, d.width, d.height, d.xCenterPct, sill);
        // Only the edge on the slide side moves: sliding right, a 36 in. door at 42 to 78 gets its
        // right edge at 78 + 36 + 3 = 117, while width and pct stay the opening's own.
        if (d.isSliding())
            (d.slidesRight() ? placed.right : placed.left) +=
                (d.slidesRight() ? 1 : -1) * (d.width + SLIDING_PARKING_EXTRA_IN);
        return placed;
    }
    WindowSpec w = readWindow(entry);
    return place(config, ref, w.wall, w.gable, w.width, w.height, w.xCenterPct, w.sillHeight);
}

WallOpenings openingsOnWall(const ShedConfig& config, std::string_view wall, std::optional<bool> gable,
                            std::optional<HeightBand> band) {
    WallOpenings result{{}, wallLengthIn(config, wall)};
    std::size_t framed = 0; // on this wall; the engine leaves out those beyond its budget
    for (OpeningType type : {OpeningType::door, OpeningType::window}) {
        const int count =
            static_cast<int>(listAt(config, type == OpeningType::door ? "DOORS" : "WINDOWS").size());
        for (int i = 0; i < count; ++i) {
            std::optional<PlacedOpening> o = placedOpening(config, {type, i});
            // The counter moves only for openings of this wall, and ahead of the gable and band
            // filters, because an opening they drop still uses up the engine's budget.
            if (o->wall != wall || framed++ >= MAX_OPENINGS_PER_WALL) continue;
            if (gable && o->gable != *gable) continue;
            // Both comparisons are strict, so a gap of exactly 8 in. is clear: an opening from 96
            // to 117 in. meets a band starting at 124 but not one at 125.
            if (band && !(band->bottom < o->sill + o->height + OPENING_CLEARANCE_IN &&
                          band->bottom + band->height + OPENING_CLEARANCE_IN > o->sill))
                continue;
            result.openings.push_back(std::move(*o));
        }
    }
    std::stable_sort(result.openings.begin(), result.openings.end(),
                     [](const PlacedOpening& a, const PlacedOpening& b) { return a.left < b.left; });
    return result;
}

std::vector<PlacedOpening> neighboursOf(const ShedConfig& config, const PlacedOpening& opening) {
    std::vector<PlacedOpening> others = openingsOnWall(config, opening.wall, opening.gable).openings;
    // Compared by list place, so a second entry at the same spot stays a neighbour.
    std::erase_if(others, [&](const PlacedOpening& o) { return o.ref == opening.ref; });
    return others;
}

} // namespace tc
