// The four walls as the editors see them: their names, display words and lengths, read the way the
// framing engine reads the design so that every position agrees with what is drawn.
#pragma once

#include "shed-templates.h"

#include <array>
#include <string_view>

namespace tc {

// The wall names, in the order the selection tests the wall bands.
inline constexpr std::array<std::string_view, 4> WALL_NAMES = {"south", "north", "west", "east"};

bool isWallName(std::string_view wall);

// True for south and north, which run along x (WIDTH); false for west, east and any other text.
bool runsAlongWidth(std::string_view wall);

// The inspector's word for a wall: "Front", "Back", "Left", "Right"; empty for any other text.
std::string_view wallDisplayWord(std::string_view wall);

// Plan sizes in feet as the engine frames them: WIDTH (10 when missing, 0 or beyond the design
// budget), DEPTH (12 likewise).
double framedWidth(const ShedConfig& config);
double framedDepth(const ShedConfig& config);

// The wall's length in inches: 12 × the framed WIDTH (south, north) or DEPTH (west, east); 0 for a
// text that names no wall, so nothing fits on it.
double wallLengthIn(const ShedConfig& config, std::string_view wall);

// 12 × WALL_HEIGHT in inches (8 ft when missing, 0 or beyond the design budget).
double wallHeightIn(const ShedConfig& config);

// True for the roofs with gables over the south and north walls: ROOF_TYPE "gable" (or not
// given, as the engine reads it) and "gambrel".
bool hasGables(const ShedConfig& config);

} // namespace tc
