// The CPU side of one rebuild of the 3D view, as the window runs it on every edit: engine, layer
// meshes with texture coordinates and edge overlays, visibility, framing box.
#pragma once

#include "layer-groups.h"
#include "layer-meshes.h"
#include "shed-engine.h"
#include "view-layers.h"

namespace tc::bench {

inline Bounds rebuildCpu(const ShedConfig& config) {
    FramingResult result = generateShed(config);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(result, ViewMode::envelope), ColorScheme::type, config);
    applyLayerVisibility(objects, ALL_GROUPS_ON, config);
    return modelBounds(objects);
}

} // namespace tc::bench
