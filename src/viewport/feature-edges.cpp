#include "feature-edges.h"

#include "float4.h"
#include "geometry.h"
#include "layer-meshes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace tc {

namespace {

constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();

// Open-addressing map from a key to a dense index, sized for one extraction. This runs on every
// rebuild over every triangle, so it avoids the node allocations of std::unordered_map.
template <class Key, class Hash> class IndexMap {
  public:
    explicit IndexMap(std::size_t expected) {
        allocate(std::bit_ceil(std::max<std::size_t>(16, expected * 2)));
    }

    // The index stored for key, or NONE.
    std::uint32_t find(const Key& key) const {
        for (std::size_t slot = Hash{}(key)&mask_;; slot = (slot + 1) & mask_) {
            if (values_[slot] == NONE) return NONE;
            if (keys_[slot] == key) return values_[slot];
        }
    }

    // The index stored for key; when absent, stores and returns `fresh`.
    std::uint32_t findOrInsert(const Key& key, std::uint32_t fresh) {
        if ((size_ + 1) * 2 > values_.size()) grow();
        std::size_t slot = Hash{}(key)&mask_;
        for (; values_[slot] != NONE; slot = (slot + 1) & mask_)
            if (keys_[slot] == key) return values_[slot];
        keys_[slot] = key;
        values_[slot] = fresh;
        ++size_;
        return fresh;
    }

  private:
    void allocate(std::size_t capacity) {
        keys_.assign(capacity, Key{});
        values_.assign(capacity, NONE);
        mask_ = capacity - 1;
    }

    void grow() {
        std::vector<Key> keys = std::move(keys_);
        std::vector<std::uint32_t> values = std::move(values_);
        allocate(values.size() * 2);
        size_ = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] != NONE) findOrInsert(keys[i], values[i]);
    }

    std::vector<Key> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

// A vertex position rounded to four decimals, as integers in units of 1e-4 ft.
struct GridPoint {
    std::int64_t x = 0, y = 0, z = 0;
    bool operator==(const GridPoint&) const = default;
};

struct GridPointHash {
    std::size_t operator()(const GridPoint& p) const {
        return mix(static_cast<std::uint64_t>(p.x) * 0x9E3779B97F4A7C15ull ^
                   static_cast<std::uint64_t>(p.y) * 0xC2B2AE3D27D4EB4Full ^
                   static_cast<std::uint64_t>(p.z) * 0x165667B19E3779F9ull);
    }
};

struct EdgeKeyHash {
    std::size_t operator()(std::uint64_t key) const { return mix(key * 0x9E3779B97F4A7C15ull); }
};

// Rounds half up, as positions are matched to four decimals. Values beyond the integer range, and
// NaN, are pinned so they still compare equal to themselves.
std::int64_t gridCoordinate(float v) {
    double scaled = std::floor(static_cast<double>(v) * 1e4 + 0.5);
    constexpr double LIMIT = 9.0e18;
    if (!(scaled > -LIMIT)) return std::isnan(scaled) ? 0 : -static_cast<std::int64_t>(LIMIT);
    if (scaled > LIMIT) return static_cast<std::int64_t>(LIMIT);
    return static_cast<std::int64_t>(scaled);
}

GridPoint gridPoint(const float* v) {
    return {gridCoordinate(v[0]), gridCoordinate(v[1]), gridCoordinate(v[2])};
}

float normalDot(const float* normals, std::size_t a, std::size_t b) {
    const float* na = normals + a * 9;
    const float* nb = normals + b * 9;
    return na[0] * nb[0] + na[1] * nb[1] + na[2] * nb[2];
}

void pushSegment(std::vector<float>& out, const float* from, const float* to) {
    out.insert(out.end(), from, from + 3);
    out.insert(out.end(), to, to + 3);
}

using simd::Float4;

// The triangle layout of one of the engine's closed primitives, worked out at compile time from
// its corner table: for every vertex slot the first slot holding the same corner, and every pair
// of its triangles that share an edge (run in opposite directions), in the order a walk over the
// triangles meets them.
template <std::size_t SLOTS> struct PieceLayout {
    static constexpr std::size_t TRIANGLES = SLOTS / 3, FLOATS = SLOTS * 3;
    static constexpr std::size_t MAX_SHARED = 18; // a box: 12 edges and 6 face diagonals
    struct SharedEdge {
        std::uint8_t triangleA, triangleB; // within the piece
        std::uint8_t from, to;             // float offsets of the edge's two corners
    };
    std::array<std::uint8_t, SLOTS> firstSlot{};
    std::array<SharedEdge, MAX_SHARED> shared{};
    std::size_t sharedCount = 0;
    bool closed = true; // every edge is shared

    // The float that float f of a run must equal: the same coordinate of its corner's first slot.
    constexpr int sourceOf(int f) const { return firstSlot[f / 3] * 3 + f % 3; }
};

template <std::size_t SLOTS>
constexpr PieceLayout<SLOTS> layoutOf(const std::array<std::uint8_t, SLOTS>& corners) {
    PieceLayout<SLOTS> layout;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        std::size_t first = 0;
        while (corners[first] != corners[slot]) ++first;
        layout.firstSlot[slot] = static_cast<std::uint8_t>(first);
    }
    struct Edge {
        std::uint8_t triangle = 0, from = 0, to = 0;
        bool open = false;
    };
    std::array<Edge, SLOTS> edges{};
    std::size_t count = 0;
    for (std::size_t t = 0; t < SLOTS / 3; ++t)
        for (std::size_t j = 0; j < 3; ++j) {
            auto a = static_cast<std::uint8_t>(layout.firstSlot[t * 3 + j] * 3);
            auto b = static_cast<std::uint8_t>(layout.firstSlot[t * 3 + (j + 1) % 3] * 3);
            auto tri = static_cast<std::uint8_t>(t);
            std::size_t reverse = 0;
            while (reverse < count &&
                   !(edges[reverse].open && edges[reverse].from == b && edges[reverse].to == a))
                ++reverse;
            if (reverse == count) {
                edges[count++] = {tri, a, b, true};
                continue;
            }
            edges[reverse].open = false;
            if (layout.sharedCount == layout.shared.size())
                layout.closed = false; // too many to be a box
            else
                layout.shared[layout.sharedCount++] = {edges[reverse].triangle, tri, a, b};
        }
    for (std::size_t e = 0; e < count; ++e)
        if (edges[e].open) layout.closed = false;
    return layout;
}

// The engine's closed primitives, tried largest first.
constexpr auto BOX_LAYOUT = layoutOf(BOX_CORNERS);
constexpr auto SLOPED_BOX_LAYOUT = layoutOf(SLOPED_BOX_CORNERS);
constexpr auto TRIANGLE_LAYOUT = layoutOf(TRIANGLE_CORNERS);
static_assert(BOX_LAYOUT.closed && SLOPED_BOX_LAYOUT.closed && TRIANGLE_LAYOUT.closed);

// Whether the four floats at offset O of a run each equal the float of their corner's first slot
// (`first` holds the run's leading quads, where every first slot lies). Lanes that are first slots
// themselves are not compared, so the check is exactly the pairwise one.
template <const auto& L, int O, std::size_t N>
[[gnu::always_inline]] inline simd::Mask4 quadMatches(const float* run, const Float4 (&first)[N]) {
    constexpr int s0 = L.sourceOf(O), s1 = L.sourceOf(O + 1), s2 = L.sourceOf(O + 2), s3 = L.sourceOf(O + 3);
    constexpr simd::Mask4 self = {-(s0 == O), -(s1 == O + 1), -(s2 == O + 2), -(s3 == O + 3)};
    if constexpr (s0 == O && s1 == O + 1 && s2 == O + 2 && s3 == O + 3)
        return self;
    else
        return (simd::load(run + O) == simd::gather<s0, s1, s2, s3>(first)) | self;
}

template <const auto& L> constexpr std::size_t firstQuads() {
    int last = 0;
    for (int f = 0; f < static_cast<int>(L.FLOATS); ++f) last = std::max(last, L.sourceOf(f));
    return static_cast<std::size_t>(last / 4 + 1);
}

// Offset of the Q-th group of four floats of a run; the last group may overlap the one before.
template <const auto& L> constexpr int quadOffset(std::size_t q) {
    return std::min<int>(static_cast<int>(4 * q), static_cast<int>(L.FLOATS) - 4);
}

// Every slot of a corner holds exactly the same position (compared as floats, as == does), three
// groups of four floats at a time from the end of the run back: the last slots are all repeats of
// earlier corners, so a run of other pieces is told apart at the first test.
template <const auto& L, std::size_t... G> bool cornersMatch(const float* run, std::index_sequence<G...>) {
    constexpr std::size_t SOURCES = firstQuads<L>(), QUADS = (L.FLOATS + 3) / 4;
    static_assert(SOURCES * 4 <= L.FLOATS);
    Float4 first[SOURCES];
    for (std::size_t q = 0; q < SOURCES; ++q) first[q] = simd::load(run + 4 * q);
    auto group = [&]<std::size_t Q>() {
        constexpr std::size_t Q1 = std::min(Q + 1, QUADS - 1), Q2 = std::min(Q + 2, QUADS - 1);
        return simd::allSet(quadMatches<L, quadOffset<L>(Q)>(run, first) &
                            quadMatches<L, quadOffset<L>(Q1)>(run, first) &
                            quadMatches<L, quadOffset<L>(Q2)>(run, first));
    };
    constexpr std::size_t LAST = sizeof...(G) - 1;
    return (group.template operator()<3 * (LAST - G)>() && ...);
}

// True when two points fall on one rounded position. Points a grid step or more apart in some
// coordinate are told apart without rounding, which is nearly always the case. Reads a fourth
// float after each point.
[[gnu::always_inline]] inline bool sameRoundedPosition(const float* a, const float* b) {
    simd::Mask4 apart = simd::abs(simd::load(a) - simd::load(b)) >= 1.5e-4f;
    return !(apart[0] | apart[1] | apart[2]) && gridPoint(a) == gridPoint(b);
}

template <const auto& L, std::size_t... E>
bool anyEdgeCollapses(const float* run, std::index_sequence<E...>) {
    return (sameRoundedPosition(run + L.shared[E].from, run + L.shared[E].to) || ...);
}

// How a run of triangles reads: not as the piece tried, as that piece, or (for the box layout) as
// one of the engine's axis-aligned boxes whose outline is known without its normals.
enum class Match { none, piece, box };

// The run at `run` laid out as `L`: every slot of a corner holds exactly the same position, and no
// edge collapses to a point when rounded.
template <const auto& L> bool isPiece(const float* run) {
    return cornersMatch<L>(run, std::make_index_sequence<(L.FLOATS + 11) / 12>{}) &&
           !anyEdgeCollapses<L>(run, std::make_index_sequence<L.sharedCount>{});
}

template <const auto& L> Match matchPiece(const float* run) {
    return isPiece<L>(run) ? Match::piece : Match::none;
}

// Most of the engine's pieces are boxes from addBox, whose every float is one of x0, x1, y0, y1,
// z0, z1 as its corner's bits say. Such a run is rebuilt from corners 0 and 7 the way the engine
// writes it and compared whole, four floats at a time: that alone shows every slot of a corner
// holds the same position. When the box is a grid step or more across in every direction, no edge
// between two of its corners can collapse when rounded.
constexpr int boxLane(int f) {
    const int corner = BOX_CORNERS[f / 3], axis = f % 3;
    return axis + 4 * (corner >> axis & 1);
}
constexpr int BOX_CORNER_7 = [] {
    int slot = 0;
    while (BOX_CORNERS[slot] != 7) ++slot;
    return 3 * slot;
}();

template <std::size_t... G>
bool isAlignedBox(const float* run, Float4 lo, Float4 hi, std::index_sequence<G...>) {
    auto quad = [&]<int Q>() {
        constexpr int f = 4 * Q;
        return simd::load(run + f) ==
               __builtin_shufflevector(lo, hi, boxLane(f), boxLane(f + 1), boxLane(f + 2), boxLane(f + 3));
    };
    auto group = [&]<int Q>() { // three quads: a triangle's worth
        return simd::allSet(quad.template operator()<Q>() & quad.template operator()<Q + 1>() &
                            quad.template operator()<Q + 2>());
    };
    return (group.template operator()<3 * static_cast<int>(G)>() && ...);
}

// Box sides this long or shorter keep every face's normal finite and of unit length: the product
// of two sides and its square stay within single precision.
constexpr float ALIGNED_BOX_MAX_SIDE = 1e9f;

template <> Match matchPiece<BOX_LAYOUT>(const float* run) {
    const Float4 lo = simd::load(run), hi = simd::load(run + BOX_CORNER_7);
    if (!isAlignedBox(run, lo, hi, std::make_index_sequence<BOX_FLOATS / 12>{}))
        return isPiece<BOX_LAYOUT>(run) ? Match::piece : Match::none;
    const Float4 sides = simd::abs(hi - lo);
    const simd::Mask4 wide = sides >= 1.5e-4f, moderate = sides <= ALIGNED_BOX_MAX_SIDE;
    if (wide[0] & wide[1] & wide[2])
        return moderate[0] & moderate[1] & moderate[2] ? Match::box : Match::piece;
    return anyEdgeCollapses<BOX_LAYOUT>(run, std::make_index_sequence<BOX_LAYOUT.sharedCount>{})
               ? Match::none
               : Match::piece;
}

// Segments collected a batch at a time and appended together, so the overlay grows by a few large
// inserts rather than one per piece.
class SegmentBatch {
  public:
    static constexpr std::size_t PIECE = 18 * 6; // the most one piece outlines
    explicit SegmentBatch(std::vector<float>& out) : out_(out) {}
    ~SegmentBatch() { flush(); }
    // Room for one piece's segments, plus one float a four-float store may spill into.
    float* room() {
        if (end_ + PIECE + 1 > batch_ + BATCH) flush();
        return end_;
    }
    void filled(float* end) { end_ = end; }
    void flush() {
        out_.insert(out_.end(), batch_, end_);
        end_ = batch_;
    }

  private:
    static constexpr std::size_t BATCH = 16 * PIECE + 1;
    std::vector<float>& out_;
    float batch_[BATCH];
    float* end_ = batch_;
};

// The piece's shared edges whose two triangles meet at a crease; `normals` are the piece's own.
template <const auto& L, std::size_t... E>
void outlinePiece(const float* run, const float* normals, float thresholdDot, SegmentBatch& batch,
                  std::index_sequence<E...>) {
    float* out = batch.room();
    auto edge = [&]<std::size_t I>() {
        constexpr auto e = L.shared[I];
        Float4 products = simd::load(normals + e.triangleA * 9) * simd::load(normals + e.triangleB * 9);
        if (products[0] + products[1] + products[2] > thresholdDot) return;
        simd::store(out, simd::load(run + e.from));
        simd::store(out + 3, simd::load(run + e.to));
        out += 6;
    };
    (edge.template operator()<E>(), ...);
    batch.filled(out);
}

// Whether the outline of a Match::box needs no normals. Both triangles of each face of such a box
// get the same normal, a unit vector along one axis (the product of the face's two sides,
// normalised), so across a face diagonal the normals' dot product is within a few ulps of 1 and
// across each of the 12 box edges it is 0. For crease thresholds from 0 up to 0.99 (angles from
// about 8 to 90 degrees) the drawn edges are therefore exactly the box edges.
bool boxEdgesOnly(float thresholdDot) {
    return thresholdDot >= 0 && thresholdDot < 0.99f;
}

// The 12 box edges, in the layout's order.
template <std::size_t... E>
void outlineBox(const float* run, SegmentBatch& batch, std::index_sequence<E...>) {
    float* out = batch.room();
    auto edge = [&]<std::size_t I>() {
        constexpr auto e = BOX_LAYOUT.shared[I];
        if constexpr (e.triangleA / 2 != e.triangleB / 2) { // not a face diagonal
            simd::store(out, simd::load(run + e.from));
            simd::store(out + 3, simd::load(run + e.to));
            out += 6;
        }
    };
    (edge.template operator()<E>(), ...);
    batch.filled(out);
}

template <const auto& L>
bool tryPiece(const float* data, const float* normals, std::size_t& t, std::size_t triangles,
              float thresholdDot, SegmentBatch& batch) {
    if (t + L.TRIANGLES > triangles) return false;
    const float* run = data + t * 9;
    const Match match = matchPiece<L>(run);
    if (match == Match::none) return false;
    if (match == Match::box && boxEdgesOnly(thresholdDot))
        outlineBox(run, batch, std::make_index_sequence<BOX_LAYOUT.sharedCount>{});
    else
        outlinePiece<L>(run, normals + t * 9, thresholdDot, batch, std::make_index_sequence<L.sharedCount>{});
    t += L.TRIANGLES;
    return true;
}

// A directed edge seen once so far: where it came from and whether its reverse has been seen.
struct OpenEdge {
    std::uint32_t triangle;
    std::uint8_t corner; // the edge runs from this corner to the next
    bool open;
};

// Matches the given triangles' edges with each other by rounded position.
void outlineLoose(const float* data, const float* normals, const std::vector<std::uint32_t>& triangles,
                  float thresholdDot, std::vector<float>& out) {
    if (triangles.empty()) return;
    IndexMap<GridPoint, GridPointHash> vertexIds(triangles.size());
    IndexMap<std::uint64_t, EdgeKeyHash> edgeIds(triangles.size() * 2);
    std::vector<OpenEdge> edges;
    edges.reserve(triangles.size() * 2);

    std::uint32_t nextVertex = 0;
    for (std::uint32_t t : triangles) {
        const float* tri = data + std::size_t{t} * 9;
        std::uint32_t ids[3];
        for (int c = 0; c < 3; ++c) {
            ids[c] = vertexIds.findOrInsert(gridPoint(tri + c * 3), nextVertex);
            if (ids[c] == nextVertex) ++nextVertex;
        }
        if (ids[0] == ids[1] || ids[1] == ids[2] || ids[2] == ids[0]) continue;

        for (int j = 0; j < 3; ++j) {
            std::uint64_t a = ids[j], b = ids[(j + 1) % 3];
            std::uint32_t reverse = edgeIds.find(b << 32 | a);
            if (reverse != NONE && edges[reverse].open) {
                if (normalDot(normals, t, edges[reverse].triangle) <= thresholdDot)
                    pushSegment(out, tri + j * 3, tri + (j + 1) % 3 * 3);
                edges[reverse].open = false;
                continue;
            }
            auto fresh = static_cast<std::uint32_t>(edges.size());
            if (edgeIds.findOrInsert(a << 32 | b, fresh) == fresh)
                edges.push_back({t, static_cast<std::uint8_t>(j), true});
        }
    }
    for (const auto& edge : edges) {
        if (!edge.open) continue;
        const float* tri = data + std::size_t{edge.triangle} * 9;
        pushSegment(out, tri + edge.corner * 3, tri + (edge.corner + 1) % 3 * 3);
    }
}

} // namespace

std::vector<float> featureEdges(const std::vector<float>& positions, double creaseAngleDeg) {
    return featureEdges(positions, solidMeshData(positions, MaterialKind::plain).normals, creaseAngleDeg);
}

std::vector<float> featureEdges(const std::vector<float>& positions, std::span<const float> normals,
                                double creaseAngleDeg) {
    const std::size_t triangles = positions.size() / 9;
    if (normals.size() != triangles * 9) return featureEdges(positions, creaseAngleDeg); // not this soup's
    const auto thresholdDot = static_cast<float>(std::cos(creaseAngleDeg * std::numbers::pi / 180.0));
    const float* data = positions.data();
    const float* n = normals.data();

    // A box outlines 12 edges per 12 triangles, a double-sided triangle 3 per 2: room for the
    // latter, so building the overlay never reallocates on the engine's pieces.
    std::vector<float> segments;
    segments.reserve(triangles * 9);
    std::vector<std::uint32_t> loose;
    {
        SegmentBatch batch(segments);
        for (std::size_t t = 0; t < triangles;) {
            if (tryPiece<BOX_LAYOUT>(data, n, t, triangles, thresholdDot, batch) ||
                tryPiece<SLOPED_BOX_LAYOUT>(data, n, t, triangles, thresholdDot, batch) ||
                tryPiece<TRIANGLE_LAYOUT>(data, n, t, triangles, thresholdDot, batch))
                continue;
            loose.push_back(static_cast<std::uint32_t>(t++));
        }
    }
    outlineLoose(data, n, loose, thresholdDot, segments);
    return segments;
}

} // namespace tc
