// The parts of a design beyond the box and its gable or single-slope roof: the gambrel roof's
// profile, the foundation the shed stands on and an access ramp. Every key is optional, so a record
// that names none of them frames exactly as before; each reader bounds what it takes the way the
// engine's readers do (design-budget.h): a value of the wrong type, not finite or beyond its range
// counts as missing and takes the fallback.
#pragma once

#include "config-readers.h"

#include <optional>
#include <string>

namespace tc {

// The gambrel roof: a steep lower slope from each eave up to a knee, then a flatter upper slope to
// the peak at mid-width. The knee stands `breakFraction` of the half width in from each wall line.
struct GambrelSpec {
    double lowerPitch = 20;     // in per 12
    double upperPitch = 6;      // in per 12
    double breakFraction = 0.5; // always within [MIN_GAMBREL_BREAK, MAX_GAMBREL_BREAK]
};
inline constexpr double MIN_GAMBREL_BREAK = 0.2, MAX_GAMBREL_BREAK = 0.8;

// LOWER_PITCH and UPPER_PITCH (missing or 0: 20 and 6) and GAMBREL_BREAK (missing or 0: 0.5, then
// clamped to 0.2 through 0.8).
GambrelSpec readGambrel(const Json& config);

// Rise of a gambrel roof over a building `widthFt` wide, from the top plates to the peak:
// (W/2 × b × lower + W/2 × (1 − b) × upper) / 12.
double gambrelRise(const GambrelSpec& gambrel, double widthFt);

enum class FoundationKind { skids, blocks, gravelPad, piers, slab };

struct FoundationSpec {
    FoundationKind kind = FoundationKind::skids;
    double blockSpacing = 4;  // ft between block centres under each skid
    double padDepth = 4;      // in of gravel
    double padOverhang = 1;   // ft the pad reaches beyond the walls
    double pierSpacing = 6;   // ft between pier centres under each skid
    double slabThickness = 4; // in
};

// FOUNDATION: "skids" (the default, also for any unknown value), "blocks", "gravel-pad", "piers" or
// "slab"; with BLOCK_SPACING (ft), PAD_DEPTH (in), PAD_OVERHANG (ft, 0 stays 0), PIER_SPACING (ft)
// and SLAB_THICKNESS (in). Spacings below 1 ft count as missing: they would stack the blocks.
FoundationSpec readFoundation(const Json& config);

// The key's text for a foundation kind ("gravel-pad" ...).
std::string foundationName(FoundationKind kind);

// What the shed stands on, as the program shows it: "Skids", "Skids on blocks", "Skids on a gravel
// pad", "Skids on piers" or "Concrete slab".
std::string foundationTitle(FoundationKind kind);

// An access ramp down from the floor in front of one wall.
struct RampSpec {
    std::string wall = "south";
    double width = 48; // in
    double length = 4; // ft, horizontal run from the wall
};

// RAMP: an object {wall, width (in), length (ft)}, or nothing when the key is absent or holds
// anything but an object. Missing, 0, negative or over-budget sizes take 48 in and 4 ft.
std::optional<RampSpec> readRamp(const Json& config);

} // namespace tc
