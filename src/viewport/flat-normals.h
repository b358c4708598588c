// Flat per-triangle normals of a triangle soup.
#pragma once

#include <vector>

namespace tc {

// Each vertex gets its triangle's unit normal, (P1 - P0) × (P2 - P0) normalised, zero for a
// degenerate triangle. `positions` holds nine floats per triangle; the result has the same length.
std::vector<float> flatNormals(const std::vector<float>& positions);

} // namespace tc
