#include "framing-elevation.h"
#include "units.h"

#include "shed-pieces.h"
#include "shed-walls.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

constexpr double STUD_FT = 1.5 / INCHES_PER_FOOT; // a plate's thickness
constexpr double EPS_FT = EPS_IN / INCHES_PER_FOOT;
constexpr std::array<Layer, 1> TRACK_LAYER = {Layer::door_track};
constexpr double TRACK_STOP_MAX_IN = 12; // the stops under a track's ends are shorter than this

std::optional<ElevationKind> kindOf(Layer layer) {
    switch (layer) {
    case Layer::plates:
        return ElevationKind::plates;
    case Layer::studs:
        return ElevationKind::studs;
    case Layer::king_studs:
        return ElevationKind::king_studs;
    case Layer::jack_studs:
        return ElevationKind::jack_studs;
    case Layer::headers:
        return ElevationKind::headers;
    case Layer::cripples:
        return ElevationKind::cripples;
    case Layer::sills:
        return ElevationKind::sills;
    case Layer::gable_studs:
        return ElevationKind::gable_studs;
    case Layer::rafters:
        return ElevationKind::rafters;
    case Layer::door_track:
        return ElevationKind::door_track;
    default:
        return std::nullopt;
    }
}

// A member as drawn: its outline and the box around it, in drawing inches.
struct Member {
    const ShedPiece* piece;
    ElevationKind kind;
    std::vector<ElevationPoint> corners;
    double x0, x1, y0, y1;
};

// How a wall is seen from outside: south and east walls run their start on the left, north and
// west walls (seen from behind their start) on the right.
struct Sight {
    int axis;      // 0: along x (south, north), 1: along y (west, east)
    bool mirrored; // x on the drawing runs against the wall's positions
    double length; // the wall's length, in
    double base;   // ft: the underside of the lowest piece drawn
    double x(double alongFt) const {
        return mirrored ? length - alongFt * INCHES_PER_FOOT : alongFt * INCHES_PER_FOOT;
    }
    double y(double zFt) const { return (zFt - base) * INCHES_PER_FOOT; }
};

Member memberOf(const ShedPiece& p, ElevationKind kind, const Sight& sight) {
    const int ax = sight.axis;
    const bool slopesAlong =
        (p.shape == PieceShape::slopedX && ax == 0) || (p.shape == PieceShape::slopedY && ax == 1);
    const bool sloped = p.shape == PieceShape::slopedX || p.shape == PieceShape::slopedY;
    const double a0 = sight.x(p.lo[ax]), a1 = sight.x(p.hi[ax]);
    std::vector<ElevationPoint> corners;
    if (slopesAlong) {
        // lo = (x0, y0, bottom0, top0), hi = (x1, y1, bottom1, top1): a bevelled end.
        corners = {
            {a0, sight.y(p.lo[2])}, {a1, sight.y(p.hi[2])}, {a1, sight.y(p.hi[3])}, {a0, sight.y(p.lo[3])}};
    } else {
        const double z0 = sloped ? std::min(p.lo[2], p.hi[2]) : p.lo[2];
        const double z1 = sloped ? std::max(p.lo[3], p.hi[3]) : p.hi[2];
        corners = {{a0, sight.y(z0)}, {a1, sight.y(z0)}, {a1, sight.y(z1)}, {a0, sight.y(z1)}};
    }
    Member m{&p, kind, corners, 1e300, -1e300, 1e300, -1e300};
    for (const ElevationPoint& c : corners)
        m.x0 = std::min(m.x0, c.x), m.x1 = std::max(m.x1, c.x), m.y0 = std::min(m.y0, c.y),
        m.y1 = std::max(m.y1, c.y);
    return m;
}

// Where each mark goes: on its member, moved along it (up a stud, along a plate) until it is
// clear of the marks placed before it, so a stud beside a king stud keeps a readable mark.
struct MarkPlacer {
    double height;
    std::vector<std::array<double, 4>> boxes; // x0, x1, y0, y1 of the marks placed

    ElevationPoint place(const Member& m, const std::string& mark, double along) {
        const double w = textWidthOf(mark, height) + 0.4 * height, h = 1.6 * height;
        const bool upright = m.x1 - m.x0 < m.y1 - m.y0;
        const ElevationPoint first{m.x0 + along * (m.x1 - m.x0), (m.y0 + m.y1) / 2};
        const double step = upright ? h : w;
        const auto clear = [&](ElevationPoint c) {
            return std::none_of(boxes.begin(), boxes.end(), [&](const std::array<double, 4>& b) {
                return c.x - w / 2 < b[1] && c.x + w / 2 > b[0] && c.y - h / 2 < b[3] && c.y + h / 2 > b[2];
            });
        };
        ElevationPoint at = first;
        const int most = static_cast<int>((upright ? m.y1 - m.y0 : m.x1 - m.x0) / step) + 1;
        for (int k = 0; k <= 2 * most; ++k) {
            const double shift = (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * step; // 0, -1, +1, -2 ... steps
            const ElevationPoint c =
                upright ? ElevationPoint{first.x, first.y + shift} : ElevationPoint{first.x + shift, first.y};
            const bool inside = upright ? c.y - h / 2 >= m.y0 && c.y + h / 2 <= m.y1
                                        : c.x - w / 2 >= m.x0 && c.x + w / 2 <= m.x1;
            if ((k == 0 || inside) && clear(c)) {
                at = c;
                break;
            }
        }
        boxes.push_back({at.x - w / 2, at.x + w / 2, at.y - h / 2, at.y + h / 2});
        return at;
    }
};

// A rough opening: the clear space between the jack studs under one header, from the sill below
// it (a window) or the floor (a door, whose bottom plate is cut out).
struct RoughOpening {
    double x0, x1, y0, y1;
    bool hasSill;
};

std::vector<RoughOpening> roughOpeningsOf(const std::vector<Member>& members) {
    std::vector<RoughOpening> openings;
    for (const Member& h : members) {
        if (h.kind != ElevationKind::headers) continue;
        const double mid = (h.x0 + h.x1) / 2;
        double left = -1e300, right = 1e300, bottom = 0; // the drawing's floor line
        bool hasSill = false;
        for (const Member& j : members)
            if (j.kind == ElevationKind::jack_studs && j.x0 >= h.x0 - EPS_IN && j.x1 <= h.x1 + EPS_IN &&
                j.y1 <= h.y0 + EPS_IN) {
                if (j.x1 <= mid) left = std::max(left, j.x1);
                if (j.x0 >= mid) right = std::min(right, j.x0);
            }
        if (left < -1e299 || right > 1e299) continue;
        for (const Member& s : members)
            if (s.kind == ElevationKind::sills && s.x0 < right && s.x1 > left && s.y1 <= h.y0 + EPS_IN) {
                bottom = hasSill ? std::max(bottom, s.y1) : s.y1;
                hasSill = true;
            }
        openings.push_back({left, right, bottom, h.y0, hasSill});
    }
    return openings;
}

void addMarksTable(ElevationDrawing& drawing, const std::vector<const CutPiece*>& used, const CutList& list) {
    std::map<const CutPiece*, int> counts;
    for (const CutPiece* c : used) counts[c] += c->layer == Layer::headers ? 2 : 1;
    for (const CutPiece& c : list.pieces)
        if (auto it = counts.find(&c); it != counts.end())
            drawing.marks.push_back({c.mark, c.size, inchText(c.lengthIn), c.cut, it->second});
}

// The pieces a view draws, in placement order: the wall's framing; for a gable its studs and, for
// what frames them, the double top plate of the wall below and the rafters over the gable end
// (those nearest the gable's wall line).
std::vector<const ShedPiece*> piecesOf(const std::vector<ShedPiece>& pieces, ElevationView view) {
    const std::string wall = std::string(view.wall) + " wall", gable = std::string(view.wall) + " gable";
    const bool south = view.wall == "south";
    const auto drawn = [](const ShedPiece& p) { return kindOf(p.layer) && p.shape != PieceShape::prism; };
    // How far a rafter lies inside the gable's wall line, in feet along y.
    const auto inside = [&](const ShedPiece& p) {
        return south ? std::min(p.lo[1], p.hi[1]) : -std::max(p.lo[1], p.hi[1]);
    };
    double plateTop = -1e300, endRafter = 1e300;
    for (const ShedPiece& p : pieces) {
        if (p.where == wall && p.layer == Layer::plates) plateTop = std::max(plateTop, p.hi[2]);
        if (p.layer == Layer::rafters && p.shape == PieceShape::slopedX)
            endRafter = std::min(endRafter, inside(p));
    }
    std::vector<const ShedPiece*> chosen;
    for (const ShedPiece& p : pieces) {
        if (!drawn(p)) continue;
        const bool topPlate =
            p.where == wall && p.layer == Layer::plates && p.lo[2] >= plateTop - 2 * STUD_FT - EPS_FT;
        const bool gableRafter =
            p.layer == Layer::rafters && p.shape == PieceShape::slopedX && inside(p) <= endRafter + EPS_FT;
        if (view.gable ? p.where == gable || topPlate || gableRafter : p.where == wall) chosen.push_back(&p);
    }
    return chosen;
}

} // namespace

// The piece listed alone describes its stock, length and cut exactly as its group in the whole
// list does.
const CutPiece* cutPieceOf(const ShedPiece& piece, const CutList& list) {
    if (std::find(CUT_LAYERS.begin(), CUT_LAYERS.end(), piece.layer) == CUT_LAYERS.end()) return nullptr;
    const CutList alone = cutListOf({piece});
    if (alone.pieces.empty()) return nullptr;
    const CutPiece& own = alone.pieces.front();
    for (const CutPiece& c : list.pieces)
        if (c.layer == own.layer && c.size == own.size && c.lengthIn == own.lengthIn &&
            c.widthIn == own.widthIn && c.cut == own.cut)
            return &c;
    return nullptr;
}

std::optional<ElevationView> elevationViewNamed(std::string_view name) {
    constexpr std::string_view GABLE = "-gable";
    const bool gable = name.size() > GABLE.size() && name.substr(name.size() - GABLE.size()) == GABLE;
    if (gable) name.remove_suffix(GABLE.size());
    for (std::string_view wall : WALL_NAMES) {
        std::string word(wallDisplayWord(wall));
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == wall || name == word) return ElevationView{wall, gable};
    }
    return std::nullopt;
}

std::vector<ElevationView> elevationViewsOf(const ShedConfig& config) {
    std::vector<ElevationView> views;
    for (std::string_view wall : WALL_NAMES) views.push_back({wall, false});
    if (hasGables(config)) views.push_back({"south", true}), views.push_back({"north", true});
    return views;
}

ElevationDrawing framingElevation(const ShedConfig& config, ElevationView view) {
    const std::vector<ShedPiece> pieces = generateShedPieces(config);
    return framingElevation(config, pieces, cutListOf(pieces), view);
}

std::vector<ElevationDrawing> framingElevations(const ShedConfig& config) {
    const std::vector<ShedPiece> pieces = generateShedPieces(config);
    const CutList list = cutListOf(pieces);
    std::vector<ElevationDrawing> drawings;
    for (const ElevationView& view : elevationViewsOf(config))
        drawings.push_back(framingElevation(config, pieces, list, view));
    return drawings;
}

ElevationDrawing framingElevation(const ShedConfig& config, const std::vector<ShedPiece>& pieces,
                                  const CutList& list, ElevationView view) {
    const std::string where = std::string(view.wall) + (view.gable ? " gable" : " wall");
    const std::string word(wallDisplayWord(view.wall));
    ElevationDrawing drawing;
    drawing.title = word + (view.gable ? " gable framing" : " wall framing");

    // A sliding door's track hangs on the wall's outside face over its opening; the engine frames
    // the shed once more for it only where such a door is asked for.
    std::vector<ShedPiece> withTrack = pieces;
    const Json& doors = listAt(config, "DOORS");
    const bool slidingDoor = std::any_of(doors.begin(), doors.end(), [&](const Json& entry) {
        const DoorSpec door = readDoor(entry);
        return door.isSliding() && door.wall == view.wall;
    });
    if (!view.gable && slidingDoor)
        for (const ShedPiece& track : generatePiecesOf(config, TRACK_LAYER)) withTrack.push_back(track);
    const std::vector<const ShedPiece*> chosen = piecesOf(withTrack, view);
    double base = 1e300;
    for (const ShedPiece* p : chosen)
        base = std::min({base, p->lo[2], p->shape == PieceShape::box ? p->lo[2] : p->hi[2]});
    const bool alongX = runsAlongWidth(view.wall);
    const Sight sight{alongX ? 0 : 1, view.wall == "north" || view.wall == "west",
                      wallLengthIn(config, view.wall), chosen.empty() ? 0 : base};
    const double length = sight.length;
    std::string seen = where + " seen from outside, " + inchText(length) +
                       " long; inches, stud layout from the outside corner at the " +
                       (sight.mirrored ? "right" : "left");
    seen[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(seen[0])));
    drawing.subtitle = seen;
    if (chosen.empty()) return drawing;

    std::vector<Member> members;
    std::vector<const CutPiece*> used;
    double top = 0, left = 0;
    for (const ShedPiece* p : chosen) {
        members.push_back(memberOf(*p, *kindOf(p->layer), sight));
        top = std::max(top, members.back().y1);
        left = std::min(left, members.back().x0);
    }
    const double th = std::max(length, top) / TEXTS_PER_SIDE;
    drawing.textHeight = th;
    MarkPlacer placer{th * MARK_TEXT_SCALE, {}};
    int stacked = 0;
    for (const Member& m : members) {
        const CutPiece* cut = cutPieceOf(*m.piece, list);
        if (cut) used.push_back(cut);
        const std::string mark = cut ? cut->mark : std::string();
        // Plates lie one on another (the double top plate): their marks start at steps along the
        // wall so that no two stand on top of each other.
        const double along = m.kind == ElevationKind::plates ? 0.3 + 0.2 * (stacked++ % 3) : 0.5;
        drawing.outlines.push_back({m.kind, m.corners, mark, placer.place(m, mark, along)});
    }
    addMarksTable(drawing, used, list);
    // A sliding door's track rail is named with its length just over it (its stops are short).
    for (const Member& m : members)
        if (m.kind == ElevationKind::door_track && m.x1 - m.x0 >= TRACK_STOP_MAX_IN)
            drawing.notes.push_back({ElevationKind::door_track,
                                     {(m.x0 + m.x1) / 2, m.y1 + 0.6 * th},
                                     "Sliding door track " + inchText(m.x1 - m.x0),
                                     MARK_TEXT_SCALE * th,
                                     ElevationAnchor::centre,
                                     true});

    // Rough openings: outlined, labelled under their header, with their height (and a window's
    // sill height) inside them.
    std::vector<RoughOpening> openings = roughOpeningsOf(members);
    const double start = sight.x(0);
    std::sort(openings.begin(), openings.end(), [&](const RoughOpening& a, const RoughOpening& b) {
        return std::abs(a.x0 - start) < std::abs(b.x0 - start);
    });
    for (const RoughOpening& o : openings) {
        const double w = o.x1 - o.x0, h = o.y1 - o.y0;
        drawing.outlines.push_back({ElevationKind::rough_openings,
                                    {{o.x0, o.y0}, {o.x1, o.y0}, {o.x1, o.y1}, {o.x0, o.y1}},
                                    "",
                                    {}});
        // The label sits on a patch under the header, as large as the opening's width allows.
        const std::string label = "RO " + inchesText(w) + " x " + inchesText(h);
        const double labelHeight = std::clamp(0.85 * w / textWidthOf(label, 1), MARK_TEXT_SCALE * th, th);
        drawing.notes.push_back({ElevationKind::rough_openings,
                                 {(o.x0 + o.x1) / 2, o.y1 - 2.2 * th},
                                 label,
                                 labelHeight,
                                 ElevationAnchor::centre,
                                 true});
        ElevationDimension height{false, false, o.x0 + std::min(2.5 * th, w / 4), {}, {}, o.x0};
        if (o.hasSill) height.stops.push_back(0), height.texts.push_back(inchText(o.y0));
        height.stops.push_back(o.y0), height.stops.push_back(o.y1), height.texts.push_back(inchText(h));
        drawing.dimensions.push_back(std::move(height));
    }

    // Above the wall: the openings' positions and widths as one chain from the wall's start.
    if (!openings.empty()) {
        ElevationDimension chain{true, false, top + 2.6 * th, {start}, {}, top};
        for (const RoughOpening& o : openings) {
            const double nearEdge = sight.mirrored ? o.x1 : o.x0, farEdge = sight.mirrored ? o.x0 : o.x1;
            chain.texts.push_back(inchText(std::abs(nearEdge - chain.stops.back())));
            chain.stops.push_back(nearEdge);
            chain.texts.push_back(inchText(o.x1 - o.x0));
            chain.stops.push_back(farEdge);
        }
        drawing.dimensions.push_back(std::move(chain));
    }

    // Below the wall: the stud layout as running dimensions from the wall's start to each stud's
    // near edge, the edge a framer marks on the plate; under it the wall's overall length.
    const ElevationKind studKind = view.gable ? ElevationKind::gable_studs : ElevationKind::studs;
    std::vector<double> studEdges;
    for (const Member& m : members)
        if (m.kind == studKind) studEdges.push_back(std::abs((sight.mirrored ? m.x1 : m.x0) - start));
    // A stud carried on above the plates (a single-slope roof's end wall) shares its position.
    std::sort(studEdges.begin(), studEdges.end());
    studEdges.erase(
        std::unique(studEdges.begin(), studEdges.end(), [](double a, double b) { return b - a < EPS_IN; }),
        studEdges.end());
    if (!studEdges.empty()) {
        ElevationDimension layout{true, true, -2.6 * th, {start}, {}, 0};
        for (double d : studEdges) {
            layout.stops.push_back(sight.mirrored ? start - d : start + d);
            layout.texts.push_back(inchesText(d));
        }
        drawing.dimensions.push_back(std::move(layout));
    }
    drawing.dimensions.push_back(
        {true, false, -7 * th, {start, sight.x(length / INCHES_PER_FOOT)}, {inchText(length)}, 0});
    drawing.dimensions.push_back({false, false, left - 3 * th, {0, top}, {inchText(top)}, left});
    return drawing;
}

} // namespace tc
