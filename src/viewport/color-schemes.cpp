#include "color-schemes.h"

#include <algorithm>
#include <string>

namespace tc {

namespace {

constexpr LayerColor TYPE_COLORS[] = {
    {"skids", 0x6F4B26},
    {"rim_joists", 0x6F4B26},
    {"floor_joists", 0x6F4B26},
    {"beam", 0x6F4B26},
    {"blocking", 0x6F4B26},
    {"plates", 0x6F4B26},
    {"studs", 0x6F4B26},
    {"king_studs", 0x6F4B26},
    {"jack_studs", 0x6F4B26},
    {"headers", 0x6F4B26},
    {"cripples", 0x6F4B26},
    {"sills", 0x6F4B26},
    {"corner_studs", 0x6F4B26},
    {"gable_studs", 0x6F4B26},
    {"rafters", 0x6F4B26},
    {"ridge", 0x6F4B26},
    {"rafter_ties", 0x6F4B26},
    {"collar_ties", 0x6F4B26},
    {"door_rails", 0x6F4B26},
    {"door_stiles", 0x6F4B26},
    {"door_brace_lower", 0x6F4B26},
    {"door_brace_upper", 0x6F4B26},
    {"dormer_frame", 0x6F4B26},
    {"dormer_rafters", 0x6F4B26},
    {"hurricane_ties", 0xB8C8D8},
    {"gussets", 0xE8D8A0},
    {"subfloor", 0xE8D8A0},
    {"sheathing", 0xE8D8A0},
    {"roof_sheathing", 0xE8D8A0},
    {"dormer_sheathing", 0xE8D8A0},
    {"door_hardware", 0x222222},
    {"window_frame", 0xF5F5F5},
    {"trim", 0xF5F5F5},
    {"opening_trim", 0xF5F5F5},
    {"door_panel_trim", 0xF5F5F5},
    {"window_glass", 0x88BBDD},
    {"siding", 0xC8B898},
    {"gable_siding", 0xC8B898},
    {"door_siding", 0xC8B898},
    {"dormer_siding", 0xC8B898},
    {"shingles", 0x2A2A2A},
    {"dormer_shingles", 0x2A2A2A},
    {"fascia", 0xE8E8E8},
    {"drip_edge", 0xFFFFFF},
};

constexpr LayerColor MEMBER_COLORS[] = {
    {"skids", 0x8B4513},
    {"ridge", 0x8B4513},
    {"rim_joists", 0xD2B48C},
    {"sheathing", 0xD2B48C},
    {"roof_sheathing", 0xD2B48C},
    {"dormer_sheathing", 0xD2B48C},
    {"floor_joists", 0xC4A882},
    {"door_rails", 0xC4A882},
    {"door_stiles", 0xC4A882},
    {"dormer_frame", 0xC4A882},
    {"beam", 0xCC6600},
    {"blocking", 0xB8860B},
    {"plates", 0xB8860B},
    {"sills", 0xB8860B},
    {"subfloor", 0xF5DEB3},
    {"studs", 0xDEB887},
    {"corner_studs", 0xDEB887},
    {"king_studs", 0xCD853F},
    {"jack_studs", 0xCD853F},
    {"headers", 0xFF6633},
    {"cripples", 0xBDB76B},
    {"gable_studs", 0xDAA520},
    {"rafters", 0xA0522D},
    {"dormer_rafters", 0xA0522D},
    {"gussets", 0xD4A96A},
    {"hurricane_ties", 0xB8C8D8},
    {"rafter_ties", 0xE07020},
    {"collar_ties", 0xBC8F8F},
    {"siding", 0xC8B898},
    {"gable_siding", 0xC8B898},
    {"door_siding", 0xC8B898},
    {"dormer_siding", 0xC8B898},
    {"shingles", 0x2A2A2A},
    {"dormer_shingles", 0x2A2A2A},
    {"trim", 0xF5F5F5},
    {"opening_trim", 0xF5F5F5},
    {"door_panel_trim", 0xF5F5F5},
    {"window_frame", 0xF5F5F5},
    {"fascia", 0xE8E8E8},
    {"drip_edge", 0xFFFFFF},
    {"door_brace_lower", 0xB8966A},
    {"door_brace_upper", 0xB8966A},
    {"door_hardware", 0x222222},
    {"window_glass", 0x88BBDD},
};

// By nominal size class: 4x6, 2x4, 2x6, 2x8, sheet goods, metal, finish. The 2x10 (#8B4513) and
// 2x12 (#A0522D) classes hold no layer today.
constexpr LayerColor SIZE_COLORS[] = {
    {"skids", 0x5C3A1E},
    {"beam", 0x5C3A1E},
    {"plates", 0xF2D49B},
    {"studs", 0xF2D49B},
    {"king_studs", 0xF2D49B},
    {"jack_studs", 0xF2D49B},
    {"cripples", 0xF2D49B},
    {"sills", 0xF2D49B},
    {"corner_studs", 0xF2D49B},
    {"gable_studs", 0xF2D49B},
    {"rafter_ties", 0xF2D49B},
    {"collar_ties", 0xF2D49B},
    {"dormer_frame", 0xF2D49B},
    {"dormer_rafters", 0xF2D49B},
    {"rafters", 0xB5651D},
    {"ridge", 0xB5651D},
    {"rim_joists", 0xD4A056},
    {"floor_joists", 0xD4A056},
    {"blocking", 0xD4A056},
    {"headers", 0xD4A056},
    {"gussets", 0xE8D8A0},
    {"subfloor", 0xE8D8A0},
    {"sheathing", 0xE8D8A0},
    {"roof_sheathing", 0xE8D8A0},
    {"dormer_sheathing", 0xE8D8A0},
    {"hurricane_ties", 0xB8C8D8},
    {"drip_edge", 0xB8C8D8},
    {"door_hardware", 0xB8C8D8},
    {"siding", 0xAAAAAA},
    {"gable_siding", 0xAAAAAA},
    {"door_siding", 0xAAAAAA},
    {"shingles", 0xAAAAAA},
    {"trim", 0xAAAAAA},
    {"opening_trim", 0xAAAAAA},
    {"door_panel_trim", 0xAAAAAA},
    {"fascia", 0xAAAAAA},
    {"window_frame", 0xAAAAAA},
    {"window_glass", 0xAAAAAA},
    {"dormer_siding", 0xAAAAAA},
    {"dormer_shingles", 0xAAAAAA},
};

constexpr std::string_view TRIM_COLORED[] = {"trim", "opening_trim", "door_panel_trim", "fascia", "soffit"};
constexpr std::string_view SIDING_COLORED[] = {"siding", "gable_siding", "door_siding", "dormer_siding"};
constexpr std::string_view SHINGLE_COLORED[] = {"shingles", "dormer_shingles"};

template <class Names> bool contains(const Names& names, std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

const std::array<ColorSchemeTable, 3> COLOR_SCHEMES = {{
    {ColorScheme::type, "type", TYPE_COLORS},
    {ColorScheme::member, "member", MEMBER_COLORS},
    {ColorScheme::size, "size", SIZE_COLORS},
}};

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
        color = color << 4 | static_cast<Rgb>(digit);
    }
    return color;
}

std::optional<Rgb> designColor(const ShedConfig& config, std::string_view key) {
    return parseHexColor(textOr(config, key, ""));
}

Rgb schemeColor(std::string_view layer, ColorScheme scheme) {
    for (const auto& table : COLOR_SCHEMES) {
        if (table.scheme != scheme) continue;
        for (const auto& entry : table.colors)
            if (entry.layer == layer) return entry.color;
    }
    return UNLISTED_LAYER_COLOR;
}

Rgb colorForLayer(std::string_view layer, ColorScheme scheme, const ShedConfig& config) {
    std::optional<Rgb> design;
    if (contains(TRIM_COLORED, layer))
        design = designColor(config, "TRIM_COLOR");
    else if (contains(SIDING_COLORED, layer))
        design = designColor(config, "SIDING_COLOR");
    else if (contains(SHINGLE_COLORED, layer))
        design = designColor(config, "SHINGLE_COLOR");
    return design ? *design : schemeColor(layer, scheme);
}

} // namespace tc
