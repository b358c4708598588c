// How each engine layer is shown: the groups that switch it, its colour in each scheme, the
// material it is drawn with and the design colour that overrides it. One row per tc::Layer, so a
// style for a name that is no engine layer cannot be written.
#pragma once

#include "color-schemes.h"
#include "layer-groups.h"
#include "layers.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tc {

// The groups a layer belongs to, one bit per row of LAYER_GROUPS.
using GroupSet = std::uint16_t;

namespace groups {
inline constexpr GroupSet floor = 1 << 0, subfloor = 1 << 1, walls = 1 << 2, doors_windows = 1 << 3,
                          roof = 1 << 4, sheathing = 1 << 5, siding = 1 << 6, shingles = 1 << 7,
                          trim = 1 << 8;
} // namespace groups

// The design colour that replaces a layer's scheme colour when the design sets it.
enum class DesignColor { none, trim, siding, shingles };

struct LayerStyle {
    Layer layer;
    GroupSet groups;
    std::array<Rgb, 3> colors; // by ColorScheme (type, member, size); #CCCCCC where a scheme has none
    MaterialKind material;
    DesignColor designColor = DesignColor::none;
    bool t1_11 = false; // T1-11 plywood when the design's siding is T1-11, so sheathing too

    bool isLumber() const { return material == MaterialKind::lumber; }
    bool inGroup(std::size_t groupIndex) const { return (groups >> groupIndex & 1) != 0; }
    Rgb schemeColor(ColorScheme scheme) const { return colors[static_cast<std::size_t>(scheme)]; }
};

// Indexed by tc::Layer, in vocabulary order.
extern const std::array<LayerStyle, LAYER_COUNT> LAYER_STYLES;

inline const LayerStyle& layerStyle(Layer layer) {
    return LAYER_STYLES[static_cast<std::size_t>(layer)];
}

// The style of the engine layer with this name, or nullptr for any other name.
const LayerStyle* layerStyleNamed(std::string_view name);

// The design key of a design colour: TRIM_COLOR, SIDING_COLOR or SHINGLE_COLOR ("" for none).
std::string_view designColorKey(DesignColor color);

} // namespace tc
