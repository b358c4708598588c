/*
 * Selects the layers a view shows and pairs their triangles with the colour and surface of its
 * scheme.
 */
#include "scene-layers.h"

#include "layer-groups.h"
#include "layer-meshes.h"

namespace tc {

std::vector<SceneLayer> sceneLayers(const FramingResult& result, const ShedConfig& design, const ViewState& view) {
    const bool t1_11 = hasT1_11Siding(design);
    std::vector<SceneLayer> layers;
    for (const auto& [name, data] : layersOfView(result, view.mode)) {
        // The null check must come first, since data is dereferenced next; a skipped layer leaves
        // no entry.
        if (!data || data->empty() || !isLayerVisible(name, view.groups, t1_11)) continue;
        layers.push_back({std::string(name), data, colorForLayer(name, view.scheme, design),
                          materialForLayer(name, view.scheme, design)});
    }
    return layers;
}

} // namespace tc
