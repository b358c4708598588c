/*
 * Holds the one table that ties each layer to its name and to the result map it is filed in. It is
 * read two ways: layerInfo in the header indexes it by enum value, while layerNamed searches it by
 * name. The indexed read checks nothing, so the rows have to stand in exactly the enum's order.
 */
#include "layers.h"

namespace tc {

namespace {
constexpr LayerClass E = LayerClass::envelope, F = LayerClass::framing, EF = LayerClass::both;
} // namespace

// A new layer needs an enumerator and a row at the same position. Too many rows fail to compile,
// but too few do not: the rows missing at the end are value-initialised to Layer::skids with an
// empty name and the envelope class. LAYER_COUNT is taken from ramp_decking, so it must change if
// another enumerator becomes the last.
const std::array<LayerInfo, LAYER_COUNT> LAYER_VOCABULARY = {{
    {Layer::skids, "skids", EF},
    {Layer::rim_joists, "rim_joists", F},
    {Layer::floor_joists, "floor_joists", F},
    {Layer::beam, "beam", F},
    {Layer::blocking, "blocking", F},
    {Layer::subfloor, "subfloor", E},
    {Layer::plates, "plates", F},
    {Layer::studs, "studs", F},
    {Layer::king_studs, "king_studs", F},
    {Layer::jack_studs, "jack_studs", F},
    {Layer::headers, "headers", F},
    {Layer::cripples, "cripples", F},
    {Layer::sills, "sills", F},
    {Layer::gable_studs, "gable_studs", F},
    {Layer::rafters, "rafters", F},
    {Layer::ridge, "ridge", F},
    {Layer::gussets, "gussets", F},
    {Layer::rafter_ties, "rafter_ties", F},
    {Layer::collar_ties, "collar_ties", F},
    {Layer::hurricane_ties, "hurricane_ties", F},
    {Layer::siding, "siding", E},
    {Layer::gable_siding, "gable_siding", E},
    {Layer::sheathing, "sheathing", E},
    {Layer::roof_sheathing, "roof_sheathing", E},
    {Layer::shingles, "shingles", E},
    {Layer::trim, "trim", E},
    {Layer::opening_trim, "opening_trim", E},
    {Layer::door_panel_trim, "door_panel_trim", E},
    {Layer::fascia, "fascia", E},
    {Layer::soffit, "soffit", E},
    {Layer::drip_edge, "drip_edge", E},
    {Layer::door_rails, "door_rails", F},
    {Layer::door_stiles, "door_stiles", F},
    {Layer::door_brace_lower, "door_brace_lower", F},
    {Layer::door_brace_upper, "door_brace_upper", F},
    {Layer::door_siding, "door_siding", E},
    {Layer::door_hardware, "door_hardware", E},
    {Layer::window_frame, "window_frame", E},
    {Layer::window_glass, "window_glass", E},
    {Layer::dormer_frame, "dormer_frame", F},
    {Layer::dormer_rafters, "dormer_rafters", F},
    {Layer::dormer_siding, "dormer_siding", E},
    {Layer::dormer_sheathing, "dormer_sheathing", E},
    {Layer::dormer_shingles, "dormer_shingles", E},
    {Layer::foundation, "foundation", EF},
    {Layer::door_track, "door_track", E},
    {Layer::ramp_stringers, "ramp_stringers", F},
    {Layer::ramp_decking, "ramp_decking", E},
}};

// Compares whole names case-sensitively, row by row, so "Studs" finds nothing although "studs"
// does.
std::optional<Layer> layerNamed(std::string_view name) {
    for (const auto& info : LAYER_VOCABULARY)
        if (info.name == name) return info.layer;
    return std::nullopt;
}

} // namespace tc
