// Feature-edge extraction for the black edge overlays.
#pragma once

#include <span>
#include <vector>

namespace tc {

inline constexpr double FEATURE_EDGE_ANGLE_DEG = 15.0;

// Line segments (six floats: two points) along the edges worth drawing in a triangle soup of nine
// floats per triangle: an edge shared by two triangles whose normals differ by more than
// `creaseAngleDeg`, or used by one triangle only. Triangles with two corners at one position
// (rounded to four decimals) are skipped.
//
// The soup is read as pieces first: a run of triangles laid out like one of the engine's closed
// primitives (box, sloped box, double-sided triangle), with bit-identical shared corners, is
// outlined on its own, so a piece keeps its outline where it sits flush against a neighbour.
// The remaining triangles are matched with each other by position rounded to four decimals; an
// edge is shared when the second triangle runs it in the opposite direction, as consistently
// wound neighbours do.
std::vector<float> featureEdges(const std::vector<float>& positions,
                                double creaseAngleDeg = FEATURE_EDGE_ANGLE_DEG);

// The same, given the soup's flatNormals so they are not computed twice (normals of another
// length are ignored and computed afresh).
std::vector<float> featureEdges(const std::vector<float>& positions, std::span<const float> normals,
                                double creaseAngleDeg = FEATURE_EDGE_ANGLE_DEG);

} // namespace tc
