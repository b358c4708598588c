/*
 * Turns a wall's name and the design into the lengths, heights and words the editors use; plan
 * sizes are read in feet with a fallback, and the inch figures are 12 times those.
 */
#include "shed-walls.h"

#include <algorithm>

namespace tc {

bool isWallName(std::string_view wall) {
    return std::find(WALL_NAMES.begin(), WALL_NAMES.end(), wall) != WALL_NAMES.end();
}

bool runsAlongWidth(std::string_view wall) {
    return wall == "south" || wall == "north";
}

std::string_view wallDisplayWord(std::string_view wall) {
    if (wall == "south") return "Front";
    if (wall == "north") return "Back";
    if (wall == "west") return "Left";
    if (wall == "east") return "Right";
    return {};
}

double framedWidth(const ShedConfig& config) {
    return nonZeroOr(config, "WIDTH", 10, MAX_LENGTH_FT);
}

double framedDepth(const ShedConfig& config) {
    return nonZeroOr(config, "DEPTH", 12, MAX_LENGTH_FT);
}

double wallLengthIn(const ShedConfig& config, std::string_view wall) {
    // runsAlongWidth is false for unknown text too, so without this test a bad name would get the
    // DEPTH length.
    if (!isWallName(wall)) return 0;
    return 12 * (runsAlongWidth(wall) ? framedWidth(config) : framedDepth(config));
}

double wallHeightIn(const ShedConfig& config) {
    return 12 * nonZeroOr(config, "WALL_HEIGHT", 8, MAX_LENGTH_FT);
}

bool hasGables(const ShedConfig& config) {
    // The fallback text matches neither roof name, so a design without ROOF_TYPE gets its gables
    // from the isGiven test alone.
    const std::string type = textOr(config, "ROOF_TYPE", "");
    return !isGiven(config, "ROOF_TYPE") || type == "gable" || type == "gambrel";
}

} // namespace tc
