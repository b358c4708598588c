// The shed as the 3D files carry it: one entry per layer the view shows, with its triangles and
// the colour and surface of the current colour scheme.
#pragma once

#include "layer-objects.h"
#include "view-state.h"

#include <string>
#include <vector>

namespace tc {

struct SceneLayer {
    std::string name;
    LayerData positions; // the engine's triangles, nine floats each, in feet with z up
    Rgb color = 0xFFFFFF; // the layer's colour in the scheme (sRGB)
    Material material;    // roughness, metalness, opacity (glass is translucent)
};

// The non-empty layers `view` builds (its mode) and shows (its group switches), in the view's
// order, coloured by its scheme and the design's colours.
std::vector<SceneLayer> sceneLayers(const FramingResult& result, const ShedConfig& design, const ViewState& view);

} // namespace tc
