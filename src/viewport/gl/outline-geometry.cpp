#include "outline-geometry.h"

namespace tc {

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
                appendPoint(strips.starts, corner(i));
                appendPoint(strips.ends, corner(i | axis));
                strips.corners.insert(strips.corners.end(), {end, side});
            }
        }
    return strips;
}

} // namespace tc
