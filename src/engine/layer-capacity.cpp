// Layer capacities: how much each builder will emit into each layer, bounded from the design alone.
#include "gable-geometry.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr std::size_t BOX = BOX_FLOATS, PRISM = PRISM_FLOATS;
constexpr std::size_t TIE = 3 * BOX_FLOATS + 8 * TRIANGLE_FLOATS; // a hurricane tie: three boxes, a flange

// Positions a run tries over `length` at `step`, with room for the extra piece some runs end with
// and for repeated addition drifting past the last multiple. Runs over no length, and runs with a
// spacing that does not advance (records only an absurd input can hold), are given just that:
// should they fill up to MAX_RUN_PIECES after all, their buffers grow.
std::size_t runCount(double length, double step) {
    if (!(length >= 0) || !(step > 0)) return 2;
    return static_cast<std::size_t>(std::min(length / step, double{MAX_RUN_PIECES})) + 2;
}

// Pieces of a top plate run over `length`: each joint lands on the stud centre nearest its target,
// so a piece after the first is at least the plate limit less half a spacing long, and never
// shorter than a stud.
std::size_t platePieces(const Shed& s, double length) {
    if (!s.maxPlate || *s.maxPlate <= 0) return 1;
    return runCount(length, std::max(*s.maxPlate - std::abs(s.sp) / 2, 1.5_in));
}

} // namespace

std::array<std::size_t, LAYER_COUNT> layerCapacities(const Shed& s) {
    std::array<std::size_t, LAYER_COUNT> floats{};
    auto add = [&](Layer layer, std::size_t n) { floats[static_cast<std::size_t>(layer)] += n; };
    const bool sheathed = !s.t111;

    add(Layer::skids, 4 * BOX);
    // Foundation supports: one run under each of at most four skids, at spacings of 1 ft or more.
    switch (s.foundation.kind) {
    case FoundationKind::blocks:
        add(Layer::foundation, 4 * runCount(s.D, s.foundation.blockSpacing) * BOX);
        break;
    case FoundationKind::piers:
        add(Layer::foundation, 4 * runCount(s.D, s.foundation.pierSpacing) * BOX);
        break;
    default:
        add(Layer::foundation, BOX);
    }
    if (s.ramp) {
        add(Layer::ramp_stringers, runCount(s.ramp->width / 12, 16_in) * BOX);
        add(Layer::ramp_decking, runCount(s.ramp->length, 5.75_in) * BOX);
    }
    add(Layer::rim_joists, 4 * BOX);
    add(Layer::floor_joists, runCount(s.D, s.sp) * BOX);
    add(Layer::subfloor, BOX);

    // Walls: skins broken around every opening (three pieces each), bottom plates cut at doors,
    // two top plate layers and the studs.
    for (Wall wall : {Wall::south, Wall::north, Wall::west, Wall::east}) {
        const auto& openings = s.openingsOn(wall);
        const auto doors = static_cast<std::size_t>(
            std::count_if(openings.begin(), openings.end(), [](const WallOpening& o) { return o.isDoor; }));
        const double length = s.wallLength(wall);
        add(Layer::siding, (3 * openings.size() + 1) * BOX);
        if (sheathed) add(Layer::sheathing, (3 * openings.size() + 1) * BOX);
        add(Layer::plates, (doors + 1 + 2 * platePieces(s, length)) * BOX);
        add(Layer::studs, (runCount(length, s.sp) + 1) * BOX);
    }
    if (s.trim) add(Layer::trim, 8 * BOX);

    // Each opening's rough framing (by its wall or its gable), trim, leaves or window unit.
    for (const auto& [wall, o] : s.allOpenings) {
        add(Layer::king_studs, 2 * BOX);
        add(Layer::jack_studs, 2 * BOX);
        add(Layer::headers, BOX);
        add(Layer::sills, BOX);
        add(Layer::cripples, (o.isDoor ? 1 : 2) * runCount(o.e - o.s, s.sp) * BOX); // above, below a sill
        if (s.trim) add(Layer::opening_trim, 4 * BOX);
        if (o.isDoor) {
            const std::size_t leaves = s.doors[o.spec].isDouble() ? 2 : 1;
            add(Layer::door_siding, leaves * BOX);
            add(Layer::door_rails, 3 * leaves * BOX);
            add(Layer::door_stiles, 2 * leaves * BOX);
            add(Layer::door_brace_lower, leaves * BOX);
            add(Layer::door_brace_upper, leaves * BOX);
            add(Layer::door_hardware, 7 * leaves * BOX);
            add(Layer::door_track, 3 * BOX);
            if (s.trim) add(Layer::door_panel_trim, 5 * leaves * BOX);
            continue;
        }
        const WindowSpec& window = s.windows[o.spec];
        const WindowGrid grid = windowGridOf(window);
        const auto rows = static_cast<std::size_t>(grid.rows), cols = static_cast<std::size_t>(grid.cols);
        const std::size_t sashes = window.operable ? 2 : 1;
        add(Layer::window_frame, (4 + sashes * (4 + rows - 1 + cols - 1)) * BOX);
        add(Layer::window_glass, sashes * rows * cols * BOX);
    }

    if (s.hasGables()) {
        const std::size_t interior = runCount(s.D, s.rsp);
        // A gable has two slopes and one gusset a face; a gambrel four slopes and three gussets.
        const bool gambrel = s.roofType == RoofType::gambrel;
        const std::size_t slopes = gambrel ? 4 : 2, plates = gambrel ? 3 : 1;
        add(Layer::rafters, slopes * (6 + interior) * BOX); // gable, doubled and rake pairs, then interior
        add(Layer::gussets, plates * (2 + 2 * interior) * PRISM);
        add(Layer::rafter_ties, (2 * (runCount(s.W, LOOKOUT_STEP) + 1) + interior / 2 + 1) * BOX);
        if (gambrel) add(Layer::collar_ties, interior * BOX);
        add(Layer::hurricane_ties, 2 * interior * TIE);
        add(Layer::gable_studs, 2 * runCount(s.W, s.sp) * BOX);
        add(Layer::roof_sheathing, slopes * BOX);
        add(Layer::shingles, slopes * BOX);
        add(Layer::fascia, (2 + 2 * slopes) * BOX);
        add(Layer::drip_edge, (4 + 4 * slopes) * BOX);
        add(Layer::soffit, (2 + 2 * slopes) * BOX);
        // A gable skin is one prism, or columns between the openings' edges, each with a piece
        // below every opening crossing it and up to two pieces above them.
        for (Wall end : {Wall::south, Wall::north}) {
            const auto& openings = s.openingsOn(end);
            const auto k = static_cast<std::size_t>(std::count_if(
                openings.begin(), openings.end(), [&](const WallOpening& o) { return s.isGableOpening(o); }));
            const std::size_t skin =
                k == 0 ? std::max(PRISM, slopes * BOX) : (2 * k + 1) * (k + 2 + slopes) * BOX;
            add(Layer::gable_siding, skin + slopes * BOX);
            if (s.dims.sheathing != 0) add(Layer::sheathing, skin);
        }
    } else if (s.roofType == RoofType::shed) {
        const std::size_t rafters = runCount(s.W, s.rsp);
        add(Layer::studs, (runCount(s.W, s.sp) + 2 * runCount(s.D, s.sp)) * BOX);
        add(Layer::plates, 2 * BOX);
        add(Layer::siding, 3 * BOX);
        if (sheathed) add(Layer::sheathing, 3 * BOX);
        add(Layer::rafters, rafters * BOX);
        add(Layer::hurricane_ties, 2 * rafters * TIE);
        add(Layer::roof_sheathing, BOX);
        add(Layer::shingles, BOX);
        if (s.trim) add(Layer::trim, 4 * BOX);
        add(Layer::fascia, 4 * BOX);
        add(Layer::drip_edge, 8 * BOX);
    }
    return floats;
}

} // namespace tc
