// The framing as separate pieces, read back from the very layer arrays generateShed returns, so a
// cut list made from them always agrees with the model the user sees. A separate entry point:
// the interactive rebuild never pays for it.
#pragma once

#include "geometry.h"
#include "layers.h"
#include "shed-engine.h"

#include <array>
#include <string_view>
#include <vector>

namespace tc {

// How a piece was written into its layer: by addBox, addSlopedBoxX, addSlopedBoxY or addPrism.
enum class PieceShape { box, slopedX, slopedY, prism };

// One placed framing piece, in feet, with the arguments its writer took:
//   box:     lo = (x0, y0, z0, -), hi = (x1, y1, z1, -)
//   sloped:  lo = (x0, y0, b0, t0), hi = (x1, y1, b1, t1)   (bottom and top heights at each end)
//   prism:   lo = (xA, xB, xC, y0), hi = (zA, zB, zC, y1)
struct ShedPiece {
    Layer layer;
    PieceShape shape;
    std::array<double, 4> lo, hi;
    // The part of the shed it belongs to: "floor", "south wall" ... "east wall", "south gable",
    // "north gable", "west slope", "east slope", "roof", "south rake", "north rake", "ridge".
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

// Every piece of the CUT_LAYERS that generateShed(config) places, layer by layer in vocabulary
// order and in placement order within a layer. Total like generateShed. A chunk of a layer array
// that no writer reproduces is a broken engine contract and aborts, naming the layer.
std::vector<ShedPiece> generateShedPieces(const ShedConfig& config);

// The same from a result already framed from `config` (saves framing twice).
std::vector<ShedPiece> shedPiecesOf(const ShedConfig& config, const FramingResult& framed);

} // namespace tc
