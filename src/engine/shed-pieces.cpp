/*
 * Runs the framing once with recorders attached to the requested layers, then turns the recorded
 * writer calls into a flat list of pieces, each labelled with the part of the shed it stands in.
 * The label comes from the layer where that is enough, and otherwise from the piece's position
 * against the ridge, the eave and the wall bands. A piece keeps its writer's arguments, so
 * addShedPiece can replay it later.
 */
#include "shed-pieces.h"

#include "framing-context.h"

#include <algorithm>

namespace tc {

namespace {

// Which part of the shed a piece belongs to, from where it stands.
class Sorter {
  public:
    explicit Sorter(const Shed& shed) : s(shed) {}

    std::string_view whereOf(const ShedPiece& p) const {
        switch (p.layer) {
        case Layer::skids:
        case Layer::rim_joists:
        case Layer::floor_joists:
        case Layer::beam:
        case Layer::blocking:
            return "floor";
        case Layer::gussets:
        case Layer::ridge:
            return "ridge";
        case Layer::collar_ties:
            return "roof";
        case Layer::rafters:
            if (!s.hasGables()) return "roof";
            return midX(p) < s.ridgeX ? "west slope" : "east slope";
        // This layer holds two kinds of piece and only the shape tells them apart, so a tie
        // written as slopedX would be listed under a rake.
        case Layer::rafter_ties:
            // Lookouts run across the rafters out to the rake; ties run wall to wall.
            if (p.shape == PieceShape::slopedX) return midY(p) < s.D / 2 ? "south rake" : "north rake";
            return "roof";
        case Layer::gable_studs:
            return gableOf(p);
        case Layer::foundation:
            return "foundation";
        case Layer::ramp_stringers:
        case Layer::ramp_decking:
            return "ramp";
        default:
            return wallOf(p);
        }
    }

  private:
    // Borrowed, so the shed must outlive the sorter.
    const Shed& s;

    static double lowX(const ShedPiece& p) { return std::min(p.lo[0], p.hi[0]); }
    static double highX(const ShedPiece& p) { return std::max(p.lo[0], p.hi[0]); }
    static double lowY(const ShedPiece& p) { return std::min(p.lo[1], p.hi[1]); }
    static double highY(const ShedPiece& p) { return std::max(p.lo[1], p.hi[1]); }
    static double midX(const ShedPiece& p) { return (p.lo[0] + p.hi[0]) / 2; }
    static double midY(const ShedPiece& p) { return (p.lo[1] + p.hi[1]) / 2; }
    // Slot 2 is the bottom height at each end of a sloped piece, so this is its lower end.
    static double lowZ(const ShedPiece& p) { return std::min(p.lo[2], p.hi[2]); }

    std::string_view gableOf(const ShedPiece& p) const {
        return midY(p) < s.D / 2 ? "south gable" : "north gable";
    }

    // A wall piece stands in the band of its wall's depth. A corner stud lies in two bands; it
    // belongs to the wall it is deep across (its 3.5 in side runs across that wall).
    std::string_view wallOf(const ShedPiece& p) const {
        // Only a piece that lies wholly above the eave goes to a gable; one that starts below it
        // stays with its wall. The 0.01 ft absorbs rounding.
        if (s.hasGables() && lowZ(p) >= s.levels.eave - 0.01) return gableOf(p);
        constexpr double EPS = 0.01;
        struct Band {
            std::string_view name;
            bool inside;
            double across;
        };
        const double dx = highX(p) - lowX(p), dy = highY(p) - lowY(p);
        const Band bands[] = {
            {"south wall", highY(p) <= s.wallT + EPS, dy},
            {"north wall", lowY(p) >= s.D - s.wallT - EPS, dy},
            {"west wall", highX(p) <= s.wallT + EPS, dx},
            {"east wall", lowX(p) >= s.W - s.wallT - EPS, dx},
        };
        // A south-west corner stud 1.5 in along x and 3.5 in along y is inside both the south and
        // west bands; 0.292 ft across beats 0.125 ft, so it goes to the south wall. On a tie the
        // earlier band wins, and the 1e-6 margin keeps rounding from overturning that.
        const Band* best = nullptr;
        for (const Band& band : bands)
            if (band.inside && (!best || band.across > best->across + 1e-6)) best = &band;
        return best ? best->name : "interior";
    }
};

} // namespace

void addShedPiece(LayerBuffer& layer, const ShedPiece& p) {
    const auto& a = p.lo;
    const auto& b = p.hi;
    switch (p.shape) {
    case PieceShape::box:
        addBox(layer, a[0], a[1], a[2], b[0], b[1], b[2]);
        break;
    case PieceShape::slopedX:
        // For both sloped shapes, slots 2 and 3 of lo are bottom and top at the first end, and
        // those of hi the same at the second.
        addSlopedBoxX(layer, a[0], b[0], a[1], b[1], a[2], a[3], b[2], b[3]);
        break;
    case PieceShape::slopedY:
        addSlopedBoxY(layer, a[0], b[0], a[1], b[1], a[2], a[3], b[2], b[3]);
        break;
    case PieceShape::prism:
        addPrism(layer, a[0], a[1], a[2], b[0], b[1], b[2], a[3], b[3]);
        break;
    }
}

std::vector<ShedPiece> generatePiecesOf(const ShedConfig& config, std::span<const Layer> layers) {
    const Shed shed = readShed(config);
    std::array<std::vector<PieceCall>, LAYER_COUNT> calls;
    // Layers not asked for keep a null recorder. The pointers lead into calls, which must stay in
    // place until frameShed returns.
    PieceRecorders recorders{};
    for (Layer layer : layers)
        recorders[static_cast<std::size_t>(layer)] = &calls[static_cast<std::size_t>(layer)];
    frameShed(shed, recorders);

    const Sorter sorter(shed);
    std::size_t count = 0;
    for (const std::vector<PieceCall>& layerCalls : calls) count += layerCalls.size();
    std::vector<ShedPiece> pieces;
    pieces.reserve(count);
    // Walking the request, not the enum, gives the caller's order; a layer listed twice yields its
    // pieces twice.
    for (Layer layer : layers)
        for (const PieceCall& call : calls[static_cast<std::size_t>(layer)]) {
            pieces.push_back({layer, call.shape, call.lo, call.hi, {}});
            // Labelled after the push because whereOf takes a finished piece. The labels are
            // string literals, so they outlive the shed and the sorter.
            pieces.back().where = sorter.whereOf(pieces.back());
        }
    return pieces;
}

std::vector<ShedPiece> generateShedPieces(const ShedConfig& config) {
    return generatePiecesOf(config, CUT_LAYERS);
}

} // namespace tc
