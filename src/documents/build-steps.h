// The construction guidance the build plan prints: the framing notes of its floor, wall and roof
// pages, the texts of its connection-details page and the nine build phases. Every count, size,
// length and angle comes from the framing the engine generates (PlanFraming), and each text
// describes what is framed: a gable's rafter pairs meet on plywood gussets with rafter ties across
// the walls, a single-slope roof's rafters run from the low front wall to the high back wall.
#pragma once

#include "plan-values.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// The designs a text is printed for.
enum class TextWhen {
    always,
    gable,       // any roof but a single slope
    twoSlopes,   // a gable of two straight slopes (not a gambrel)
    gambrel,     // ROOF_TYPE "gambrel"
    onePitch,    // any roof but a gambrel
    singleSlope, // ROOF_TYPE "shed"
    openings,    // the walls have rough openings (headers)
    noOpenings,
    sillCripples,   // cripples are framed, and window sills with them
    headerCripples, // cripples are framed over headers only
    ties,           // a gable with rafter ties across the walls
    lookouts,       // a gable whose rake overhang is framed with lookouts
    widthLonger,    // the front and back walls are at least as long as the side walls
    depthLonger,    // the side walls are longer
    onSkids,        // FOUNDATION "skids": skids set straight on the ground
    onBlocks,       // skids on concrete blocks
    onPiers,        // skids on concrete piers
    onGravelPad,    // skids bedded on a gravel pad
    onSlab,         // a slab in place of skids, joists and subfloor
    framedFloor,    // any foundation but a slab: skids, joists and a subfloor
    slidingDoor,    // some door slides on a track outside its wall
    noSlidingDoor,
};

// One text with its placeholders (fillPlaceholders) and the designs it is for: those both
// conditions hold for.
struct PlanText {
    std::string_view text;
    TextWhen when = TextWhen::always;
    TextWhen also = TextWhen::always;
};

// One build phase: its page title (a single-slope roof has no ridge, and a slab no skids or floor
// frame, so a few phases are titled otherwise for them), the key of the captured view it shows and
// its steps, which carry no bullet (the page adds "• ").
struct BuildPhase {
    std::string_view title;
    std::string_view singleSlopeTitle; // "" when the title serves every roof
    std::string_view slabTitle;        // "" when the title serves every foundation
    std::string_view imageKey;
    std::vector<PlanText> steps;
};

extern const std::array<BuildPhase, 9> BUILD_PHASES;

// The framing notes of pages 3 to 5 and the connection texts of page 6.
extern const std::vector<PlanText> FLOOR_FRAMING_NOTES;
extern const std::vector<PlanText> WALL_FRAMING_NOTES;
extern const std::vector<PlanText> ROOF_FRAMING_NOTES;
extern const std::vector<PlanText> CORNER_DETAIL_NOTES;
extern const std::vector<PlanText> EAVE_DETAIL_NOTES;
extern const std::vector<PlanText> RIDGE_DETAIL_NOTES;

// Whether a text marked `when` is printed for the design of `values`.
bool textApplies(TextWhen when, const PlanValues& values);

// The title of `phase` for the design of `values`.
std::string_view phaseTitle(const BuildPhase& phase, const PlanValues& values);

// The heading over the ridge detail: "Ridge / Peak Detail", or for a single slope, which has no
// ridge, "High Wall Detail".
std::string_view ridgeDetailHeading(const PlanValues& values);

// `text` with every placeholder filled in from the design's values and its framing:
//   design: {W} {D} (ft); {stud} {rafter} spacings (in); {P} pitch; {angle} atan(P / 12) in
//   degrees, one decimal; {type} the roof type capitalised; {eave} {rake} overhangs (ft).
//   framing, counts, sizes and cut lengths as the cut list writes them (inches):
//   {skids} {skidSize} {skidLength}; {joists} {joistSize} {joistLength} {joistSpacing};
//   {rims} {rimSize} {rimLengths}; {plateSize}; {studSize} {precut} {precutCount} {studMark} (the
//   typical stud); {studsFB} {studsLR} the studs of the front and back, left and right walls;
//   {headers} every header by size and opening width; {kings} {jacks} {cripples};
//   {pairs} {rafters} {rafterSize} {rafterLength} {rafterCut} {rafterMark}; {gableStuds}
//   {gableStudSize}; {gussets} {gussetMark} {gussetLength} {gussetCut} {gussetSize};
//   {ties} {tieSize} {tieLength} {tieMark}; {lookouts} {lookoutSize} {lookoutMark};
//   {run} {rise} {length} a gable's rafter line from the wall line to the ridge (ft, one decimal);
//   {highRise} how far a single slope's back wall rises above the front wall (ft, one decimal).
//   foundation, as the engine places it: {supports} {supportsPerSkid} {supportSpacing} (in) the
//   blocks or piers; {blockSize}; {pierForm} (in) {pierDepth} (ft); {padDepth} (in) {padOverhang}
//   {padWidth} {padLength} (ft) a gravel pad; {slabThickness} (in).
// Numbers are in their shortest plain form (7.5, 16). A brace pair that names no placeholder is
// kept as it is.
std::string fillPlaceholders(std::string_view text, const PlanValues& values);

// The texts of a table that apply to the design, filled in, in table order.
std::vector<std::string> filledTexts(const std::vector<PlanText>& texts, const PlanValues& values);

} // namespace tc
