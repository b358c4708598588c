#include "sheet-layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace tc {

namespace {

// Lengths closer than this are the same length: positions come from feet divided into inches.
constexpr double EPS = 1e-6;
// A sheet shorter than this along its row is not worth its seam.
constexpr double MIN_SHEET_IN = 12;
// Offcuts narrower than this are sawdust, not stock.
constexpr double MIN_OFFCUT_IN = 1;

// Where a sheet starting at `start` ends: on the last support within `reach` that leaves it at
// least a foot long (the member a sheet starts on is no place for its end), else at full reach,
// and never past the surface's end.
double sheetEnd(const SheetSurface& s, double start, double reach) {
    if (start + reach >= s.lengthIn - EPS) return s.lengthIn;
    const auto beyond = std::upper_bound(s.supportsIn.begin(), s.supportsIn.end(), start + reach + EPS);
    if (beyond != s.supportsIn.begin() && *std::prev(beyond) >= start + MIN_SHEET_IN - EPS)
        return *std::prev(beyond);
    return start + reach;
}

// The ends of one row's sheets along u, the first after `firstReach`.
std::vector<double> rowEnds(const SheetSurface& s, double firstReach, double reach) {
    std::vector<double> ends;
    for (double start = 0; start < s.lengthIn - EPS;) {
        start = sheetEnd(s, start, ends.empty() ? firstReach : reach);
        ends.push_back(start);
    }
    return ends;
}

// The part of `cell` inside the convex `outline` (all of it without one), as the rectangle around
// it: the outline clipped to the cell's four sides in turn.
std::optional<SheetRect> withinOutline(const SheetRect& cell, const std::vector<SheetPoint>& outline) {
    if (outline.empty()) return cell;
    std::vector<SheetPoint> polygon = outline;
    // Each side keeps the points with inside(p) >= 0; a crossing edge gives its crossing point.
    const auto clip = [&](auto inside) {
        std::vector<SheetPoint> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const SheetPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const double da = inside(a), db = inside(b);
            if (da >= 0) kept.push_back(a);
            if ((da < 0) != (db < 0)) {
                const double t = da / (da - db);
                kept.push_back({a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)});
            }
        }
        polygon = std::move(kept);
    };
    clip([&](SheetPoint p) { return p.u - cell.u0; });
    clip([&](SheetPoint p) { return cell.u1 - p.u; });
    clip([&](SheetPoint p) { return p.v - cell.v0; });
    clip([&](SheetPoint p) { return cell.v1 - p.v; });
    if (polygon.empty()) return std::nullopt;
    SheetRect box{polygon[0].u, polygon[0].v, polygon[0].u, polygon[0].v};
    for (const SheetPoint& p : polygon) {
        box.u0 = std::min(box.u0, p.u);
        box.u1 = std::max(box.u1, p.u);
        box.v0 = std::min(box.v0, p.v);
        box.v1 = std::max(box.v1, p.v);
    }
    if (box.width() < EPS || box.height() < EPS) return std::nullopt;
    return box;
}

// `piece` less the openings that cut it along a whole side; nothing when one covers it.
std::optional<SheetRect> trimmed(SheetRect piece, const std::vector<SheetRect>& openings) {
    for (const SheetRect& o : openings) {
        const bool acrossU = o.u0 <= piece.u0 + EPS && o.u1 >= piece.u1 - EPS;
        const bool acrossV = o.v0 <= piece.v0 + EPS && o.v1 >= piece.v1 - EPS;
        const bool overlaps =
            o.u0 < piece.u1 - EPS && o.u1 > piece.u0 + EPS && o.v0 < piece.v1 - EPS && o.v1 > piece.v0 + EPS;
        if (!overlaps) continue;
        if (acrossU && acrossV) return std::nullopt;
        // The side left is the piece beyond the opening; with some left on both sides the piece
        // stays whole and the hole is cut from its middle.
        if (acrossU && o.v0 <= piece.v0 + EPS)
            piece.v0 = o.v1;
        else if (acrossU && o.v1 >= piece.v1 - EPS)
            piece.v1 = o.v0;
        else if (acrossV && o.u0 <= piece.u0 + EPS)
            piece.u0 = o.u1;
        else if (acrossV && o.u1 >= piece.u1 - EPS)
            piece.u1 = o.u0;
    }
    return piece;
}

// A free rectangle of a bought sheet, in the sheet's frame.
struct Offcut {
    std::size_t sheet;
    SheetRect rect;
};

// Cuts a piece `along` x `across` from the corner of `from` and keeps the larger of the two ways
// to split what is left, so the biggest offcut stays as big as it can.
void cutFrom(std::vector<Offcut>& offcuts, const Offcut& from, double along, double across) {
    const SheetRect& r = from.rect;
    const double x = r.u0 + along, y = r.v0 + across;
    // Either a full-height strip beside the piece and the rest above it, or a full-width strip
    // above it and the rest beside it.
    const SheetRect besideTall{x, r.v0, r.u1, r.v1}, aboveShort{r.u0, y, x, r.v1};
    const SheetRect besideShort{x, r.v0, r.u1, y}, aboveWide{r.u0, y, r.u1, r.v1};
    const auto area = [](const SheetRect& a) { return a.width() * a.height(); };
    const bool tall =
        std::max(area(besideTall), area(aboveShort)) >= std::max(area(besideShort), area(aboveWide));
    const SheetRect rests[] = {tall ? besideTall : besideShort, tall ? aboveShort : aboveWide};
    for (const SheetRect& rest : rests)
        if (rest.width() >= MIN_OFFCUT_IN && rest.height() >= MIN_OFFCUT_IN)
            offcuts.push_back({from.sheet, rest});
}

// Cuts every piece from sheets, largest first: the smallest offcut that holds it, else a new sheet.
int cutPieces(std::vector<SheetPiece>& pieces, bool sheetAlongU) {
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto area = [&](std::size_t i) {
        return pieces[i].onSurface.width() * pieces[i].onSurface.height();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return area(a) > area(b) + EPS; });
    std::vector<Offcut> offcuts;
    int sheets = 0;
    for (std::size_t i : order) {
        SheetPiece& piece = pieces[i];
        const double along = sheetAlongU ? piece.onSurface.width() : piece.onSurface.height();
        const double across = sheetAlongU ? piece.onSurface.height() : piece.onSurface.width();
        std::size_t best = offcuts.size();
        bool turned = false;
        for (std::size_t k = 0; k < offcuts.size(); ++k) {
            const SheetRect& r = offcuts[k].rect;
            const bool straight = along <= r.width() + EPS && across <= r.height() + EPS;
            const bool turnedFits = across <= r.width() + EPS && along <= r.height() + EPS;
            if ((straight || turnedFits) &&
                (best == offcuts.size() ||
                 r.width() * r.height() < offcuts[best].rect.width() * offcuts[best].rect.height())) {
                best = k;
                turned = !straight;
            }
        }
        Offcut from{std::size_t(sheets), {0, 0, SHEET_LENGTH_IN, SHEET_WIDTH_IN}};
        piece.fromOffcut = best < offcuts.size();
        if (piece.fromOffcut) {
            from = offcuts[best];
            offcuts.erase(offcuts.begin() + std::ptrdiff_t(best));
        } else {
            ++sheets;
        }
        const double u = turned ? across : along, v = turned ? along : across;
        piece.sheet = from.sheet;
        piece.onSheet = {from.rect.u0, from.rect.v0, from.rect.u0 + u, from.rect.v0 + v};
        cutFrom(offcuts, from, u, v);
    }
    return sheets;
}

// The layout from u = 0.
SheetLayout layOutFromStart(const SheetSurface& surface) {
    SheetLayout layout{surface, {}, {}, 0};
    if (!(surface.lengthIn > EPS && surface.heightIn > EPS &&
          std::isfinite(surface.lengthIn * surface.heightIn)))
        return layout;
    const double reach = surface.sheetAlongU ? SHEET_LENGTH_IN : SHEET_WIDTH_IN;
    const double rowHeight = surface.sheetAlongU ? SHEET_WIDTH_IN : SHEET_LENGTH_IN;
    std::vector<double> seams;
    int row = 0;
    for (double v0 = 0; v0 < surface.heightIn - EPS; v0 += rowHeight, ++row) {
        const double v1 = std::min(v0 + rowHeight, surface.heightIn);
        const double firstReach = surface.staggered && row % 2 == 1 ? reach / 2 : reach;
        double u0 = 0;
        for (double u1 : rowEnds(surface, firstReach, reach)) {
            if (u1 < surface.lengthIn - EPS) seams.push_back(u1);
            if (const auto inside = withinOutline({u0, v0, u1, v1}, surface.outline))
                if (const auto piece = trimmed(*inside, surface.openings))
                    layout.pieces.push_back({*piece, 0, {}, false});
            u0 = u1;
        }
    }
    std::sort(seams.begin(), seams.end());
    seams.erase(std::unique(seams.begin(), seams.end(), [](double a, double b) { return b - a < EPS; }),
                seams.end());
    layout.seamsIn = std::move(seams);
    layout.sheets = cutPieces(layout.pieces, surface.sheetAlongU);
    return layout;
}

// The surface seen from its other end: u runs from its far end back.
SheetSurface mirrored(SheetSurface s) {
    const double length = s.lengthIn;
    for (double& u : s.supportsIn) u = length - u;
    std::reverse(s.supportsIn.begin(), s.supportsIn.end());
    for (SheetRect& o : s.openings) o = {length - o.u1, o.v0, length - o.u0, o.v1};
    for (SheetPoint& p : s.outline) p.u = length - p.u;
    return s;
}

} // namespace

SheetLayout layOutSheets(const SheetSurface& surface) {
    SheetLayout fromStart = layOutFromStart(surface);
    if (fromStart.pieces.empty()) return fromStart;
    SheetLayout fromEnd = layOutFromStart(mirrored(surface));
    if (fromEnd.sheets >= fromStart.sheets) return fromStart;
    const double length = surface.lengthIn;
    fromEnd.surface = surface;
    for (double& seam : fromEnd.seamsIn) seam = length - seam;
    std::reverse(fromEnd.seamsIn.begin(), fromEnd.seamsIn.end());
    for (SheetPiece& piece : fromEnd.pieces)
        piece.onSurface = {length - piece.onSurface.u1, piece.onSurface.v0, length - piece.onSurface.u0,
                           piece.onSurface.v1};
    std::stable_sort(fromEnd.pieces.begin(), fromEnd.pieces.end(),
                     [](const SheetPiece& a, const SheetPiece& b) {
                         return a.onSurface.v0 < b.onSurface.v0 - EPS ||
                                (a.onSurface.v0 < b.onSurface.v0 + EPS && a.onSurface.u0 < b.onSurface.u0);
                     });
    return fromEnd;
}

bool isWholeSheet(const SheetPiece& piece) {
    return !piece.fromOffcut && std::abs(piece.onSheet.width() - SHEET_LENGTH_IN) < 1e-6 &&
           std::abs(piece.onSheet.height() - SHEET_WIDTH_IN) < 1e-6;
}

std::vector<SheetRect> visibleOpenings(const SheetSurface& surface) {
    std::vector<SheetRect> visible;
    for (const SheetRect& o : surface.openings) {
        const SheetRect cut{std::max(o.u0, 0.0), std::max(o.v0, 0.0), std::min(o.u1, surface.lengthIn),
                            std::min(o.v1, surface.heightIn)};
        if (cut.width() > 0 && cut.height() > 0) visible.push_back(cut);
    }
    return visible;
}

} // namespace tc
