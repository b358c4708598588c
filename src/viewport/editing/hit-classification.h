// Which element of the shed a ray hit: worked out from the layer of the mesh hit, the hit point and
// the metadata of the last rebuild, with no geometry kept per element.
#pragma once

#include "selection-record.h"
#include "vec3.h"

#include <array>
#include <string_view>

namespace tc {

// Layers that select the roof (the gable's own siding and studs only below the eave).
inline constexpr std::array<std::string_view, 11> ROOF_PARTS = {
    "rafters",        "ridge",          "gussets",  "rafter_ties", "collar_ties", "gable_studs",
    "hurricane_ties", "roof_sheathing", "shingles", "fascia",      "gable_siding"};

// Layers that select the floor.
inline constexpr std::array<std::string_view, 6> FLOOR_PARTS = {"skids",    "floor_joists", "beam",
                                                                "blocking", "rim_joists",   "subfloor"};

// The record a hit on `layer` at `point` (feet) selects, tried in this order:
//  1. gable siding or gable studs at or above 0.1 ft under the eave: the south gable in the south
//     half of the plan, else the north one, both add buttons offered;
//  2. another roof part: the roof; 3. a floor part: the floor;
//  4. the wall whose band (the wall thickness inside its outer face, or anywhere beyond it) holds
//     the point, tested south, north, west, east; none selects nothing;
//  5. the first opening of the metadata on that wall whose rectangle holds the point (bounds
//     included) and whose entry still exists: that door or window;
//  6. on the south or north wall of a gable roof at or above 0.1 ft under the eave: the gable, its
//     add buttons offered where there is room (the high wall of a single-slope roof is a wall);
//  7. the wall.
// Nothing when the design is not a record.
std::optional<SelectionRecord> classifyHit(std::string_view layer, Vec3 point, const ShedConfig& design,
                                           const RebuildFacts& facts);

} // namespace tc
