// Flat per-triangle normals of a triangle soup.
#pragma once

#include <cmath>
#include <vector>

namespace tc {

// The unit normal of the triangle at `p` (nine floats) into n, zero for a degenerate triangle.
// Single precision is plenty for shading and the crease test.
inline void triangleNormal(const float* p, float n[3]) {
    float ax = p[3] - p[0], ay = p[4] - p[1], az = p[5] - p[2];
    float bx = p[6] - p[0], by = p[7] - p[1], bz = p[8] - p[2];
    float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    float inv = len > 0 ? 1.0f / len : 0.0f;
    n[0] = nx * inv, n[1] = ny * inv, n[2] = nz * inv;
}

// Each vertex gets its triangle's unit normal, (P1 - P0) × (P2 - P0) normalised, zero for a
// degenerate triangle. `positions` holds nine floats per triangle; the result has the same length.
std::vector<float> flatNormals(const std::vector<float>& positions);

} // namespace tc
