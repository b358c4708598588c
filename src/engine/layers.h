// The layer vocabulary: every layer the engine, the viewport's colour and group tables and the
// documents know, in the fixed order of the result maps.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tc {

enum class Layer {
    skids,
    rim_joists,
    floor_joists,
    beam,
    blocking,
    subfloor,
    plates,
    studs,
    king_studs,
    jack_studs,
    headers,
    cripples,
    sills,
    gable_studs,
    rafters,
    ridge,
    gussets,
    rafter_ties,
    collar_ties,
    hurricane_ties,
    siding,
    gable_siding,
    sheathing,
    roof_sheathing,
    shingles,
    trim,
    opening_trim,
    door_panel_trim,
    fascia,
    soffit,
    drip_edge,
    door_rails,
    door_stiles,
    door_brace_lower,
    door_brace_upper,
    door_siding,
    door_hardware,
    window_frame,
    window_glass,
    dormer_frame,
    dormer_rafters,
    dormer_siding,
    dormer_sheathing,
    dormer_shingles,
    foundation,
    door_track,
    ramp_stringers,
    ramp_decking,
};

// Which result map a layer is filed in.
enum class LayerClass { envelope, framing, both };

struct LayerInfo {
    Layer layer;
    std::string_view name;
    LayerClass layerClass;
};

inline constexpr std::size_t LAYER_COUNT = static_cast<std::size_t>(Layer::ramp_decking) + 1;

extern const std::array<LayerInfo, LAYER_COUNT> LAYER_VOCABULARY;

inline const LayerInfo& layerInfo(Layer layer) {
    return LAYER_VOCABULARY[static_cast<std::size_t>(layer)];
}

// The layer with this name, or nothing.
std::optional<Layer> layerNamed(std::string_view name);

} // namespace tc
