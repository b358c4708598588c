#include "shed-pieces.h"

#include "framing-context.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace tc {

namespace {

// The float index of `axis` of corner `corner` in a 12-triangle chunk written in `order`.
template <std::size_t N>
std::size_t cornerAt(const std::array<std::uint8_t, N>& order, int corner, int axis) {
    for (std::size_t k = 0; k < N; ++k)
        if (order[k] == corner) return 3 * k + static_cast<std::size_t>(axis);
    return 0;
}

// The writer's arguments if `chunk` had been written as `shape`. Only a rewrite can tell which
// writer it was: the three 12-triangle layouts differ only in corner order.
ShedPiece readAs(Layer layer, PieceShape shape, const float* c) {
    ShedPiece p{layer, shape, {}, {}, {}};
    if (shape == PieceShape::prism) {
        // The first triangle is (A, B, C) at y0, the second the same at y1.
        p.lo = {c[0], c[3], c[6], c[1]};
        p.hi = {c[2], c[5], c[8], c[19]};
        return p;
    }
    const auto& order = shape == PieceShape::box ? BOX_CORNERS : SLOPED_BOX_CORNERS;
    auto at = [&](int corner, int axis) { return static_cast<double>(c[cornerAt(order, corner, axis)]); };
    if (shape == PieceShape::box) {
        p.lo = {at(0, 0), at(0, 1), at(0, 2), 0};
        p.hi = {at(7, 0), at(7, 1), at(7, 2), 0};
        return p;
    }
    // Corner 4 is the top over the low end; corner 3 (x1, y1, bottom) is the bottom at the high end
    // for either slope direction.
    p.lo = {at(0, 0), at(0, 1), at(0, 2), at(4, 2)};
    p.hi = {at(7, 0), at(7, 1), at(3, 2), at(7, 2)};
    return p;
}

// The writer of a 12-triangle chunk, told from its corner order without writing anything. The box
// order starts with corners 0, 3, 1 (y0, y1, y0), the sloped orders with 4, 5, 7 (y0, y0, y1).
// Among sloped pieces, corners 5 and 7 share a height when the heights vary along x, corners 4 and
// 5 when they vary along y; with a level top the bottom tells (corners 3 and 1 along x, 0 and 1
// along y). A guess only: the caller checks it by writing the piece again.
PieceShape shapeOf(const float* c) {
    auto y = [&](int v) { return c[3 * v + 1]; };
    auto z = [&](int v) { return c[3 * v + 2]; };
    if (y(0) != y(1)) return PieceShape::box;
    if (z(1) != z(0)) return z(1) == z(2) ? PieceShape::slopedX : PieceShape::slopedY;
    if (z(1) != z(2)) return PieceShape::slopedY;
    // Level top: vertices 6, 7, 8 are corners 0, 3, 1.
    return z(7) == z(8) ? PieceShape::slopedX : PieceShape::slopedY;
}

// Whether `scratch` holds exactly the `floats` floats at `chunk`.
bool holds(const LayerBuffer& scratch, const float* chunk, std::size_t floats) {
    return scratch.size() == floats && std::memcmp(scratch.chunks().data(), chunk, floats * sizeof(float)) == 0;
}

// Whether `chunk` is exactly what the writer of `piece` writes.
bool rewritesTo(const ShedPiece& piece, const float* chunk, std::size_t floats, LayerBuffer& scratch) {
    scratch.clear();
    addShedPiece(scratch, piece);
    return holds(scratch, chunk, floats);
}

// The pieces of one layer's array, each read by the writer that wrote it. Each piece's writer is
// guessed from its corner order and the whole layer written again once to confirm; only a layer
// that does not come out the same is searched piece by piece. A chunk no writer reproduces is a
// broken engine contract and aborts. `scratch` is written over.
void readLayer(Layer layer, const std::vector<float>& data, std::vector<ShedPiece>& pieces, LayerBuffer& scratch) {
    const bool prisms = layer == Layer::gussets;
    const std::size_t chunk = prisms ? PRISM_FLOATS : BOX_FLOATS;
    if (data.size() % chunk != 0) {
        std::fprintf(stderr, "shedPiecesOf: layer %s holds %zu floats, not whole pieces of %zu\n",
                     layerInfo(layer).name.data(), data.size(), chunk);
        std::abort();
    }
    // Written again a batch of pieces at a time into the one scratch buffer: a copy of a whole
    // layer would be a large block the allocator maps and unmaps on every call.
    constexpr std::size_t BATCH = 32;
    const std::size_t first = pieces.size();
    bool same = true;
    for (std::size_t start = 0; start < data.size() && same; start += BATCH * chunk) {
        const std::size_t end = std::min(data.size(), start + BATCH * chunk);
        scratch.clear();
        for (std::size_t at = start; at < end; at += chunk) {
            const float* c = data.data() + at;
            pieces.push_back(readAs(layer, prisms ? PieceShape::prism : shapeOf(c), c));
            addShedPiece(scratch, pieces.back());
        }
        same = holds(scratch, data.data() + start, end - start);
    }
    if (same) return;

    pieces.resize(first);
    for (std::size_t at = 0; at < data.size(); at += chunk) {
        const float* c = data.data() + at;
        bool found = false;
        for (PieceShape shape :
             {PieceShape::box, PieceShape::slopedX, PieceShape::slopedY, PieceShape::prism}) {
            ShedPiece piece = readAs(layer, shape, c);
            if (!rewritesTo(piece, c, chunk, scratch)) continue;
            pieces.push_back(piece);
            found = true;
            break;
        }
        if (!found) {
            std::fprintf(stderr, "shedPiecesOf: piece at float %zu of layer %s matches no writer\n", at,
                         layerInfo(layer).name.data());
            std::abort();
        }
    }
}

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
            if (s.roofType != RoofType::gable) return "roof";
            return midX(p) < s.ridgeX ? "west slope" : "east slope";
        case Layer::rafter_ties:
            // Lookouts run across the rafters out to the rake; ties run wall to wall.
            if (p.shape == PieceShape::slopedX) return midY(p) < s.D / 2 ? "south rake" : "north rake";
            return "roof";
        case Layer::gable_studs:
            return gableOf(p);
        default:
            return wallOf(p);
        }
    }

  private:
    const Shed& s;

    static double lowX(const ShedPiece& p) { return std::min(p.lo[0], p.hi[0]); }
    static double highX(const ShedPiece& p) { return std::max(p.lo[0], p.hi[0]); }
    static double lowY(const ShedPiece& p) { return std::min(p.lo[1], p.hi[1]); }
    static double highY(const ShedPiece& p) { return std::max(p.lo[1], p.hi[1]); }
    static double midX(const ShedPiece& p) { return (p.lo[0] + p.hi[0]) / 2; }
    static double midY(const ShedPiece& p) { return (p.lo[1] + p.hi[1]) / 2; }
    static double lowZ(const ShedPiece& p) { return std::min(p.lo[2], p.hi[2]); }

    std::string_view gableOf(const ShedPiece& p) const {
        return midY(p) < s.D / 2 ? "south gable" : "north gable";
    }

    // A wall piece stands in the band of its wall's depth. A corner stud lies in two bands; it
    // belongs to the wall it is deep across (its 3.5 in side runs across that wall).
    std::string_view wallOf(const ShedPiece& p) const {
        if (s.roofType == RoofType::gable && lowZ(p) >= s.levels.eave - 0.01) return gableOf(p);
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

std::vector<ShedPiece> shedPiecesOf(const ShedConfig& config, const FramingResult& framed) {
    const Shed shed = readShed(config);
    const Sorter sorter(shed);
    std::vector<ShedPiece> pieces;
    std::size_t floats = 0;
    for (Layer layer : CUT_LAYERS)
        if (const std::vector<float>* data = framed.framing.find(layerInfo(layer).name))
            floats += data->size();
    pieces.reserve(floats / BOX_FLOATS);
    LayerBuffer scratch;
    for (Layer layer : CUT_LAYERS) {
        const std::vector<float>* data = framed.framing.find(layerInfo(layer).name);
        if (!data) continue;
        const std::size_t first = pieces.size();
        readLayer(layer, *data, pieces, scratch);
        for (std::size_t i = first; i < pieces.size(); ++i) pieces[i].where = sorter.whereOf(pieces[i]);
    }
    return pieces;
}

std::vector<ShedPiece> generateShedPieces(const ShedConfig& config) {
    return shedPiecesOf(config, generateShed(config));
}

} // namespace tc
