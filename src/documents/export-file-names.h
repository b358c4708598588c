// The names the program suggests for the files it hands to the user.
#pragma once

#include "shed-templates.h"

#include <string>

namespace tc {

// The build plan: the design's name (NAME, or "{W}x{D} Shed") with every run of characters other
// than the ASCII letters and digits replaced by one "_", in lower case, then "_build_plan.pdf".
// "10x16 Shed" gives "10x16_shed_build_plan.pdf", "Ben's Shed #2" "ben_s_shed_2_build_plan.pdf".
std::string buildPlanFileName(const ShedConfig& design);

// The complete plan: the same name with "_complete_plan.pdf" ("10x16_shed_complete_plan.pdf").
std::string completePlanFileName(const ShedConfig& design);

// The screenshot: "tavish-corrow-{W}x{D}.png" with WIDTH and DEPTH as stored, in plain number
// form ("tavish-corrow-12.5x16.png"); a missing or unusable size reads 10 by 16, as in the name bar.
std::string screenshotFileName(const ShedConfig& design);

// The materials document: "tavish-corrow-materials-{W}x{D}.pdf", the size as for the screenshot.
std::string materialsFileName(const ShedConfig& design);

// The 3D model: "tavish-corrow-{W}x{D}.glb", the size as for the screenshot.
std::string modelFileName(const ShedConfig& design);

// The framing elevations: "tavish-corrow-elevations-{W}x{D}.dxf", the size as for the screenshot.
std::string elevationsFileName(const ShedConfig& design);

// "tavish-corrow-labels-10x16.pdf": the cut list's stickers.
std::string labelsFileName(const ShedConfig& design);

} // namespace tc
