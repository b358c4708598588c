/*
 * Reads the plan's printed figures back from generated geometry instead of computing them from the
 * design a second time. readPlanFraming generates the pieces once and builds one cut list from
 * them. Counts, sizes, lengths and marks come from the cut list, while positions such as joist
 * spacing, studs per wall and rafter slope come from the pieces, whose coordinates are in feet.
 * The foundation is generated separately as a layer of its own. Layers without pieces leave their
 * figures at the defaults.
 */
#include "plan-framing.h"

#include "cut-list.h"
#include "json-text.h"
#include "shed-pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace tc {

namespace {

constexpr double FT = 12;
// A header in a wall stands 1 1/2 in past each side of its opening; a gable header spans it.
constexpr double WALL_HEADER_BEARING_IN = 3;

// A substring search over every place the piece is used, so one matching place is enough.
bool mentions(const CutPiece& piece, std::string_view what) {
    return std::any_of(piece.where.begin(), piece.where.end(),
                       [&](const std::string& where) { return where.find(what) != std::string::npos; });
}

// The pieces of `layer` the cut list holds (those `keep` accepts), the first of them typical.
PieceFigures figuresOf(const CutList& list, Layer layer,
                       const std::function<bool(const CutPiece&)>& keep = nullptr) {
    // A layer with marks of 10 and 4 pieces gives count 14 and typicalCount 10, with size, length,
    // cut and mark from the first. The zero count tells that no mark has been taken yet. An empty
    // `keep` accepts every piece of the layer.
    PieceFigures figures;
    for (const CutPiece& piece : list.pieces) {
        if (piece.layer != layer || (keep && !keep(piece))) continue;
        if (figures.count == 0) {
            figures.size = piece.size;
            figures.length = inchesText(piece.lengthIn);
            figures.cut = piece.cut;
            figures.mark = piece.mark;
            figures.typicalCount = piece.count;
        }
        figures.count += piece.count;
    }
    return figures;
}

std::string rimLengthsOf(const CutList& list) {
    std::string text;
    for (const CutPiece& piece : list.pieces) {
        if (piece.layer != Layer::rim_joists) continue;
        if (!text.empty()) text.append(" and ");
        text.append(std::to_string(piece.count) + "x " + inchesText(piece.lengthIn) + "\"");
    }
    return text;
}

// The place must equal a wall's name exactly; studs placed elsewhere are not counted. The order of
// the names fixes the order of the result.
std::array<int, 4> wallStudsOf(const std::vector<ShedPiece>& pieces) {
    constexpr std::array<std::string_view, 4> walls = {"south wall", "north wall", "west wall", "east wall"};
    std::array<int, 4> counts{};
    for (const ShedPiece& piece : pieces)
        if (piece.layer == Layer::studs)
            for (std::size_t i = 0; i < walls.size(); ++i)
                if (piece.where == walls[i]) ++counts[i];
    return counts;
}

// Each header as the cut list cuts it (its size and plies), grouped by the opening it spans.
std::vector<HeaderFigures> headersOf(const std::vector<ShedPiece>& pieces, const CutList& list) {
    std::vector<HeaderFigures> headers;
    for (const ShedPiece& piece : pieces) {
        if (piece.layer != Layer::headers) continue;
        // A cut list of this single piece gives its size, its plies (as the count) and its length
        // by the same rules as the full list, before equal headers are merged into one mark.
        const CutList one = cutListOf({piece});
        if (one.pieces.empty()) continue;
        const CutPiece& cut = one.pieces.front();
        const bool inWall = piece.where.ends_with("wall");
        // A 63 in header in a wall gives an opening of 60 in, while a header placed elsewhere
        // gives its full length. The limit at 0 keeps a very short one from printing a negative
        // width.
        const double widthIn = std::max(0.0, cut.lengthIn - (inWall ? WALL_HEADER_BEARING_IN : 0));
        HeaderFigures header{cut.size, cut.count, inchesText(widthIn), 1, ""};
        // The mark is looked up in the full list, since a mark from the one-piece list would not
        // match the printed cut list. Without a match it stays empty.
        for (const CutPiece& listed : list.pieces)
            if (listed.layer == Layer::headers && listed.size == cut.size && listed.lengthIn == cut.lengthIn)
                header.mark = listed.mark;
        // Widths are compared as printed text, so openings that print alike share one entry. The
        // first header found keeps its place in the order and its mark.
        auto same = std::find_if(headers.begin(), headers.end(), [&](const HeaderFigures& h) {
            return h.size == header.size && h.width == header.width && h.plies == header.plies;
        });
        if (same == headers.end())
            headers.push_back(std::move(header));
        else
            ++same->openings;
    }
    return headers;
}

std::string joistSpacingOf(const std::vector<ShedPiece>& pieces, double studSpacingIn) {
    // Holds each joist's southern edge. After sorting, the first two give the spacing: edges at 0
    // and 1.5 ft print as 18. Later gaps are not looked at, so a narrower last bay does not change
    // the figure.
    std::vector<double> south;
    for (const ShedPiece& piece : pieces)
        if (piece.layer == Layer::floor_joists) south.push_back(std::min(piece.lo[1], piece.hi[1]));
    std::sort(south.begin(), south.end());
    if (south.size() < 2) return plainNumberText(studSpacingIn);
    return inchesText((south[1] - south[0]) * FT);
}

// The rafter line of the roof's first rafter: a gable's west rafter from the wall line to the
// ridge, or a single slope's rafter over the depth. Sloped boxes hold (x, y, bottom, top) at
// their two ends.
void rafterLineOf(const std::vector<ShedPiece>& pieces, PlanFraming& framing) {
    for (const ShedPiece& piece : pieces) {
        if (piece.layer != Layer::rafters || (!framing.singleSlope && piece.where != "west slope")) continue;
        // A single slope runs along y, the other roofs along x. A rafter rising 3 ft over a 6 ft
        // run gives a slope of 0.5. Pieces without a positive run are passed over, which also
        // avoids dividing by zero.
        const double run = framing.singleSlope ? piece.hi[1] - piece.lo[1] : piece.hi[0] - piece.lo[0];
        if (!(run > 0)) continue;
        framing.rafterSlope = (piece.hi[2] - piece.lo[2]) / run;
        // The east end's x is taken by itself, as the run counts from the wall line at x = 0 and
        // not from the rafter's own lower end.
        if (!framing.singleSlope) framing.rafterRunFt = piece.hi[0];
        return;
    }
}

// The rafter figures of a gambrel: the lower pieces are those cut like the piece nearest the west
// wall, the upper ones every other rafter.
void gambrelRaftersOf(const std::vector<ShedPiece>& pieces, const CutList& list, PlanFraming& framing) {
    // Finds the west slope rafter that starts furthest west; on a tie the first one stays. The
    // pointer refers into `pieces`, which must not change while it is in use.
    const ShedPiece* lower = nullptr;
    for (const ShedPiece& piece : pieces)
        if (piece.layer == Layer::rafters && piece.where == "west slope" &&
            (!lower || piece.lo[0] < lower->lo[0]))
            lower = &piece;
    // Leaving early keeps the figures of all rafters together, as readPlanFraming filled them in
    // before the call.
    if (!lower) return;
    const CutList one = cutListOf({*lower});
    if (one.pieces.empty()) return;
    const CutPiece& cut = one.pieces.front();
    // One test serves both calls, once negated, so each rafter mark lands in exactly one of the
    // two figures and their counts add up to the whole layer.
    const auto isLower = [&](const CutPiece& p) { return p.size == cut.size && p.lengthIn == cut.lengthIn; };
    framing.rafters = figuresOf(list, Layer::rafters, isLower);
    framing.upperRafters = figuresOf(list, Layer::rafters, [&](const CutPiece& p) { return !isLower(p); });
}

// Rounds to 1/100 ft before printing: 12.504 becomes 12.5.
std::string feetText(double feet) {
    return plainNumberText(std::round(feet * 100) / 100);
}

// The foundation's pieces are boxes: lo = (x0, y0, z0), hi = (x1, y1, z1), below z = 0 in the
// ground except for a slab, which rises from z = 0 to the floor.
FoundationFigures foundationOf(const ShedConfig& design) {
    FoundationFigures f;
    f.kind = readFoundation(design).kind;
    constexpr std::array<Layer, 1> FOUNDATION = {Layer::foundation};
    const std::vector<ShedPiece> pieces = generatePiecesOf(design, FOUNDATION);
    if (pieces.empty()) return f;
    // The first piece stands for all of them in the sizes below.
    const ShedPiece& first = pieces.front();
    const double width = first.hi[0] - first.lo[0], length = first.hi[1] - first.lo[1];
    switch (f.kind) {
    case FoundationKind::skids:
        break;
    case FoundationKind::blocks:
    case FoundationKind::piers: {
        // Supports of different skids share the same y, so the distinct centres along y count the
        // supports of one skid: 8 pieces at 4 positions give 8 and 4. Sorting must come first, as
        // unique only merges neighbours, and the tolerance absorbs rounding differences.
        std::vector<double> centres;
        for (const ShedPiece& p : pieces) centres.push_back((p.lo[1] + p.hi[1]) / 2);
        std::sort(centres.begin(), centres.end());
        centres.erase(
            std::unique(centres.begin(), centres.end(), [](double a, double b) { return b - a < 1e-6; }),
            centres.end());
        f.supports = static_cast<int>(pieces.size());
        f.supportsPerSkid = static_cast<int>(centres.size());
        if (centres.size() > 1) f.supportSpacing = inchesText((centres[1] - centres[0]) * FT);
        if (f.kind == FoundationKind::blocks) {
            f.blockSize = inchesText(width * FT) + "x" + inchesText((first.hi[2] - first.lo[2]) * FT) + "x" +
                          inchesText(length * FT);
        } else {
            f.pierForm = inchesText(width * FT);
            // The ground is at z = 0, so a pier with its foot at z = -3 prints as 3 ft deep. The
            // gravel depth below is read the same way.
            f.pierDepth = feetText(-first.lo[2]);
        }
        break;
    }
    case FoundationKind::gravelPad:
        f.padDepth = inchesText(-first.lo[2] * FT);
        // The west wall line is x = 0, so a pad starting at x = -1 reaches 1 ft past it.
        f.padOverhang = feetText(-first.lo[0]);
        f.padWidth = feetText(width);
        f.padLength = feetText(length);
        break;
    case FoundationKind::slab:
        f.slabThickness = inchesText((first.hi[2] - first.lo[2]) * FT);
        break;
    }
    return f;
}

} // namespace

// The order matters: the roof flags come first because rafterLineOf reads them, and the rafter
// figures must be final before the pairs are counted.
PlanFraming readPlanFraming(const ShedConfig& design, double studSpacingIn) {
    PlanFraming f;
    const std::string roofType = textOr(design, "ROOF_TYPE", "gable");
    f.singleSlope = roofType == "shed";
    f.gambrel = roofType == "gambrel";
    const std::vector<ShedPiece> pieces = generateShedPieces(design);
    const CutList list = cutListOf(pieces);
    f.skids = figuresOf(list, Layer::skids);
    f.rims = figuresOf(list, Layer::rim_joists);
    f.joists = figuresOf(list, Layer::floor_joists);
    f.plates = figuresOf(list, Layer::plates);
    f.studs = figuresOf(list, Layer::studs);
    f.kings = figuresOf(list, Layer::king_studs);
    f.jacks = figuresOf(list, Layer::jack_studs);
    f.cripples = figuresOf(list, Layer::cripples);
    f.sills = figuresOf(list, Layer::sills);
    f.gableStuds = figuresOf(list, Layer::gable_studs);
    f.rafters = figuresOf(list, Layer::rafters);
    // Replaces the rafter figures set just above with those of the lower pieces, so it has to run
    // after them.
    if (f.gambrel) {
        gambrelRaftersOf(pieces, list, f);
        f.kneeTies = figuresOf(list, Layer::collar_ties);
    }
    f.gussets = figuresOf(list, Layer::gussets);
    // The rafter-tie layer holds the ties across the walls and the rake overhang's lookouts.
    f.ties = figuresOf(list, Layer::rafter_ties, [](const CutPiece& p) { return !mentions(p, "rake"); });
    f.lookouts = figuresOf(list, Layer::rafter_ties, [](const CutPiece& p) { return mentions(p, "rake"); });
    f.rimLengths = rimLengthsOf(list);
    f.joistSpacing = joistSpacingOf(pieces, studSpacingIn);
    f.wallStuds = wallStudsOf(pieces);
    f.headers = headersOf(pieces, list);
    // On a gambrel, `rafters` now holds only the lower pieces, two to a truss: 7 trusses have 28
    // rafters, 14 of them lower, which gives 7. Counted before the split, the result would be
    // twice that.
    f.rafterPairs = f.singleSlope ? 0 : f.rafters.count / 2;
    rafterLineOf(pieces, f);
    f.foundation = foundationOf(design);
    return f;
}

} // namespace tc
