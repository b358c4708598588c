#include "feature-edges.h"

#include "vec3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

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

// A directed edge seen once so far: where it came from and the normal of its triangle.
struct OpenEdge {
    std::uint32_t triangle;
    std::uint8_t corner; // the edge runs from this corner to the next
    bool open;
    Vec3 normal;
};

void pushSegment(std::vector<float>& out, const float* triangle, int from) {
    int to = (from + 1) % 3;
    out.insert(out.end(), triangle + from * 3, triangle + from * 3 + 3);
    out.insert(out.end(), triangle + to * 3, triangle + to * 3 + 3);
}

} // namespace

std::vector<float> featureEdges(const std::vector<float>& positions, double creaseAngleDeg) {
    const std::size_t triangles = positions.size() / 9;
    const double thresholdDot = std::cos(creaseAngleDeg * std::numbers::pi / 180.0);
    const float* data = positions.data();

    IndexMap<GridPoint, GridPointHash> vertexIds(triangles);
    IndexMap<std::uint64_t, EdgeKeyHash> edgeIds(triangles * 2);
    std::vector<OpenEdge> edges;
    edges.reserve(triangles * 2);
    std::vector<float> segments;
    segments.reserve(triangles * 6);

    std::uint32_t nextVertex = 0;
    for (std::size_t t = 0; t < triangles; ++t) {
        const float* tri = data + t * 9;
        std::uint32_t ids[3];
        for (int c = 0; c < 3; ++c) {
            GridPoint p{gridCoordinate(tri[c * 3]), gridCoordinate(tri[c * 3 + 1]),
                        gridCoordinate(tri[c * 3 + 2])};
            ids[c] = vertexIds.findOrInsert(p, nextVertex);
            if (ids[c] == nextVertex) ++nextVertex;
        }
        if (ids[0] == ids[1] || ids[1] == ids[2] || ids[2] == ids[0]) continue;

        Vec3 normal = normalized(
            cross(vertexAt(data, t, 1) - vertexAt(data, t, 0), vertexAt(data, t, 2) - vertexAt(data, t, 0)));
        for (int j = 0; j < 3; ++j) {
            std::uint64_t a = ids[j], b = ids[(j + 1) % 3];
            std::uint32_t reverse = edgeIds.find(b << 32 | a);
            if (reverse != NONE && edges[reverse].open) {
                if (dot(normal, edges[reverse].normal) <= thresholdDot) pushSegment(segments, tri, j);
                edges[reverse].open = false;
                continue;
            }
            auto fresh = static_cast<std::uint32_t>(edges.size());
            if (edgeIds.findOrInsert(a << 32 | b, fresh) == fresh)
                edges.push_back({static_cast<std::uint32_t>(t), static_cast<std::uint8_t>(j), true, normal});
        }
    }
    for (const auto& edge : edges)
        if (edge.open) pushSegment(segments, data + std::size_t{edge.triangle} * 9, edge.corner);
    return segments;
}

} // namespace tc
