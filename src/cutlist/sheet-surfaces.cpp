#include "sheet-surfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tc {

namespace {

constexpr double IN_PER_FT = 12;

// The extent of pieces along one axis (0 x, 1 y, 2 z), in feet.
struct Span {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void take(const ShedPiece& p, int axis) {
        lo = std::min({lo, p.lo[axis], p.hi[axis]});
        hi = std::max({hi, p.lo[axis], p.hi[axis]});
    }
    bool empty() const { return !(hi > lo); }
    double inches() const { return (hi - lo) * IN_PER_FT; }
};

double centreIn(const ShedPiece& p, int axis, double originFt) {
    return ((p.lo[axis] + p.hi[axis]) / 2 - originFt) * IN_PER_FT;
}

std::vector<double> sorted(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values;
}

bool isFloorMember(const ShedPiece& p) {
    return p.layer == Layer::rim_joists || p.layer == Layer::floor_joists;
}

// The joists run along x between the west and east rims; the sheets' 8 ft sides run across them.
std::optional<SheetSurface> subfloorOf(const std::vector<ShedPiece>& pieces) {
    Span across, along;
    for (const ShedPiece& p : pieces)
        if (isFloorMember(p)) {
            across.take(p, 1);
            along.take(p, 0);
        }
    if (across.empty() || along.empty()) return std::nullopt;
    SheetSurface s{"subfloor",
                   "plywood 3/4 4x8",
                   "Subfloor (3/4 plywood)",
                   across.inches(),
                   along.inches(),
                   {},
                   {},
                   true,
                   true};
    for (const ShedPiece& p : pieces)
        if (isFloorMember(p) && std::abs(p.hi[0] - p.lo[0]) > std::abs(p.hi[1] - p.lo[1]))
            s.supportsIn.push_back(centreIn(p, 1, across.lo));
    s.supportsIn = sorted(std::move(s.supportsIn));
    return s;
}

std::optional<SheetSurface> wallOf(const std::vector<ShedPiece>& pieces, std::string_view wall, bool panels) {
    const int axis = wall == "south wall" || wall == "north wall" ? 0 : 1;
    Span along, up;
    for (const ShedPiece& p : pieces)
        if (p.where == wall && p.layer == Layer::plates) {
            along.take(p, axis);
            up.take(p, 2);
        }
    if (along.empty() || up.empty()) return std::nullopt;
    SheetSurface s{std::string(wall),
                   panels ? "T1-11 4x8" : "OSB 7/16 4x8",
                   panels ? "Siding (T1-11)" : "Wall sheathing (OSB 7/16)",
                   along.inches(),
                   up.inches(),
                   {},
                   {},
                   false,
                   false};
    std::vector<const ShedPiece*> jacks, sills;
    for (const ShedPiece& p : pieces) {
        if (p.where != wall) continue;
        // Any upright member carries a seam: one on a jack stud or cripple joins the pieces around
        // an opening.
        if (p.layer == Layer::studs || p.layer == Layer::king_studs || p.layer == Layer::jack_studs ||
            p.layer == Layer::cripples)
            s.supportsIn.push_back(centreIn(p, axis, along.lo));
        if (p.layer == Layer::jack_studs) jacks.push_back(&p);
        if (p.layer == Layer::sills) sills.push_back(&p);
    }
    s.supportsIn = sorted(std::move(s.supportsIn));
    // Each opening's jack studs are placed as a pair, the one at its start first; the opening lies
    // between them, up to their tops, from the wall's foot or from the top of the sill between them.
    for (std::size_t i = 0; i + 1 < jacks.size(); i += 2) {
        const ShedPiece& a = *jacks[i];
        const ShedPiece& b = *jacks[i + 1];
        SheetRect o{(std::max(a.lo[axis], a.hi[axis]) - along.lo) * IN_PER_FT, 0,
                    (std::min(b.lo[axis], b.hi[axis]) - along.lo) * IN_PER_FT,
                    (std::max(a.lo[2], a.hi[2]) - up.lo) * IN_PER_FT};
        for (const ShedPiece* sill : sills) {
            const double mid = centreIn(*sill, axis, along.lo);
            if (mid > o.u0 && mid < o.u1) o.v0 = (std::max(sill->lo[2], sill->hi[2]) - up.lo) * IN_PER_FT;
        }
        if (o.width() > 0 && o.height() > 0) s.openings.push_back(o);
    }
    return s;
}

// The length of a rafter's top edge, up its slope (ft).
double slopeLength(const ShedPiece& p) {
    const int along = p.shape == PieceShape::slopedX ? 0 : 1;
    return std::hypot(p.hi[along] - p.lo[along], p.hi[3] - p.lo[3]);
}

// The rafters of one roof plane: those of a slope (a gambrel's slope has two planes, the lower and
// the upper, each its own run of rafters) that span the same run.
struct RoofPlane {
    const ShedPiece* first;
    std::vector<const ShedPiece*> rafters;
};

bool sameRun(const ShedPiece& a, const ShedPiece& b) {
    const int along = a.shape == PieceShape::slopedX ? 0 : 1;
    return std::abs(a.lo[along] - b.lo[along]) < 1e-6 && std::abs(a.hi[along] - b.hi[along]) < 1e-6;
}

// Each plane of the roof with its rafters, the sheets' 8 ft sides across them and v up the
// slope from the eave. A single slope's rafters run south to north, a gable's west or east.
std::vector<SheetSurface> roofPlanesOf(const std::vector<ShedPiece>& pieces) {
    std::vector<SheetSurface> planes;
    for (std::string_view slope : {"west slope", "east slope", "roof"}) {
        std::vector<RoofPlane> runs;
        for (const ShedPiece& p : pieces) {
            if (p.layer != Layer::rafters || p.where != slope || p.shape == PieceShape::box ||
                p.shape == PieceShape::prism)
                continue;
            auto run = std::find_if(runs.begin(), runs.end(),
                                    [&](const RoofPlane& r) { return sameRun(*r.first, p); });
            if (run == runs.end()) run = runs.insert(runs.end(), {&p, {}});
            run->rafters.push_back(&p);
        }
        // Lowest first: the lower plane of a gambrel slope before the upper.
        std::sort(runs.begin(), runs.end(), [](const RoofPlane& a, const RoofPlane& b) {
            return std::min(a.first->lo[3], a.first->hi[3]) < std::min(b.first->lo[3], b.first->hi[3]);
        });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const int across = runs[i].first->shape == PieceShape::slopedX ? 1 : 0;
            Span span;
            for (const ShedPiece* r : runs[i].rafters) span.take(*r, across);
            std::string name(slope);
            if (runs.size() == 2) name += i == 0 ? ", lower" : ", upper";
            SheetSurface plane{std::move(name),
                               "OSB 7/16 4x8",
                               "Roof sheathing (OSB 7/16)",
                               span.inches(),
                               slopeLength(*runs[i].first) * IN_PER_FT,
                               {},
                               {},
                               true,
                               true};
            for (const ShedPiece* r : runs[i].rafters)
                plane.supportsIn.push_back(centreIn(*r, across, span.lo));
            plane.supportsIn = sorted(std::move(plane.supportsIn));
            if (!span.empty()) planes.push_back(std::move(plane));
        }
    }
    return planes;
}

} // namespace

std::vector<SheetSurface> sheetSurfacesOf(const std::vector<ShedPiece>& pieces, std::string_view siding) {
    std::vector<SheetSurface> surfaces;
    if (std::optional<SheetSurface> floor = subfloorOf(pieces)) surfaces.push_back(std::move(*floor));
    for (std::string_view wall : {"south wall", "north wall", "west wall", "east wall"})
        if (std::optional<SheetSurface> s = wallOf(pieces, wall, siding == "T1-11"))
            surfaces.push_back(std::move(*s));
    for (SheetSurface& plane : roofPlanesOf(pieces)) surfaces.push_back(std::move(plane));
    return surfaces;
}

std::vector<SheetLayout> sheetLayoutsOf(const std::vector<ShedPiece>& pieces, std::string_view siding) {
    std::vector<SheetLayout> layouts;
    for (const SheetSurface& s : sheetSurfacesOf(pieces, siding)) layouts.push_back(layOutSheets(s));
    return layouts;
}

std::vector<SheetCount> sheetCountsOf(const std::vector<SheetLayout>& layouts,
                                      const MaterialsEstimate& takeoff) {
    std::vector<SheetCount> counts;
    for (const SheetLayout& layout : layouts) {
        const std::string& line = layout.surface.takeoffLine;
        auto count =
            std::find_if(counts.begin(), counts.end(), [&](const SheetCount& c) { return c.line == line; });
        if (count == counts.end()) {
            const EstimateLine* found = takeoff.sheets.find(line);
            count = counts.insert(counts.end(), {line, 0, found ? found->count : 0});
        }
        count->layoutSheets += layout.sheets;
    }
    return counts;
}

} // namespace tc
