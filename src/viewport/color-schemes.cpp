/*
 * Resolves a layer name to a colour. The layer's style names the design key that may override it;
 * a valid "#rrggbb" stored there wins, and otherwise the scheme's colour applies. Layers without a
 * style get UNLISTED_LAYER_COLOR whatever the design holds.
 */
#include "color-schemes.h"

#include "layer-styles.h"

#include <string>

namespace tc {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

ColorScheme colorSchemeNamed(std::string_view name) {
    for (const auto& table : COLOR_SCHEMES)
        if (table.name == name) return table.scheme;
    return ColorScheme::type;
}

std::optional<Rgb> parseHexColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    Rgb color = 0;
    for (char c : text.substr(1)) {
        int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        // Each digit shifts the earlier ones up four bits: "#1a2b3c" goes 0x1, 0x1A, 0x1A2 and
        // ends at 0x1A2B3C. The length check above keeps the result within 24 bits.
        color = color << 4 | static_cast<Rgb>(digit);
    }
    return color;
}

std::optional<Rgb> designColor(const ShedConfig& config, std::string_view key) {
    return parseHexColor(textOr(config, key, ""));
}

Rgb schemeColor(std::string_view layer, ColorScheme scheme) {
    const LayerStyle* style = layerStyleNamed(layer);
    return style ? style->schemeColor(scheme) : UNLISTED_LAYER_COLOR;
}

Rgb colorForLayer(std::string_view layer, ColorScheme scheme, const ShedConfig& config) {
    const LayerStyle* style = layerStyleNamed(layer);
    if (!style) return UNLISTED_LAYER_COLOR;
    std::optional<Rgb> design;
    if (style->designColor != DesignColor::none)
        design = designColor(config, designColorKey(style->designColor));
    return design.value_or(style->schemeColor(scheme));
}

} // namespace tc
