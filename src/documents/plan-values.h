// The values of a design the build plan prints and frames its views by, each with the plan's own
// fallback.
#pragma once

#include "plan-framing.h"
#include "shed-templates.h"
#include "site-options.h"

#include <string>

namespace tc {

struct PlanValues {
    double width = 10;         // W, ft
    double depth = 16;         // D, ft
    double wallHeight = 8;     // H, ft
    double pitch = 5;          // P, inches of rise per 12
    GambrelSpec gambrel;       // the pitches and knee of a gambrel roof
    double studSpacing = 16;   // in
    double rafterSpacing = 24; // in
    std::string roofType = "gable";
    double eaveOverhang = 1;   // ft
    double rakeOverhang = 0.5; // ft
    std::string name;          // NAME, or the default name "{W}x{D} Shed"
    int slidingDoors = 0;      // doors of type "sliding", hung on a track outside the wall
    PlanFraming framing;       // what the engine frames for the design
};

// Reads the plan's values. A number that is missing, 0, not a number or beyond the design budget
// takes the fallback above (the overhangs only when missing: 0 stays 0), as does a spacing below
// the budget's smallest; a roof type that is not text, or empty, is "gable". Values within the
// budget are taken as given, so the printed figures are the design's own. The framing figures are
// those of generateShed(design).
PlanValues readPlanValues(const ShedConfig& design);

// "gable" → "Gable": the first letter in upper case (ASCII letters only; the rest unchanged).
std::string capitalized(std::string text);

} // namespace tc
