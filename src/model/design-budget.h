// The budget of one design: how much the framing engine takes from a record and how much it
// builds. Records arrive from links, files, the store and the assistant, and a few kilobytes could
// otherwise ask for gigabytes of geometry or for numbers that overflow to infinity. Every bound is
// far above any real design (the heaviest one the editors can make frames about 15,000 triangles),
// so only absurd records meet them. The bounds are applied when the engine reads the record: a
// value beyond its range counts as missing and takes the engine's fallback, like a 0 or a text.
#pragma once

#include <cstddef>

namespace tc {

// Lengths in feet: plan sizes, wall height, overhangs and the top plate length.
inline constexpr double MAX_LENGTH_FT = 1'000;
// Lengths in inches: spacings, opening sizes, sill heights and the gusset thickness.
inline constexpr double MAX_LENGTH_IN = 12 * MAX_LENGTH_FT;
// Stud and rafter spacings below this would place pieces on top of each other, and a spacing that
// rounds to 0 ft would never advance.
inline constexpr double MIN_SPACING_IN = 1;
// Roof pitch in inches of rise per 12 of run.
inline constexpr double MAX_PITCH = 1'000;
// Opening centres in percent of the wall length.
inline constexpr double MAX_POSITION_PCT = 10'000;

// Doors and windows framed on one wall (its gable included), in list order, doors first; further
// openings on that wall are left out of the geometry and the selection metadata.
inline constexpr std::size_t MAX_OPENINGS_PER_WALL = 64;
// Panes across or down one window sash, so at most 256 panes a sash.
inline constexpr int MAX_GRID_SIDE = 16;
// Positions any one run of pieces (studs along a wall, joists, rafters, cripples ...) tries.
inline constexpr int MAX_RUN_PIECES = 10'000;
// Triangles in one design, all layers together (36 MB of coordinates, a few times that once the 3D
// view has built its meshes); pieces beyond it are left out whole, so every layer still holds
// whole triangles.
inline constexpr std::size_t MAX_DESIGN_TRIANGLES = 1'000'000;

} // namespace tc
