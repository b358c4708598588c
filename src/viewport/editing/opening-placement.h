// Where a new opening goes: the free stretches of a wall, and the room under a gable's roof line.
#pragma once

#include "wall-openings.h"

namespace tc {

// The x_center_pct that centres a new opening at least `widthIn` wide in the largest free stretch
// of `wall` among the openings that openingsOnWall keeps for `gable` and `band`; the stretches keep
// OPENING_CLEARANCE_IN from the openings and from the wall ends. Stretches within 0.1 in. of each
// other in size count as equal; then the one whose middle lies farther from the wall's middle
// wins, then the one nearer the wall's start. Nothing when no stretch is wide enough or the text
// names no wall.
std::optional<double> findBestPosition(const ShedConfig& config, std::string_view wall, double widthIn,
                                       std::optional<bool> gable = {}, std::optional<HeightBand> band = {});

// Inches kept free between the top of a gable opening and the roof line above it.
inline constexpr double GABLE_ROOF_CLEARANCE_IN = 6;

// The height in feet of the gable roof line above the eave over a span `widthIn` wide centred at
// `pct` of a south or north wall: the lower of the roof line at the span's two ends (clamped to
// the wall). The ridge stands where the engine frames it (RIDGE_POSITION clamped to 0.1 to 0.9).
// 0 for any roof but a gable, which has no gable triangle to put an opening in.
double gableHeadroom(const ShedConfig& config, double pct, double widthIn);

} // namespace tc
