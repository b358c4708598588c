// Whether the doors and windows of a design still fit its walls and gables after a change of
// size, wall height or pitch.
#pragma once

#include "shed-templates.h"

#include <string>
#include <vector>

namespace tc {

struct OpeningMisfit {
    bool isDoor;
    int index;         // position in DOORS or WINDOWS
    std::string label; // "36\" door on south wall", "18\"×22\" window on east wall (gable)"
};

// Every opening that no longer fits: doors first, then windows, in list order. Four inches stay
// free at each wall end and six below the top of the wall or the gable line.
std::vector<OpeningMisfit> findOpeningMisfits(const ShedConfig& design);

// The body of the question asked about the misfits.
std::string misfitDialogBody(const std::vector<OpeningMisfit>& misfits);

// Removes the listed openings from their lists.
void removeOpenings(ShedConfig& design, const std::vector<OpeningMisfit>& misfits);

} // namespace tc
