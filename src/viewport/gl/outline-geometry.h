// The selection outline's vertex arrays: a box's 12 edges, each a strip of triangles that the
// outline program widens on screen, so the line is as many pixels wide as asked on any driver
// (core-profile OpenGL need not draw GL_LINES wider than one pixel).
#pragma once

#include "bounds.h"

#include <vector>

namespace tc {

// Twelve vertices per edge; every vertex carries both ends of its edge, and which corner it is.
struct OutlineStrips {
    std::vector<float> starts;  // x, y, z of the edge's first end
    std::vector<float> ends;    // x, y, z of its other end
    std::vector<float> corners; // 0 at the first end or 1 at the other, then the side: -1, 0 (on
                                // the edge) or 1
};

// The four triangles of a strip, as (end, side) corners: two on each side of the edge, so that
// the edge itself is a line of vertices.
inline constexpr float STRIP_CORNERS[12][2] = {{0, -1}, {1, -1}, {1, 0}, {0, -1}, {1, 0}, {0, 0},
                                               {0, 0},  {1, 0},  {1, 1}, {0, 0},  {1, 1}, {0, 1}};

// Appends x, y and z of `p` as floats.
inline void appendPoint(std::vector<float>& to, Vec3 p) {
    to.insert(to.end(), {float(p.x), float(p.y), float(p.z)});
}

// The 12 edges of `box`; nothing for an empty box.
OutlineStrips outlineStrips(const Bounds& box);

} // namespace tc
