// How far one door or window may move and grow: the ranges its pickers offer, and the check every
// position goes through before it is stored.
#pragma once

#include "wall-openings.h"

namespace tc {

// Allowed ranges of one opening, as its pickers offer them. Percent of the wall length for the
// centre, inches otherwise. Every maximum is at least its minimum.
struct OpeningLimits {
    double posMinPct, posMaxPct;
    double minWidthIn, maxWidthIn;
    double minHeightIn, maxHeightIn;
    // Gable openings only: the bottom edge, from 2 in. above the wall top to the roof line's room.
    std::optional<double> sillMinIn, sillMaxIn;
};

// The limits of the opening at `ref` among the other openings of its group (same wall, same gable
// flag), keeping OPENING_CLEARANCE_IN from them and from the wall ends; a gable opening also keeps
// 6 in. under the roof line. Nothing when the entry does not exist or stands on no wall.
std::optional<OpeningLimits> openingLimits(const ShedConfig& config, OpeningRef ref);

// The x_center_pct to store when the opening at `ref`, with its current width, is asked to move to
// `pct`. A position too near a wall end is moved inward to exactly the clearance; a position
// within the clearance of another opening of its group is refused (nothing), and so is a request
// for an opening too wide for its wall, a missing entry or a value that is not finite.
std::optional<double> validatePosition(const ShedConfig& config, OpeningRef ref, double pct);

} // namespace tc
