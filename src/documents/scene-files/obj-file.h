// The shed as a Wavefront OBJ file with its material library, for tools that read OBJ.
#pragma once

#include "scene-layers.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct ObjFiles {
    std::string obj;
    std::string mtl;
};

// OBJ in the engine's own units and axes (feet, z up): one group per layer using the material of
// the same name, its triangles with one normal per face. `mtlFileName` is the name the OBJ refers
// to its library by (beside it). The library holds one material per layer: the layer's colour as
// diffuse colour, its opacity as dissolve.
ObjFiles writeObj(const std::vector<SceneLayer>& layers, std::string_view mtlFileName);

} // namespace tc
