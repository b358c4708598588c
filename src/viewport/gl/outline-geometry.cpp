#include "outline-geometry.h"

namespace tc {

namespace {

// The four triangles of a strip, as (end, side) corners: two on each side of the edge, so that
// the edge itself is a line of vertices.
constexpr float STRIP_CORNERS[12][2] = {{0, -1}, {1, -1}, {1, 0}, {0, -1}, {1, 0}, {0, 0},
                                        {0, 0},  {1, 0},  {1, 1}, {0, 0},  {1, 1}, {0, 1}};

void append(std::vector<float>& to, Vec3 p) {
    to.insert(to.end(), {float(p.x), float(p.y), float(p.z)});
}

} // namespace

OutlineStrips outlineStrips(const Bounds& box) {
    OutlineStrips strips;
    if (box.isEmpty()) return strips;
    // Corner i takes max on x, y and z for bits 0, 1 and 2 of i; an edge joins two corners one bit
    // apart.
    auto corner = [&](int i) {
        return Vec3{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                    i & 4 ? box.max.z : box.min.z};
    };
    for (int i = 0; i < 8; ++i)
        for (int axis : {1, 2, 4}) {
            if (i & axis) continue;
            for (const auto& [end, side] : STRIP_CORNERS) {
                append(strips.starts, corner(i));
                append(strips.ends, corner(i | axis));
                strips.corners.insert(strips.corners.end(), {end, side});
            }
        }
    return strips;
}

} // namespace tc
