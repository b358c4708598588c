/*
 * Holds one fixed row of display settings per engine layer and answers lookups into those rows.
 * The rows are written as a compile-time table so that their order can be checked during the
 * build, then copied into the array other sources link against. A lookup by name first becomes a
 * Layer value, and that value is used directly as the row index, so row order and enum order must
 * agree. A row refers to a design colour only by kind; a separate switch turns that kind into the
 * key under which the design stores it.
 */
#include "layer-styles.h"

namespace tc {

namespace {

using namespace groups;
using L = Layer;
using M = MaterialKind;
using D = DesignColor;

// Same value as for unlisted layers, used where a scheme has no colour of its own: the soffit in
// all three schemes, door rails, stiles and braces only in "size".
constexpr Rgb GREY = UNLISTED_LAYER_COLOR;
constexpr Rgb WOOD = 0x6F4B26; // every lumber layer in "type": the wood-grain texture's own colour
// Sheet goods in "type" and "size"; "member" gives these layers their own shades.
constexpr Rgb SHEET = 0xE8D8A0;
constexpr Rgb FINISH = 0xAAAAAA; // "size": siding, roofing, trim and glazing
constexpr Rgb METAL = 0xB8C8D8;
// The window frame shares this white but names no design colour, so setting TRIM_COLOR does not
// replace it there.
constexpr Rgb WHITE_TRIM = 0xF5F5F5;
constexpr Rgb SKIN = 0xC8B898;
constexpr Rgb ROOFING = 0x2A2A2A;
// One layer each, in "type" and "member"; "size" paints all three with FINISH.
constexpr Rgb CONCRETE = 0x9E9A94, TRACK_STEEL = 0x3A3A3A, DECKING = 0xA88A5C;
// Used only in the "size" column. The choice is fixed per row, so rafters stay FRAMING_2X6
// whatever the design's dimensions.
constexpr Rgb FRAMING_2X4 = 0xF2D49B, FRAMING_2X6 = 0xB5651D, FRAMING_2X8 = 0xD4A056, FRAMING_4X6 = 0x5C3A1E;

// clang-format off
//  layer                groups                   colours: type, member, size      material, design colour, T1-11
constexpr std::array<LayerStyle, LAYER_COUNT> STYLES = {{
    {L::skids,            floor,                   {WOOD, 0x8B4513, FRAMING_4X6}, M::lumber},
    {L::rim_joists,       floor | walls,           {WOOD, 0xD2B48C, FRAMING_2X8}, M::lumber},
    {L::floor_joists,     floor,                   {WOOD, 0xC4A882, FRAMING_2X8}, M::lumber},
    {L::beam,             floor,                   {WOOD, 0xCC6600, FRAMING_4X6}, M::lumber},
    {L::blocking,         floor,                   {WOOD, 0xB8860B, FRAMING_2X8}, M::lumber},
    {L::subfloor,         subfloor,                {SHEET, 0xF5DEB3, SHEET}, M::plain},
    {L::plates,           walls,                   {WOOD, 0xB8860B, FRAMING_2X4}, M::lumber},
    {L::studs,            walls,                   {WOOD, 0xDEB887, FRAMING_2X4}, M::lumber},
    {L::king_studs,       walls,                   {WOOD, 0xCD853F, FRAMING_2X4}, M::lumber},
    {L::jack_studs,       walls,                   {WOOD, 0xCD853F, FRAMING_2X4}, M::lumber},
    {L::headers,          walls,                   {WOOD, 0xFF6633, FRAMING_2X8}, M::lumber},
    {L::cripples,         walls,                   {WOOD, 0xBDB76B, FRAMING_2X4}, M::lumber},
    {L::sills,            walls,                   {WOOD, 0xB8860B, FRAMING_2X4}, M::lumber},
    {L::gable_studs,      walls | roof,            {WOOD, 0xDAA520, FRAMING_2X4}, M::lumber},
    {L::rafters,          roof,                    {WOOD, 0xA0522D, FRAMING_2X6}, M::lumber},
    {L::ridge,            roof,                    {WOOD, 0x8B4513, FRAMING_2X6}, M::lumber},
    {L::gussets,          roof,                    {SHEET, 0xD4A96A, SHEET}, M::plain},
    {L::rafter_ties,      roof,                    {WOOD, 0xE07020, FRAMING_2X4}, M::lumber},
    {L::collar_ties,      roof,                    {WOOD, 0xBC8F8F, FRAMING_2X4}, M::lumber},
    {L::hurricane_ties,   roof,                    {METAL, METAL, METAL}, M::plain},
    {L::siding,           siding,                  {SKIN, SKIN, FINISH}, M::siding, D::siding, true},
    {L::gable_siding,     roof | siding,           {SKIN, SKIN, FINISH}, M::siding, D::siding, true},
    {L::sheathing,        sheathing,               {SHEET, 0xD2B48C, SHEET}, M::plain},
    {L::roof_sheathing,   roof | sheathing,        {SHEET, 0xD2B48C, SHEET}, M::plain},
    {L::shingles,         roof | shingles,         {ROOFING, ROOFING, FINISH}, M::shingles, D::shingles},
    {L::trim,             trim,                    {WHITE_TRIM, WHITE_TRIM, FINISH}, M::plain, D::trim},
    {L::opening_trim,     trim,                    {WHITE_TRIM, WHITE_TRIM, FINISH}, M::plain, D::trim},
    {L::door_panel_trim,  doors_windows | trim,    {WHITE_TRIM, WHITE_TRIM, FINISH}, M::plain, D::trim},
    {L::fascia,           roof | trim,             {0xE8E8E8, 0xE8E8E8, FINISH}, M::plain, D::trim},
    {L::soffit,           roof | trim,             {GREY, GREY, GREY}, M::plain, D::trim},
    {L::drip_edge,        roof,                    {0xFFFFFF, 0xFFFFFF, METAL}, M::plain},
    {L::door_rails,       doors_windows,           {WOOD, 0xC4A882, GREY}, M::lumber},
    {L::door_stiles,      doors_windows,           {WOOD, 0xC4A882, GREY}, M::lumber},
    {L::door_brace_lower, doors_windows,           {WOOD, 0xB8966A, GREY}, M::lumber},
    {L::door_brace_upper, doors_windows,           {WOOD, 0xB8966A, GREY}, M::lumber},
    {L::door_siding,      doors_windows | siding,  {SKIN, SKIN, FINISH}, M::siding, D::siding, true},
    {L::door_hardware,    doors_windows,           {0x222222, 0x222222, METAL}, M::plain},
    {L::window_frame,     doors_windows,           {WHITE_TRIM, WHITE_TRIM, FINISH}, M::plain},
    {L::window_glass,     doors_windows,           {0x88BBDD, 0x88BBDD, FINISH}, M::glass},
    {L::dormer_frame,     roof,                    {WOOD, 0xC4A882, FRAMING_2X4}, M::lumber},
    {L::dormer_rafters,   roof,                    {WOOD, 0xA0522D, FRAMING_2X4}, M::lumber},
    {L::dormer_siding,    roof,                    {SKIN, SKIN, FINISH}, M::siding, D::siding},
    {L::dormer_sheathing, roof,                    {SHEET, 0xD2B48C, SHEET}, M::plain},
    {L::dormer_shingles,  roof,                    {ROOFING, ROOFING, FINISH}, M::plain, D::shingles},
    {L::foundation,       floor,                   {CONCRETE, CONCRETE, FINISH}, M::plain},
    {L::door_track,       doors_windows,           {TRACK_STEEL, TRACK_STEEL, FINISH}, M::plain},
    {L::ramp_stringers,   floor,                   {WOOD, 0x8B4513, FRAMING_2X6}, M::lumber},
    {L::ramp_decking,     floor,                   {DECKING, DECKING, FINISH}, M::plain},
}};
// clang-format on

constexpr bool inVocabularyOrder(const std::array<LayerStyle, LAYER_COUNT>& styles) {
    // Swapping the first two rows would put rim_joists, value 1, at index 0 and fail at once. A
    // forgotten last row fails too: the array fills it with zeros, so its layer reads 0 instead of
    // its index.
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (static_cast<std::size_t>(styles[i].layer) != i) return false;
    return true;
}
// layerStyle() indexes with no check of its own and relies on this. A new Layer needs its row at
// the same position as its enumerator.
static_assert(inVocabularyOrder(STYLES), "one style row per layer, in the order of tc::Layer");

} // namespace

// STYLES is private to this source; the extern declaration in the header gives this copy external
// linkage. Its initializer is a constant, so it is ready before any dynamic initialization runs.
const std::array<LayerStyle, LAYER_COUNT> LAYER_STYLES = STYLES;

const LayerStyle* layerStyleNamed(std::string_view name) {
    std::optional<Layer> layer = layerNamed(name);
    // The pointer leads into LAYER_STYLES itself, so it stays valid for the whole run and must not
    // be deleted. Layer::studs, for example, yields the address of row 7.
    return layer ? &layerStyle(*layer) : nullptr;
}

std::string_view designColorKey(DesignColor color) {
    switch (color) {
    case DesignColor::trim:
        return "TRIM_COLOR";
    case DesignColor::siding:
        return "SIDING_COLOR";
    case DesignColor::shingles:
        return "SHINGLE_COLOR";
    // Listed rather than left to a default, so compilers that warn about unhandled enumerators can
    // point here when a DesignColor is added.
    case DesignColor::none:
        break;
    }
    return "";
}

} // namespace tc
