// The framing as separate pieces, recorded as the engine writes them into the layer arrays, so a
// cut list made from them always agrees with the model the user sees. A separate entry point:
// the interactive rebuild pays only a test of a null pointer per piece.
#pragma once

#include "geometry.h"
#include "layers.h"
#include "shed-engine.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tc {

// One placed framing piece: the writer that wrote it into its layer and that writer's arguments
// (PieceCall in geometry.h), in feet.
struct ShedPiece {
    Layer layer;
    PieceShape shape;
    std::array<double, 4> lo, hi;
    // The part of the shed it belongs to: "floor", "south wall" ... "east wall", "south gable",
    // "north gable", "west slope", "east slope", "roof", "south rake", "north rake", "ridge",
    // "foundation", "ramp".
    std::string_view where;
};

// The layers whose pieces a framer cuts from lumber or sheet goods, in vocabulary order.
inline constexpr std::array<Layer, 18> CUT_LAYERS = {
    Layer::skids,    Layer::rim_joists,  Layer::floor_joists, Layer::beam,       Layer::blocking,
    Layer::plates,   Layer::studs,       Layer::king_studs,   Layer::jack_studs, Layer::headers,
    Layer::cripples, Layer::sills,       Layer::gable_studs,  Layer::rafters,    Layer::ridge,
    Layer::gussets,  Layer::rafter_ties, Layer::collar_ties,
};

// Writes the piece into `layer` exactly as the engine wrote it.
void addShedPiece(LayerBuffer& layer, const ShedPiece& piece);

// Every piece of `layers` that generateShed(config) places, layer by layer in the order given and
// in placement order within a layer, recorded from the very writer calls that fill the layer
// arrays. Total like generateShed.
std::vector<ShedPiece> generatePiecesOf(const ShedConfig& config, std::span<const Layer> layers);

// The pieces of the CUT_LAYERS, the framing the cut list counts.
std::vector<ShedPiece> generateShedPieces(const ShedConfig& config);

} // namespace tc
