#include "feature-edges.h"

#include "flat-normals.h"
#include "geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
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

// The triangle layout of a closed primitive, as float offsets into a run of its triangles: which
// vertex slots hold the same corner, and every pair of its triangles that share an edge (run in
// opposite directions).
struct PieceLayout {
    static constexpr std::size_t MAX_SHARED = 18; // a box: 12 edges and 6 face diagonals
    struct SharedEdge {
        std::uint8_t triangleA, triangleB; // within the piece
        std::uint16_t from, to;            // float offsets of the edge's two corners
    };
    std::size_t triangles = 0;
    std::vector<std::uint16_t> cornerOf;                  // per slot: float offset of the corner's first slot
    std::vector<std::array<std::uint16_t, 2>> sameCorner; // later slot, first slot of the same corner
    std::vector<SharedEdge> shared;
};

// The layout of one primitive drawn with distinct corner values; nothing when it is not closed.
std::optional<PieceLayout> layoutOf(const std::vector<float>& sample) {
    PieceLayout layout;
    layout.triangles = sample.size() / 9;
    for (std::size_t slot = 0; slot < layout.triangles * 3; ++slot) {
        auto offset = static_cast<std::uint16_t>(slot * 3);
        const float* v = sample.data() + offset;
        auto first = std::find_if(layout.cornerOf.begin(), layout.cornerOf.end(),
                                  [&](std::uint16_t c) { return std::equal(v, v + 3, sample.data() + c); });
        if (first == layout.cornerOf.end()) {
            layout.cornerOf.push_back(offset);
            continue;
        }
        std::uint16_t corner = *first;
        layout.cornerOf.push_back(corner);
        layout.sameCorner.push_back({offset, corner});
    }
    struct Open {
        std::uint8_t triangle;
        std::uint16_t from, to;
        bool open;
    };
    std::vector<Open> edges;
    for (std::uint8_t t = 0; t < layout.triangles; ++t)
        for (int j = 0; j < 3; ++j) {
            std::uint16_t a = layout.cornerOf[t * 3 + j], b = layout.cornerOf[t * 3 + (j + 1) % 3];
            auto reverse = std::find_if(edges.begin(), edges.end(),
                                        [&](const Open& e) { return e.open && e.from == b && e.to == a; });
            if (reverse == edges.end()) {
                edges.push_back({t, a, b, true});
                continue;
            }
            reverse->open = false;
            layout.shared.push_back({reverse->triangle, t, a, b});
        }
    if (std::any_of(edges.begin(), edges.end(), [](const Open& e) { return e.open; }) ||
        layout.shared.size() > PieceLayout::MAX_SHARED)
        return std::nullopt;
    return layout;
}

// The engine's closed primitives, largest first, each layout once.
const std::vector<PieceLayout>& pieceLayouts() {
    static const std::vector<PieceLayout> layouts = [] {
        std::vector<PieceLayout> out;
        auto add = [&](auto draw) {
            LayerBuffer buffer;
            draw(buffer);
            auto layout = layoutOf(buffer.merge());
            if (!layout) return;
            for (const auto& known : out)
                if (known.cornerOf == layout->cornerOf) return;
            out.push_back(std::move(*layout));
        };
        add([](LayerBuffer& b) { addBox(b, 0, 0, 0, 1, 2, 4); });
        add([](LayerBuffer& b) { addSlopedBoxX(b, 0, 1, 0, 2, 0, 4, 8, 16); });
        add([](LayerBuffer& b) { addSlopedBoxY(b, 0, 1, 0, 2, 0, 4, 8, 16); });
        add([](LayerBuffer& b) { addTriangle(b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}); });
        return out;
    }();
    return layouts;
}

// True when two points fall on one rounded position. Points a grid step or more apart in some
// coordinate are told apart without rounding, which is nearly always the case.
bool sameRoundedPosition(const float* a, const float* b) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) >= 1.5e-4f) return false;
    return gridPoint(a) == gridPoint(b);
}

// True when the triangles at `run` are laid out as `layout`: every slot of a corner holds exactly
// the same position, and no edge collapses to a point when rounded.
bool isPiece(const float* run, const PieceLayout& layout) {
    for (auto [slot, first] : layout.sameCorner) {
        const float* v = run + slot;
        const float* w = run + first;
        if (!(v[0] == w[0] && v[1] == w[1] && v[2] == w[2])) return false;
    }
    for (const auto& edge : layout.shared)
        if (sameRoundedPosition(run + edge.from, run + edge.to)) return false;
    return true;
}

void outlinePiece(const float* run, const float* normals, std::size_t first, const PieceLayout& layout,
                  float thresholdDot, std::vector<float>& out) {
    // Collect the piece's segments first and append them at once.
    float piece[PieceLayout::MAX_SHARED * 6];
    float* end = piece;
    for (const auto& edge : layout.shared) {
        if (normalDot(normals, first + edge.triangleA, first + edge.triangleB) > thresholdDot) continue;
        end = std::copy_n(run + edge.from, 3, end);
        end = std::copy_n(run + edge.to, 3, end);
    }
    out.insert(out.end(), piece, end);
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
    return featureEdges(positions, flatNormals(positions), creaseAngleDeg);
}

std::vector<float> featureEdges(const std::vector<float>& positions, const std::vector<float>& normals,
                                double creaseAngleDeg) {
    const std::size_t triangles = positions.size() / 9;
    if (normals.size() != triangles * 9) return featureEdges(positions, creaseAngleDeg); // not this soup's
    const auto thresholdDot = static_cast<float>(std::cos(creaseAngleDeg * std::numbers::pi / 180.0));
    const float* data = positions.data();
    const auto& layouts = pieceLayouts();

    // A box outlines 12 edges per 12 triangles, a double-sided triangle 3 per 2: room for the
    // latter, so building the overlay never reallocates on the engine's pieces.
    std::vector<float> segments;
    segments.reserve(triangles * 9);
    std::vector<std::uint32_t> loose;
    for (std::size_t t = 0; t < triangles;) {
        const PieceLayout* piece = nullptr;
        for (const auto& layout : layouts)
            if (t + layout.triangles <= triangles && isPiece(data + t * 9, layout)) {
                piece = &layout;
                break;
            }
        if (!piece) {
            loose.push_back(static_cast<std::uint32_t>(t++));
            continue;
        }
        outlinePiece(data + t * 9, normals.data(), t, *piece, thresholdDot, segments);
        t += piece->triangles;
    }
    outlineLoose(data, normals.data(), loose, thresholdDot, segments);
    return segments;
}

} // namespace tc
