// The ground square and the one-foot grid under the model, as plain vertex arrays (feet, z up).
#pragma once

#include <vector>

namespace tc {

inline constexpr double GROUND_SIZE = 100.0;         // square, centred on the origin
inline constexpr double GROUND_Z = -0.01;            // just under the skids, which start at z = 0
inline constexpr double GROUND_TEXTURE_REPEAT = 4.0; // one tile covers 25 × 25 ft
inline constexpr float GROUND_ROUGHNESS = 0.9f;      // metalness 0; the texture carries the colour
// The ground fades into the sky colour over the last part of each line of sight across it, from
// this share of the way to its edge, so its edges never show as a hard band against the sky.
inline constexpr float GROUND_FADE_START = 0.55f;
inline constexpr double GRID_Z = -0.005;   // between the ground and the floor
inline constexpr int GRID_DIVISIONS = 100; // one-foot cells over the ground square

struct GroundMesh {
    std::vector<float> positions; // two triangles
    std::vector<float> uvs;       // image x along +x, image top towards +y, repeated 4 times
};

// The ground square.
GroundMesh groundMesh();

struct GridLines {
    std::vector<float> positions; // two points per line
    std::vector<float> colors;    // sRGB, one per point: #444444 on the two centre lines, #333333 elsewhere
};

// The grid's lines parallel to x and to y, 101 each.
GridLines gridLines();

} // namespace tc
