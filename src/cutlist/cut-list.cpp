#include "cut-list.h"
#include "units.h"

#include "price-catalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace tc {

namespace {

constexpr double SIZE_TOL = 1e-2;  // in: float geometry against the catalog's actual sizes
constexpr double SLOPE_TOL = 1e-3; // in of rise below which an end is square

std::string_view markPrefix(Layer layer) {
    switch (layer) {
    case Layer::skids:
        return "SK";
    case Layer::rim_joists:
        return "RJ";
    case Layer::floor_joists:
        return "FJ";
    case Layer::beam:
        return "BM";
    case Layer::blocking:
        return "BK";
    case Layer::plates:
        return "P";
    case Layer::studs:
        return "S";
    case Layer::king_studs:
        return "K";
    case Layer::jack_studs:
        return "J";
    case Layer::headers:
        return "H";
    case Layer::cripples:
        return "C";
    case Layer::sills:
        return "SL";
    case Layer::gable_studs:
        return "GS";
    case Layer::rafters:
        return "R";
    case Layer::ridge:
        return "RB";
    case Layer::gussets:
        return "G";
    case Layer::rafter_ties:
        return "T";
    case Layer::collar_ties:
        return "CT";
    default:
        return "X";
    }
}

bool isVertical(Layer layer) {
    return layer == Layer::studs || layer == Layer::king_studs || layer == Layer::jack_studs ||
           layer == Layer::cripples || layer == Layer::gable_studs;
}

bool runsAlongWall(Layer layer) {
    return layer == Layer::plates || layer == Layer::headers || layer == Layer::sills;
}

double degreesOf(double rise, double run) {
    return std::atan2(std::abs(rise), std::abs(run)) * 180 / std::numbers::pi;
}

// "plumb cuts 33.7°". Written by hand: a formatted print per mark was a tenth of the cut list's
// time on designs with many distinct sloped pieces.
std::string angleText(const char* what, double degrees) {
    const long tenths = static_cast<long>(degrees * 10 + 0.5);
    return std::string(what) + ' ' + std::to_string(tenths / 10) + '.' + char('0' + tenths % 10) + "°";
}

enum class EndCut { square, plumb, topBevel, topBottomBevel, triangle };

// What one piece is on the saw: its stock, length, end cuts and how many plies it stands for. All
// numbers, so grouping thousands of pieces formats no text; the text is written once per mark.
struct Cut {
    std::string_view size;               // the catalog key, empty for a section the catalog does not sell
    int sizeId = -1;                     // the key's place in the catalog (sheets after lumber), for grouping
    double thicknessIn = 0, widthIn = 0; // the actual section, for sizes the catalog lacks
    double lengthIn = 0;
    double heightIn = 0; // sheet parts: the triangle's height
    EndCut end = EndCut::square;
    double angle = 0, angle2 = 0; // degrees: the plumb or top bevel, and a bottom bevel
    int plies = 1;
    bool sheet = false;
};

// The catalog's nominal size for an actual cross-section, else the section kept for its text.
void sizeFrom(Cut& cut, double a, double b) {
    if (a > b) std::swap(a, b);
    cut.thicknessIn = a;
    cut.widthIn = b;
    cut.size = {};
    cut.sizeId = -1;
    for (std::size_t i = 0; i < PRICE_CATALOG.lumber.size(); ++i) {
        const StockEntry& entry = PRICE_CATALOG.lumber[i];
        if (std::abs(entry.thickness - a) < SIZE_TOL && std::abs(entry.width - b) < SIZE_TOL) {
            cut.size = entry.key;
            cut.sizeId = static_cast<int>(i);
            return;
        }
    }
}

// Plywood parts come from the catalog sheet of their thickness; the one plywood sold is cut for
// any other thickness (thin gussets from 3/4 stock), so they are never left unbought.
void sheetFor(Cut& cut, double thicknessIn) {
    const std::string_view key =
        std::abs(thicknessIn - 0.4375) < SIZE_TOL ? "OSB 7/16 4x8" : "plywood 3/4 4x8";
    for (std::size_t i = 0; i < PRICE_CATALOG.sheets.size(); ++i)
        if (PRICE_CATALOG.sheets[i].key == key) {
            cut.size = PRICE_CATALOG.sheets[i].key;
            cut.sizeId = static_cast<int>(PRICE_CATALOG.lumber.size() + i);
        }
}

Cut cutOf(const ShedPiece& p) {
    Cut cut;
    const double dx = std::abs(p.hi[0] - p.lo[0]) * INCHES_PER_FOOT,
                 dy = std::abs(p.hi[1] - p.lo[1]) * INCHES_PER_FOOT;
    if (p.shape == PieceShape::prism) {
        // lo = (xA, xB, xC, y0), hi = (zA, zB, zC, y1): the base A-B and the apex C.
        cut.sheet = true;
        cut.lengthIn = std::abs(p.lo[1] - p.lo[0]) * INCHES_PER_FOOT;
        cut.heightIn = (p.hi[2] - std::min(p.hi[0], p.hi[1])) * INCHES_PER_FOOT;
        sheetFor(cut, std::abs(p.hi[3] - p.lo[3]) * INCHES_PER_FOOT);
        cut.end = EndCut::triangle;
        return cut;
    }
    const bool sloped = p.shape != PieceShape::box;
    const double b0 = p.lo[2], b1 = sloped ? p.hi[2] : p.lo[2];
    const double t0 = sloped ? p.lo[3] : p.hi[2], t1 = sloped ? p.hi[3] : p.hi[2];
    const double slopeRun = p.shape == PieceShape::slopedY ? dy : dx;
    const double tallest = (std::max(t0, t1) - std::min(b0, b1)) * INCHES_PER_FOOT;

    if (isVertical(p.layer)) {
        cut.lengthIn = tallest;
        const double topRise = std::abs(t1 - t0) * INCHES_PER_FOOT,
                     bottomRise = std::abs(b1 - b0) * INCHES_PER_FOOT;
        if (topRise > SLOPE_TOL) {
            cut.end = EndCut::topBevel;
            cut.angle = degreesOf(topRise, slopeRun);
        }
        if (bottomRise > SLOPE_TOL) {
            cut.end = EndCut::topBottomBevel;
            cut.angle2 = degreesOf(bottomRise, slopeRun);
        }
        sizeFrom(cut, dx, dy);
        return cut;
    }

    // Lying pieces run along their wall, or else along their longer horizontal side.
    bool alongX = dx >= dy;
    if (runsAlongWall(p.layer))
        alongX =
            p.where.find("west") == std::string_view::npos && p.where.find("east") == std::string_view::npos;
    const double run = alongX ? dx : dy, across = alongX ? dy : dx;
    const bool slopesAlong = sloped && (p.shape == PieceShape::slopedX) == alongX;
    if (slopesAlong && std::abs(b1 - b0) * INCHES_PER_FOOT > SLOPE_TOL) {
        const double rise = (b1 - b0) * INCHES_PER_FOOT;
        cut.lengthIn = std::hypot(run, rise);
        cut.end = EndCut::plumb;
        cut.angle = degreesOf(rise, run);
    } else {
        cut.lengthIn = run;
    }
    // A sloped piece is as deep as it stands plumb; the catalog sizes rafters that way too.
    sizeFrom(cut, across, sloped ? (t0 - b0) * INCHES_PER_FOOT : tallest);
    if (p.layer == Layer::headers) {
        // A solid header as deep as the wall is built from plies of 1 1/2 in stock of its depth.
        cut.plies = std::max(1, static_cast<int>(std::floor(across / 1.5 + 1e-6)));
        sizeFrom(cut, 1.5, tallest);
    }
    return cut;
}

std::string sizeText(const Cut& c) {
    if (!c.size.empty()) return std::string(c.size);
    return inchesText(c.thicknessIn) + " x " + inchesText(c.widthIn) + " in";
}

std::string cutText(const Cut& c) {
    switch (c.end) {
    case EndCut::square:
        return "square";
    case EndCut::plumb:
        return angleText("plumb cuts", c.angle);
    case EndCut::topBevel:
        return angleText("top bevel", c.angle);
    case EndCut::topBottomBevel:
        return angleText("top bevel", c.angle) + ", " + angleText("bottom bevel", c.angle2);
    case EndCut::triangle:
        return "triangle, " + inchesText(c.heightIn) + " high";
    }
    return "square";
}

// Rounded in line, by truncation of the value plus a half (every length and angle here is at
// least 0): a library call per value cost more than the rest of a piece's grouping.
long sixteenthsOf(double inches) {
    return static_cast<long>(inches * 16 + 0.5);
}

long tenthsOf(double degrees) {
    return static_cast<long>(degrees * 10 + 0.5);
}

} // namespace

double toSixteenths(double inches) {
    return std::round(inches * 16) / 16;
}

std::string inchesText(double inches) {
    long sixteenths = std::lround(inches * 16);
    long whole = sixteenths / 16, rest = sixteenths % 16, den = 16;
    while (rest != 0 && rest % 2 == 0) rest /= 2, den /= 2;
    std::string text = std::to_string(whole);
    if (rest != 0) text += " " + std::to_string(rest) + "/" + std::to_string(den);
    return text;
}

std::vector<SizeGroup> piecesBySize(const CutList& list) {
    std::vector<std::string_view> order;
    for (const StockEntry& entry : PRICE_CATALOG.lumber) order.push_back(entry.key);
    for (const SheetEntry& entry : PRICE_CATALOG.sheets) order.push_back(entry.key);
    for (const CutPiece& piece : list.pieces)
        if (std::find(order.begin(), order.end(), piece.size) == order.end()) order.push_back(piece.size);
    std::vector<SizeGroup> groups;
    for (std::string_view size : order) {
        SizeGroup group{size, {}, 0};
        for (const CutPiece& piece : list.pieces)
            if (piece.size == size) {
                group.pieces.push_back(&piece);
                group.count += piece.count;
            }
        if (!group.pieces.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

CutList cutListOf(const std::vector<ShedPiece>& pieces) {
    // Pieces are identical when they agree on everything the saw and the text see, at 1/16 in and
    // a tenth of a degree.
    using Key = std::tuple<int, int, long, long, long, long, int, long, long>;
    struct Group {
        CutPiece piece;
        std::size_t firstSeen;
    };
    std::map<Key, Group> groups;
    auto last = groups.end();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ShedPiece& p = pieces[i];
        Cut c = cutOf(p);
        c.lengthIn = static_cast<double>(sixteenthsOf(c.lengthIn)) / 16;
        c.heightIn = static_cast<double>(sixteenthsOf(c.heightIn)) / 16;
        Key key{static_cast<int>(p.layer),   c.sizeId,
                sixteenthsOf(c.thicknessIn), sixteenthsOf(c.widthIn),
                sixteenthsOf(c.lengthIn),    sixteenthsOf(c.heightIn),
                static_cast<int>(c.end),     tenthsOf(c.angle),
                tenthsOf(c.angle2)};
        // Runs of identical pieces (a wall's studs) are common: the last group is tried first.
        auto it = last != groups.end() && last->first == key ? last : groups.find(key);
        if (it == groups.end())
            it = groups
                     .emplace(key, Group{CutPiece{"",
                                                  p.layer,
                                                  sizeText(c),
                                                  c.lengthIn,
                                                  c.heightIn,
                                                  cutText(c),
                                                  {},
                                                  0,
                                                  c.sheet,
                                                  !c.size.empty()},
                                         i})
                     .first;
        last = it;
        CutPiece& g = it->second.piece;
        g.count += c.plies;
        if (g.where.empty() || g.where.back() != p.where)
            if (std::find(g.where.begin(), g.where.end(), p.where) == g.where.end())
                g.where.emplace_back(p.where);
    }
    // Ordered by pointer, so the sort moves no strings; each group is moved once, into the list.
    std::vector<Group*> ordered;
    ordered.reserve(groups.size());
    for (auto& [key, group] : groups) ordered.push_back(&group);
    std::sort(ordered.begin(), ordered.end(), [](const Group* a, const Group* b) {
        if (a->piece.layer != b->piece.layer) return a->piece.layer < b->piece.layer;
        if (a->piece.count != b->piece.count) return a->piece.count > b->piece.count;
        if (a->piece.lengthIn != b->piece.lengthIn) return a->piece.lengthIn > b->piece.lengthIn;
        return a->firstSeen < b->firstSeen;
    });
    CutList list;
    list.pieces.reserve(ordered.size());
    int rank = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        CutPiece& piece = ordered[i]->piece;
        rank = i > 0 && ordered[i - 1]->piece.layer == piece.layer ? rank + 1 : 1;
        piece.mark = std::string(markPrefix(piece.layer)) + std::to_string(rank);
        list.pieces.push_back(std::move(piece));
    }
    return list;
}

} // namespace tc
