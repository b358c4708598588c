#include "opening-limits.h"

#include "opening-placement.h"
#include "shed-walls.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double C = OPENING_CLEARANCE_IN;
constexpr double WALL_TOP_CLEARANCE_IN = 6; // kept free between a wall window and the top plates
constexpr double SCAN_STEP_PCT = 0.5;

// The first of from, from ± 0.5, ... towards `to` (inclusive) at which `fits` holds, or nothing.
// Both ends lie within 1 to 99 %, so the scan takes at most 197 steps.
template <class Fits> std::optional<double> firstFitting(double from, double to, Fits&& fits) {
    const double direction = to >= from ? 1 : -1;
    const double steps = std::floor(std::abs(to - from) / SCAN_STEP_PCT);
    for (double k = 0; k <= steps; ++k)
        if (double pct = from + direction * SCAN_STEP_PCT * k; fits(pct)) return pct;
    return std::nullopt;
}

} // namespace

std::optional<OpeningLimits> openingLimits(const ShedConfig& config, OpeningRef ref) {
    std::optional<PlacedOpening> o = placedOpening(config, ref);
    if (!o) return std::nullopt;
    const double L = wallLengthIn(config, o->wall);
    if (!(L > 0)) return std::nullopt;
    const double H = wallHeightIn(config);
    const bool door = ref.type == OpeningType::door;
    const double c = L * o->pct / 100;
    // How far the opening reaches each way from its centre: half its width, and for a sliding door
    // also its leaf's parking place on the slide side.
    const double reachLeft = c - o->left, reachRight = o->right - c;

    // Neighbours wholly on one side of the centre bound the position and the growth on that side;
    // one straddling the centre bounds neither.
    double lo = C + reachLeft, hi = L - C - reachRight, roomLeft = c - C, roomRight = L - c - C;
    for (const PlacedOpening& other : neighboursOf(config, *o)) {
        if (other.right <= c) {
            lo = std::max(lo, other.right + C + reachLeft);
            roomLeft = std::min(roomLeft, c - other.right - C);
        } else if (other.left >= c) {
            hi = std::min(hi, other.left - C - reachRight);
            roomRight = std::min(roomRight, other.left - c - C);
        }
    }
    OpeningLimits limits{};
    limits.posMinPct = std::max(1.0, lo / L * 100);
    limits.posMaxPct = std::min(99.0, hi / L * 100);
    limits.minWidthIn = door ? 24 : 12;
    limits.maxWidthIn = std::floor(2 * std::min(roomLeft, roomRight));

    if (!o->gable) {
        limits.minHeightIn = door ? 60 : 12;
        limits.maxHeightIn = door ? H - 12 : std::min(60.0, H - o->sill - WALL_TOP_CLEARANCE_IN);
    } else {
        const double aboveWallTop = std::max(0.0, o->sill - H);
        const double headroom = gableHeadroom(config, o->pct, o->width);
        const double needed = (o->height + aboveWallTop + GABLE_ROOF_CLEARANCE_IN) / 12; // ft
        limits.minHeightIn = door ? 36 : 12;
        limits.maxHeightIn =
            std::max(12.0, std::floor(headroom * 12 - aboveWallTop - GABLE_ROOF_CLEARANCE_IN));
        // Narrower in steps of 2 in. until the span at the centre keeps the room, never under the
        // minimum. The wall bounds the width, so this takes at most a few thousand steps.
        while (limits.maxWidthIn > limits.minWidthIn &&
               gableHeadroom(config, o->pct, limits.maxWidthIn) < needed)
            limits.maxWidthIn = std::max(limits.minWidthIn, limits.maxWidthIn - 2);
        auto fits = [&](double pct) { return gableHeadroom(config, pct, o->width) >= needed; };
        // Only a range that exists is scanned: an opening wider than its room has none, and
        // its ends may lie anywhere.
        if (const double from = limits.posMinPct, to = limits.posMaxPct; from <= to) {
            if (auto first = firstFitting(from, to, fits)) limits.posMinPct = *first;
            if (auto last = firstFitting(to, from, fits)) limits.posMaxPct = *last;
        }
        limits.sillMinIn = H + 2;
        limits.sillMaxIn =
            std::max(*limits.sillMinIn, H + std::floor(headroom * 12) - o->height - GABLE_ROOF_CLEARANCE_IN);
    }
    limits.posMaxPct = std::max(limits.posMaxPct, limits.posMinPct);
    limits.maxWidthIn = std::max(limits.maxWidthIn, limits.minWidthIn);
    limits.maxHeightIn = std::max(limits.maxHeightIn, limits.minHeightIn);
    return limits;
}

std::optional<double> validatePosition(const ShedConfig& config, OpeningRef ref, double pct) {
    std::optional<PlacedOpening> o = placedOpening(config, ref);
    if (!o || !std::isfinite(pct)) return std::nullopt;
    const double L = wallLengthIn(config, o->wall);
    // Reaches from the centre as in openingLimits: a sliding door's parked leaf counts.
    const double c = L * o->pct / 100, reachLeft = c - o->left, reachRight = o->right - c;
    if (!(L > 0) || reachLeft + reachRight > L - 2 * C) return std::nullopt;
    const double asked = L * pct / 100;
    const double centre = std::clamp(asked, C + reachLeft, L - C - reachRight);
    // The neighbours are tested at the position that would be stored, so moving an opening inward
    // from a wall end never pushes it into the next one.
    for (const PlacedOpening& other : neighboursOf(config, *o))
        if (centre + reachRight + C > other.left && centre - reachLeft - C < other.right) return std::nullopt;
    return centre == asked ? pct : centre / L * 100;
}

} // namespace tc
