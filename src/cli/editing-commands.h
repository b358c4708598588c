// The commands that run the 3D view's selection and opening editing without a display. Each
// returns its stdout text and throws UsageError on bad input.
#pragma once

#include "cli-input.h"

namespace tc::cli {

// `pick`: the selection record of a click at a pixel of a view, or null.
std::string pickCommand(Arguments& args);
// `place`: where findBestPosition puts a new opening on a wall or gable.
std::string placeCommand(Arguments& args);
// `add-opening`: the design record after addOpening.
std::string addOpeningCommand(Arguments& args);
// `limits`: the openingLimits record of one door or window.
std::string limitsCommand(Arguments& args);

} // namespace tc::cli
