// The construction guidance the build plan prints: the framing notes of its floor, wall and roof
// pages, the texts of its connection-details page and the nine build phases. The texts are fixed;
// only the numbers in them and the roof type's name follow the design, so a single-slope shed gets
// the same ridge and rafter-pair texts as a gable one.
#pragma once

#include "plan-values.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// One build phase: its page title, the key of the captured view it shows and its steps, which
// carry no bullet (the page adds "• "). Texts may hold placeholders (below).
struct BuildPhase {
    std::string_view title;
    std::string_view imageKey;
    std::vector<std::string_view> steps;
};

extern const std::array<BuildPhase, 9> BUILD_PHASES;

// The framing notes of pages 3 to 5 and the connection texts of page 6, with placeholders.
extern const std::vector<std::string_view> FLOOR_FRAMING_NOTES;
extern const std::vector<std::string_view> WALL_FRAMING_NOTES;
extern const std::vector<std::string_view> ROOF_FRAMING_NOTES;
extern const std::vector<std::string_view> CORNER_DETAIL_NOTES;
extern const std::vector<std::string_view> EAVE_DETAIL_NOTES;
extern const std::vector<std::string_view> RIDGE_DETAIL_NOTES;

// `text` with every placeholder filled in from the design's values:
//   {W} {D} width and depth (ft); {stud} {rafter} the spacings (in); {P} the pitch;
//   {skids} max(2, ceil(W / 4)); {joists} and {studsLR} ceil(D x 12 / stud) + 1;
//   {studsFB} ceil(W x 12 / stud) + 1; {pairs} ceil(D x 12 / rafter) + 1;
//   {precut} H x 12 - 4.5; {precutWhole} the same rounded, halves up;
//   {angle} atan(P / 12) in degrees, one decimal; {run} W / 2, {rise} run x P / 12 and
//   {length} the rafter's hypotenuse, one decimal each, from unrounded values;
//   {type} the roof type capitalised; {eave} {rake} the overhangs (ft).
// Numbers without a number of decimals are in their shortest plain form (7.5, 16, never 1e+21).
// A brace pair that names no placeholder is kept as it is.
std::string fillPlaceholders(std::string_view text, const PlanValues& values);

// A table of texts filled in.
std::vector<std::string> filledTexts(const std::vector<std::string_view>& texts, const PlanValues& values);

} // namespace tc
