// The shed as a binary glTF 2.0 file (.glb), for other 3D tools: one node and mesh per layer,
// named by the layer, with its material; metres with y up, as the format requires.
#pragma once

#include "scene-layers.h"

#include <string>
#include <vector>

namespace tc {

struct GlbBytes {
    std::string bytes; // the whole file; empty on failure
    std::string error; // what failed, when bytes is empty
};

// Positions and flat normals per layer (triangles as the engine gives them, not indexed), the
// engine's feet with z up turned into metres with y up (x stays east, up becomes y, north becomes
// -z). Each material: the layer's colour as the base colour (linear), its roughness and
// metalness, double-sided; glass blended with its opacity.
GlbBytes writeGlb(const std::vector<SceneLayer>& layers);

} // namespace tc
