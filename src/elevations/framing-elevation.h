// Framing elevations of a design: each wall, and each gable end, drawn as framed and seen from
// outside, from the very pieces the cut list counts, so every mark on the drawing is the cut
// list's mark for that piece.
#pragma once

#include "cut-list.h"
#include "elevation-drawing.h"
#include "shed-templates.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tc {

// Shared by the elevations and the framing plans.
inline constexpr double EPS_IN = 0.01;       // in: float geometry against exact positions
inline constexpr double TEXTS_PER_SIDE = 64; // the longer side of a view spans this many text heights

// A length in inches as the cut list writes it, with the inch mark: "85 1/2\"".
inline std::string inchText(double inches) {
    return inchesText(inches) + "\"";
}

// A wall by its engine name ("south", "north", "west", "east"), or the gable over it.
struct ElevationView {
    std::string_view wall;
    bool gable = false;
    friend bool operator==(const ElevationView&, const ElevationView&) = default;
};

// The view a name asks for: a wall name or its display word ("south" or "front"), with "-gable"
// for the gable over it ("north-gable", "back-gable"); nothing for any other text.
std::optional<ElevationView> elevationViewNamed(std::string_view name);

// The views a design has: the four walls, then the south and north gables of a gable roof.
std::vector<ElevationView> elevationViewsOf(const ShedConfig& config);

// The elevation of one view. Members are drawn in the order the engine places them, a wall's with
// the track of any sliding door hung on it; a view with no pieces (a gable of a roof without
// gables) gives a drawing with its title only.
ElevationDrawing framingElevation(const ShedConfig& config, ElevationView view);

// Every view of elevationViewsOf(config), in that order.
std::vector<ElevationDrawing> framingElevations(const ShedConfig& config);

// The same from pieces already generated from `config` and their cut list (cutListOf(pieces)),
// for callers drawing every view at once.
ElevationDrawing framingElevation(const ShedConfig& config, const std::vector<ShedPiece>& pieces,
                                  const CutList& list, ElevationView view);

// The cut list's group of one placed piece, or nullptr when `list` (made from the same pieces) has
// none or the piece is not cut from stock (a door's track): the mark a drawing writes on it.
const CutPiece* cutPieceOf(const ShedPiece& piece, const CutList& list);

} // namespace tc
