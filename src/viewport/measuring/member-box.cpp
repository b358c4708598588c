/*
 * Finds the box of one framing member inside a mesh that holds many. VertexMap sorts the corners
 * by rounded position and stores the triangles of each group back to back in one array;
 * connectedMemberBox then walks from triangle to group to triangle. The map must come from the
 * same positions that are passed to the walk.
 */
#include "member-box.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tc {

namespace {

using Key = std::array<std::int64_t, 3>;

Key keyOf(const float* p) {
    // Truncation toward zero, as the key is defined; the product is taken in double so that
    // 1.2345 ft keys as 1234 whatever the float rounding of the product would do.
    return {static_cast<std::int64_t>(double(p[0]) * 1000), static_cast<std::int64_t>(double(p[1]) * 1000),
            static_cast<std::int64_t>(double(p[2]) * 1000)};
}

} // namespace

VertexMap::VertexMap(const std::vector<float>& positions) {
    // Dividing by 9 first drops an incomplete last triangle: 20 floats give 2 triangles and 6
    // corners.
    const std::size_t corners = positions.size() / 9 * 3;
    std::vector<Key> keys(corners);
    for (std::size_t c = 0; c < corners; ++c) keys[c] = keyOf(positions.data() + c * 3);
    std::vector<std::uint32_t> order(corners);
    std::iota(order.begin(), order.end(), 0u);
    // Equal keys end up side by side, and the index tie-break keeps each group's triangles
    // ascending, which the repeat check below relies on.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keys[a] != keys[b] ? keys[a] < keys[b] : a < b;
    });
    cornerGroup_.resize(corners);
    members_.reserve(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        if (i == 0 || keys[order[i]] != keys[order[i - 1]])
            groupStart_.push_back(static_cast<std::uint32_t>(members_.size()));
        const std::uint32_t triangle = order[i] / 3;
        // Corners of one triangle sort together within a group, so a repeat is the previous entry.
        if (members_.size() == groupStart_.back() || members_.back() != triangle) members_.push_back(triangle);
        cornerGroup_[order[i]] = static_cast<std::uint32_t>(groupStart_.size() - 1);
    }
    // This closing offset lets groupEnd read one past the last group; for an empty mesh it is the
    // sole entry, so groupCount is 0.
    groupStart_.push_back(static_cast<std::uint32_t>(members_.size()));
}

Bounds connectedMemberBox(const std::vector<float>& positions, const VertexMap& map, std::size_t triangle) {
    Bounds box;
    const std::size_t triangles = std::min(positions.size() / 9, map.triangleCount());
    if (triangle >= triangles) return box;
    std::vector<bool> reached(triangles), groupDone(map.groupCount());
    std::vector<std::uint32_t> queue{static_cast<std::uint32_t>(triangle)};
    reached[triangle] = true;
    // The queue grows during the loop, so it is walked by index; push_back could invalidate
    // iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t t = queue[next];
        for (int corner = 0; corner < 3; ++corner) {
            box.include(vertexAt(positions.data(), t, corner));
            const std::size_t group = map.groupOf(t, corner);
            // Expanding a group once is enough, since that already queued all its triangles.
            if (groupDone[group]) continue;
            groupDone[group] = true;
            for (const std::uint32_t* m = map.groupBegin(group); m != map.groupEnd(group); ++m)
                if (*m < triangles && !reached[*m]) {
                    reached[*m] = true;
                    queue.push_back(*m);
                }
        }
    }
    return box;
}

} // namespace tc
