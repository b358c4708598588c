/*
 * Merges the engine's framing and envelope tables into the one list of layers a view mode builds,
 * and measures the box around that same list.
 */
#include "view-layers.h"

namespace tc {

std::string_view viewModeName(ViewMode mode) {
    return mode == ViewMode::framing ? "framing" : "envelope";
}

ViewMode viewModeNamed(std::string_view name) {
    return name == "framing" ? ViewMode::framing : ViewMode::envelope;
}

LayerMap layersOfView(const FramingResult& result, ViewMode mode) {
    LayerMap view = result.framing;
    if (mode == ViewMode::framing) return view;
    view.layers.reserve(view.layers.size() + result.envelope.layers.size());
    // The search stops at the framing entries, so appended layers are not matched again: framing
    // A, B with envelope B, C gives A, B with the envelope's array, C.
    const std::size_t framingCount = view.layers.size();
    for (const auto& [name, data] : result.envelope) {
        bool placed = false;
        for (std::size_t i = 0; i < framingCount && !placed; ++i) {
            if (view.layers[i].first != name) continue;
            view.layers[i].second = data;
            placed = true;
        }
        if (!placed) view.layers.emplace_back(name, data);
    }
    return view;
}

Bounds viewBounds(const FramingResult& result, ViewMode mode) {
    // A layer without an array adds nothing to the box.
    Bounds box;
    for (const auto& [name, data] : layersOfView(result, mode))
        if (data) box.include(boundsOfPoints(data->data(), data->size()));
    return box;
}

} // namespace tc
