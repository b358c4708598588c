// Colour schemes for plain-coloured layers, and the design colours that override them.
#pragma once

#include "shed-templates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tc {

// A 24-bit colour, 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb UNLISTED_LAYER_COLOR = 0xCCCCCC;

enum class ColorScheme { type, member, size };

struct ColorSchemeName {
    ColorScheme scheme;
    std::string_view name; // "type", "member", "size"
};

// The three schemes, "type" (the one in force at start) first. Their colours per layer are in
// LAYER_STYLES.
inline constexpr std::array<ColorSchemeName, 3> COLOR_SCHEMES = {{
    {ColorScheme::type, "type"},
    {ColorScheme::member, "member"},
    {ColorScheme::size, "size"},
}};

// The scheme a name selects; an unknown name counts as "type".
ColorScheme colorSchemeNamed(std::string_view name);

// The colour of "#rrggbb" (either letter case), or nothing for any other text.
std::optional<Rgb> parseHexColor(std::string_view text);

// The design colour stored at key (SIDING_COLOR, SHINGLE_COLOR, TRIM_COLOR), or nothing when it is
// unset or not "#" and six hexadecimal digits: a malformed colour from a link counts as unset.
std::optional<Rgb> designColor(const ShedConfig& config, std::string_view key);

// The scheme's colour for a layer, #CCCCCC when the scheme has none or the name is no engine layer.
Rgb schemeColor(std::string_view layer, ColorScheme scheme);

// Colour of a plain-coloured layer: the design's TRIM_COLOR for the trim layers and soffit,
// SIDING_COLOR for the siding layers, SHINGLE_COLOR for the shingle layers, when set; otherwise
// the scheme's colour.
Rgb colorForLayer(std::string_view layer, ColorScheme scheme, const ShedConfig& config);

} // namespace tc
