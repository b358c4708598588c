#include "framing-plans.h"

#include "framing-elevation.h"
#include "shed-pieces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

constexpr double FT = 12;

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
};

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
        // A mark only where it fits across the piece, or on pieces long enough to carry it along.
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

} // namespace

ElevationDrawing floorFramingPlan(const ShedConfig& config) {
    const std::vector<ShedPiece> pieces = generateShedPieces(config);
    PlanBuild b = planOf(pieces, cutListOf(pieces),
                         {{Layer::skids, ElevationKind::skids},
                          {Layer::rim_joists, ElevationKind::rim_joists},
                          {Layer::floor_joists, ElevationKind::floor_joists}});
    b.drawing.title = "Floor framing plan";
    b.drawing.subtitle =
        "Skids, rim joists and floor joists seen from above, the front at the bottom; inches";
    if (b.drawn.empty()) return b.drawing;
    const Footprint e = b.extent;
    const double th = b.drawing.textHeight, gap = 4 * th;
    // The joists laid out from the front rim's outer face; the skids across the width.
    std::vector<double> joists = southFaces(b, Layer::floor_joists);
    joists.insert(joists.begin(), e.y0);
    joists.push_back(e.y1);
    b.drawing.dimensions.push_back(running(false, e.x0 - gap, e.x0, joists));
    std::vector<double> skids;
    for (const auto& [piece, f] : b.drawn)
        if (piece->layer == Layer::skids) skids.push_back(f.x0);
    skids = distinct(skids);
    skids.push_back(e.x1);
    if (skids.front() > e.x0 + EPS_IN) skids.insert(skids.begin(), e.x0);
    b.drawing.dimensions.push_back(running(true, e.y0 - gap, e.y0, skids));
    b.drawing.dimensions.push_back(overall(true, e.y0 - 2.5 * gap, e.y0, e.x0, e.x1));
    b.drawing.dimensions.push_back(overall(false, e.x1 + gap, e.x1, e.y0, e.y1));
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
