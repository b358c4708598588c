// Running boxes of float points for the per-triangle loops: three side by side, one per point of
// each group of three (a triangle's corners), so their comparisons do not wait on each other.
#pragma once

#include "bounds.h"
#include "float4.h"

namespace tc {

// Every box starts at the same point; a point replaces a bound only when strictly beyond it, so a
// NaN never does and the first of equal bounds (0 and -0) stays.
struct RunningBoxes {
    simd::Float4 lo[3], hi[3];

    explicit RunningBoxes(simd::Float4 start) { lo[0] = lo[1] = lo[2] = hi[0] = hi[1] = hi[2] = start; }

    void add(int box, simd::Float4 p) {
        lo[box] = simd::lower(p, lo[box]);
        hi[box] = simd::upper(p, hi[box]);
    }

    // The corners of the triangles at p, each to its box; reads only the triangles' own floats.
    void addTriangles(const float* p, std::size_t triangles) {
        for (std::size_t t = 0; t < triangles; ++t, p += 9) {
            const simd::Float4 last = simd::load(p + 5);
            add(0, simd::load(p));
            add(1, simd::load(p + 3));
            add(2, __builtin_shufflevector(last, last, 1, 2, 3, 3));
        }
    }

    // The union of the three boxes, each box's low corner then its high corner in turn.
    Bounds bounds() const {
        Bounds box;
        for (int k = 0; k < 3; ++k) {
            box.include(Vec3{lo[k][0], lo[k][1], lo[k][2]});
            box.include(Vec3{hi[k][0], hi[k][1], hi[k][2]});
        }
        return box;
    }
};

} // namespace tc
