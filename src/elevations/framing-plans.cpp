#include "framing-plans.h"

#include "framing-elevation.h"
#include "shed-pieces.h"
#include "site-options.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

constexpr double FT = 12;
// What the floor frame stands on and what leads up to it, drawn under it.
constexpr std::array<Layer, 2> SITE_LAYERS = {Layer::foundation, Layer::ramp_stringers};

struct Footprint {
    double x0, y0, x1, y1; // inches, seen from above
};

// A piece's outline from above. Boxes and sloped boxes hold x and y in their first two
// coordinates; a gusset (a prism) holds its three corners' x and then its two faces' y.
Footprint footprintOf(const ShedPiece& p) {
    if (p.shape == PieceShape::prism) {
        const double x0 = std::min({p.lo[0], p.lo[1], p.lo[2]}), x1 = std::max({p.lo[0], p.lo[1], p.lo[2]});
        return {x0 * FT, std::min(p.lo[3], p.hi[3]) * FT, x1 * FT, std::max(p.lo[3], p.hi[3]) * FT};
    }
    return {std::min(p.lo[0], p.hi[0]) * FT, std::min(p.lo[1], p.hi[1]) * FT, std::max(p.lo[0], p.hi[0]) * FT,
            std::max(p.lo[1], p.hi[1]) * FT};
}

// Positions along one axis, each once (to 1/16 in), ascending.
std::vector<double> distinct(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> out;
    for (double v : values)
        if (out.empty() || v - out.back() > EPS_IN) out.push_back(v);
    return out;
}

// A running dimension: the distance of each stop from the first.
ElevationDimension running(bool horizontal, double at, double from, const std::vector<double>& stops) {
    ElevationDimension d{horizontal, true, at, stops, {}, from};
    for (std::size_t i = 1; i < stops.size(); ++i) d.texts.push_back(inchesText(stops[i] - stops[0]));
    return d;
}

ElevationDimension overall(bool horizontal, double at, double from, double a, double b) {
    return {horizontal, false, at, {a, b}, {inchText(b - a)}, from};
}

// The pieces of `kinds`, outlined and marked, with the marks table and the drawing's extent.
struct PlanBuild {
    ElevationDrawing drawing;
    Footprint extent{1e300, 1e300, -1e300, -1e300};
    std::vector<std::pair<const ShedPiece*, Footprint>> drawn;

    // The box around the drawn pieces of `layers`.
    Footprint extentOf(std::initializer_list<Layer> layers) const {
        Footprint e{1e300, 1e300, -1e300, -1e300};
        for (const auto& [piece, f] : drawn)
            if (std::find(layers.begin(), layers.end(), piece->layer) != layers.end())
                e = {std::min(e.x0, f.x0), std::min(e.y0, f.y0), std::max(e.x1, f.x1), std::max(e.y1, f.y1)};
        return e;
    }
};

// Pieces outside the cut list (the foundation, the ramp) are outlined without a mark.
PlanBuild planOf(const std::vector<ShedPiece>& pieces, const CutList& list,
                 const std::vector<std::pair<Layer, ElevationKind>>& kinds) {
    PlanBuild b;
    for (const ShedPiece& p : pieces)
        for (const auto& [layer, kind] : kinds)
            if (p.layer == layer) {
                const Footprint f = footprintOf(p);
                b.drawn.emplace_back(&p, f);
                b.extent = {std::min(b.extent.x0, f.x0), std::min(b.extent.y0, f.y0),
                            std::max(b.extent.x1, f.x1), std::max(b.extent.y1, f.y1)};
            }
    if (b.drawn.empty()) return b;
    const double th = std::max(b.extent.x1 - b.extent.x0, b.extent.y1 - b.extent.y0) / TEXTS_PER_SIDE;
    b.drawing.textHeight = th;
    std::map<const CutPiece*, int> used;
    for (const auto& [piece, f] : b.drawn) {
        ElevationKind kind = ElevationKind::marks;
        for (const auto& [layer, k] : kinds)
            if (piece->layer == layer) kind = k;
        const CutPiece* cut = cutPieceOf(*piece, list);
        if (cut) used[cut] += cut->layer == Layer::headers ? 2 : 1;
        std::string mark = cut ? cut->mark : std::string();
        b.drawing.outlines.push_back({kind,
                                      {{f.x0, f.y0}, {f.x1, f.y0}, {f.x1, f.y1}, {f.x0, f.y1}},
                                      std::move(mark),
                                      {(f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2}});
    }
    for (const CutPiece& c : list.pieces)
        if (auto it = used.find(&c); it != used.end())
            b.drawing.marks.push_back({c.mark, c.size, inchText(c.lengthIn), c.cut, it->second});
    return b;
}

// The outlines' positions along y (their south faces), for one kind.
std::vector<double> southFaces(const PlanBuild& b, Layer layer) {
    std::vector<double> ys;
    for (const auto& [piece, f] : b.drawn)
        if (piece->layer == layer) ys.push_back(f.y0);
    return distinct(ys);
}

// The bottom plates: the lowest of the plates, those the walls stand on.
std::vector<ShedPiece> bottomPlatesOf(const std::vector<ShedPiece>& pieces) {
    double lowest = 1e300;
    for (const ShedPiece& p : pieces)
        if (p.layer == Layer::plates) lowest = std::min(lowest, p.lo[2]);
    std::vector<ShedPiece> plates;
    for (const ShedPiece& p : pieces)
        if (p.layer == Layer::plates && p.lo[2] <= lowest + EPS_IN / FT) plates.push_back(p);
    return plates;
}

std::string floorPlanSubtitle(const FoundationSpec& f) {
    const std::string rest = "rim joists and floor joists seen from above, the front at the bottom; inches";
    switch (f.kind) {
    case FoundationKind::skids:
        break;
    case FoundationKind::blocks:
        return "Skids on concrete blocks, " + rest;
    case FoundationKind::piers:
        return "Skids on concrete piers, " + rest;
    case FoundationKind::gravelPad:
        return "Skids on a " + inchText(f.padDepth) + " gravel pad, " + rest;
    case FoundationKind::slab:
        return "The " + inchText(f.slabThickness) +
               " slab and the treated bottom plates on it, seen from above, the front at the bottom; inches";
    }
    return "Skids, " + rest;
}

} // namespace

ElevationDrawing floorFramingPlan(const ShedConfig& config) {
    const FoundationSpec foundation = readFoundation(config);
    const bool slab = foundation.kind == FoundationKind::slab;
    std::vector<ShedPiece> pieces = generateShedPieces(config);
    const CutList list = cutListOf(pieces);
    // On a slab the walls stand on their bottom plates; what lies under and beside the floor
    // frame (the foundation, the ramp) is drawn first, beneath it.
    std::vector<ShedPiece> drawn = generatePiecesOf(config, SITE_LAYERS);
    for (const ShedPiece& p : slab ? bottomPlatesOf(pieces) : pieces) drawn.push_back(p);
    std::vector<std::pair<Layer, ElevationKind>> kinds = {
        {Layer::foundation, ElevationKind::foundation},
        {Layer::ramp_stringers, ElevationKind::ramp_stringers},
        {Layer::skids, ElevationKind::skids},
        {Layer::rim_joists, ElevationKind::rim_joists},
        {Layer::floor_joists, ElevationKind::floor_joists}};
    if (slab) kinds.emplace_back(Layer::plates, ElevationKind::plates);
    PlanBuild b = planOf(drawn, list, kinds);
    b.drawing.title = "Floor framing plan";
    b.drawing.subtitle = floorPlanSubtitle(foundation);
    if (b.drawn.empty()) return b.drawing;
    const Footprint e = b.extentOf({Layer::skids, Layer::rim_joists, Layer::floor_joists, Layer::plates});
    if (e.x0 > e.x1) return b.drawing;
    const double th = b.drawing.textHeight, gap = 4 * th;
    const Footprint outer = b.extent;
    if (!slab) {
        // The joists laid out from the front rim's outer face; the skids across the width.
        std::vector<double> joists = southFaces(b, Layer::floor_joists);
        joists.insert(joists.begin(), e.y0);
        joists.push_back(e.y1);
        b.drawing.dimensions.push_back(running(false, std::min(e.x0, outer.x0) - gap, e.x0, joists));
        std::vector<double> skids;
        for (const auto& [piece, f] : b.drawn)
            if (piece->layer == Layer::skids) skids.push_back(f.x0);
        skids = distinct(skids);
        skids.push_back(e.x1);
        if (skids.front() > e.x0 + EPS_IN) skids.insert(skids.begin(), e.x0);
        b.drawing.dimensions.push_back(running(true, std::min(e.y0, outer.y0) - gap, e.y0, skids));
    }
    // Blocks and piers are set out by their centres along the skids, from the front.
    std::vector<double> supports;
    const Footprint ground = b.extentOf({Layer::foundation});
    if (foundation.kind == FoundationKind::blocks || foundation.kind == FoundationKind::piers) {
        for (const auto& [piece, f] : b.drawn)
            if (piece->layer == Layer::foundation) supports.push_back((f.y0 + f.y1) / 2);
        supports = distinct(supports);
        supports.insert(supports.begin(), e.y0);
        b.drawing.dimensions.push_back(running(false, std::max(e.x1, outer.x1) + gap, ground.x1, supports));
    }
    const double across = std::max(e.x1, outer.x1) + (supports.empty() ? 1 : 2.5) * gap;
    b.drawing.dimensions.push_back(overall(true, std::min(e.y0, outer.y0) - 2.5 * gap, e.y0, e.x0, e.x1));
    b.drawing.dimensions.push_back(overall(false, across, e.x1, e.y0, e.y1));
    // A pad is named in its margin behind the shed and measured across over the plan; a slab is
    // named inside the plates.
    const auto note = [&](std::string text, double y) {
        b.drawing.notes.push_back({ElevationKind::foundation,
                                   {(e.x0 + e.x1) / 2, y},
                                   std::move(text),
                                   MARK_TEXT_SCALE * th,
                                   ElevationAnchor::centre,
                                   true});
    };
    if (foundation.kind == FoundationKind::gravelPad) {
        note(inchText(foundation.padDepth) + " compacted gravel pad", (e.y1 + ground.y1) / 2 - 0.4 * th);
        b.drawing.dimensions.push_back(
            overall(true, std::max(e.y1, outer.y1) + gap, ground.y1, ground.x0, ground.x1));
    }
    if (slab) note(inchText(foundation.slabThickness) + " concrete slab", (e.y0 + e.y1) / 2);
    return b.drawing;
}

ElevationDrawing roofFramingPlan(const ShedConfig& config) {
    const std::vector<ShedPiece> pieces = generateShedPieces(config);
    PlanBuild b = planOf(pieces, cutListOf(pieces),
                         {{Layer::rafters, ElevationKind::rafters},
                          {Layer::rafter_ties, ElevationKind::rafter_ties},
                          {Layer::gussets, ElevationKind::gussets}});
    b.drawing.title = "Roof framing plan";
    b.drawing.subtitle = "Rafters, ties and gussets seen from above, the front at the bottom; inches";
    if (b.drawn.empty()) return b.drawing;
    const Footprint e = b.extent;
    const double th = b.drawing.textHeight, gap = 4 * th;
    std::vector<double> rafters = southFaces(b, Layer::rafters);
    const bool singleSlope = textOr(config, "ROOF_TYPE", "gable") == "shed";
    if (singleSlope) {
        // Rafters run south to north: they are laid out along the width.
        std::vector<double> xs;
        for (const auto& [piece, f] : b.drawn)
            if (piece->layer == Layer::rafters) xs.push_back(f.x0);
        b.drawing.dimensions.push_back(running(true, e.y0 - gap, e.y0, distinct(xs)));
    } else {
        b.drawing.dimensions.push_back(running(false, e.x0 - gap, e.x0, rafters));
    }
    b.drawing.dimensions.push_back(overall(true, e.y0 - 2.5 * gap, e.y0, e.x0, e.x1));
    b.drawing.dimensions.push_back(overall(false, e.x1 + gap, e.x1, e.y0, e.y1));
    return b.drawing;
}

} // namespace tc
