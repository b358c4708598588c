// Feature-edge extraction for the black edge overlays.
#pragma once

#include <vector>

namespace tc {

inline constexpr double FEATURE_EDGE_ANGLE_DEG = 15.0;

// Line segments (six floats: two points) along the edges worth drawing in a triangle soup of nine
// floats per triangle: an edge shared by two triangles whose normals differ by more than
// `creaseAngleDeg`, or used by one triangle only. Vertices are matched by position rounded to four
// decimals; an edge is shared when the second triangle runs it in the opposite direction, as
// consistently wound neighbours do. Triangles with two corners at one rounded position are skipped.
std::vector<float> featureEdges(const std::vector<float>& positions,
                                double creaseAngleDeg = FEATURE_EDGE_ANGLE_DEG);

} // namespace tc
