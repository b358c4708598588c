#include "sheet-surfaces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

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
                   true,
                   {}};
    for (const ShedPiece& p : pieces)
        if (isFloorMember(p) && std::abs(p.hi[0] - p.lo[0]) > std::abs(p.hi[1] - p.lo[1]))
            s.supportsIn.push_back(centreIn(p, 1, across.lo));
    s.supportsIn = sorted(std::move(s.supportsIn));
    return s;
}

// The upright members of `where` as the surface's supports, and its openings: each opening's jack
// studs are placed as a pair, the one at its start first; the opening lies between them, up to
// their tops, from the surface's foot or from the top of the sill between them. `alongLo` and
// `footZ` are the surface's corner (ft).
void addUprightsAndOpenings(SheetSurface& s, const std::vector<ShedPiece>& pieces, std::string_view where,
                            int axis, double alongLo, double footZ) {
    std::vector<const ShedPiece*> jacks, sills;
    for (const ShedPiece& p : pieces) {
        if (p.where != where) continue;
        // Any upright member carries a seam: one on a jack stud or cripple joins the pieces around
        // an opening.
        if (p.layer == Layer::studs || p.layer == Layer::king_studs || p.layer == Layer::jack_studs ||
            p.layer == Layer::cripples || p.layer == Layer::gable_studs)
            s.supportsIn.push_back(centreIn(p, axis, alongLo));
        if (p.layer == Layer::jack_studs) jacks.push_back(&p);
        if (p.layer == Layer::sills) sills.push_back(&p);
    }
    s.supportsIn = sorted(std::move(s.supportsIn));
    for (std::size_t i = 0; i + 1 < jacks.size(); i += 2) {
        const ShedPiece& a = *jacks[i];
        const ShedPiece& b = *jacks[i + 1];
        SheetRect o{(std::max(a.lo[axis], a.hi[axis]) - alongLo) * IN_PER_FT, 0,
                    (std::min(b.lo[axis], b.hi[axis]) - alongLo) * IN_PER_FT,
                    (std::max(a.lo[2], a.hi[2]) - footZ) * IN_PER_FT};
        for (const ShedPiece* sill : sills) {
            const double mid = centreIn(*sill, axis, alongLo);
            if (mid > o.u0 && mid < o.u1) o.v0 = (std::max(sill->lo[2], sill->hi[2]) - footZ) * IN_PER_FT;
        }
        if (o.width() > 0 && o.height() > 0) s.openings.push_back(o);
    }
}

// Sheets standing upright, as on a wall or gable, in the siding panels or the sheathing.
SheetSurface uprightSurface(std::string_view name, bool panels, double lengthIn, double heightIn) {
    return {std::string(name),
            panels ? "T1-11 4x8" : "OSB 7/16 4x8",
            panels ? "Siding (T1-11)" : "Wall sheathing (OSB 7/16)",
            lengthIn,
            heightIn,
            {},
            {},
            false,
            false,
            {}};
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
    SheetSurface s = uprightSurface(wall, panels, along.inches(), up.inches());
    addUprightsAndOpenings(s, pieces, wall, axis, along.lo, up.lo);
    return s;
}

// A gable end over its wall, from the eave (the foot of its studs) up to the bottom line of the
// rafter pair standing on it: the triangle (a gambrel's five-sided end) the sheets are cut to.
std::optional<SheetSurface> gableOf(const std::vector<ShedPiece>& pieces, std::string_view gable,
                                    std::string_view wall, bool panels) {
    Span along, foot, depth;
    for (const ShedPiece& p : pieces) {
        if (p.where == wall && p.layer == Layer::plates) along.take(p, 0);
        if (p.where == gable && (p.layer == Layer::gable_studs || p.layer == Layer::king_studs)) {
            foot.take(p, 2);
            depth.take(p, 1);
        }
    }
    if (along.empty() || depth.empty()) return std::nullopt;
    const double gableY = (depth.lo + depth.hi) / 2;
    // The rafters nearest the gable's plane: its pair, two pieces a side on a gambrel.
    double nearest = std::numeric_limits<double>::infinity();
    for (const ShedPiece& p : pieces)
        if (p.layer == Layer::rafters && p.shape == PieceShape::slopedX)
            nearest = std::min(nearest, std::abs((p.lo[1] + p.hi[1]) / 2 - gableY));
    std::vector<const ShedPiece*> pair;
    for (const ShedPiece& p : pieces)
        if (p.layer == Layer::rafters && p.shape == PieceShape::slopedX &&
            std::abs((p.lo[1] + p.hi[1]) / 2 - gableY) <= nearest + 1e-6)
            pair.push_back(&p);
    // The roof line: the bottom of the rafter over x, at the eave where there is none.
    const double eave = foot.lo;
    const auto roofAt = [&](double x) {
        double z = eave;
        for (const ShedPiece* r : pair)
            if (x >= r->lo[0] - 1e-9 && x <= r->hi[0] + 1e-9 && r->hi[0] > r->lo[0])
                z = std::max(z, r->lo[2] + (x - r->lo[0]) / (r->hi[0] - r->lo[0]) * (r->hi[2] - r->lo[2]));
        return z;
    };
    std::vector<double> xs{along.lo, along.hi};
    for (const ShedPiece* r : pair)
        for (double x : {r->lo[0], r->hi[0]})
            if (x > along.lo && x < along.hi) xs.push_back(x);
    std::sort(xs.begin(), xs.end(), std::greater<>());
    std::vector<SheetPoint> outline{{0, 0}, {along.inches(), 0}};
    double height = 0;
    for (double x : xs) {
        const SheetPoint p{(x - along.lo) * IN_PER_FT, (roofAt(x) - eave) * IN_PER_FT};
        if (!(outline.back() == p)) outline.push_back(p);
        height = std::max(height, p.v);
    }
    if (!(height > 0)) return std::nullopt;
    SheetSurface s = uprightSurface(gable, panels, along.inches(), height);
    s.outline = std::move(outline);
    addUprightsAndOpenings(s, pieces, gable, 0, along.lo, eave);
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
                               true,
                               {}};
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
    for (std::string_view wall : {"south", "north"})
        if (std::optional<SheetSurface> s =
                gableOf(pieces, std::string(wall) + " gable", std::string(wall) + " wall", siding == "T1-11"))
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
