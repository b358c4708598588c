// Doors and windows as the placement rules see them: edges along their wall in inches, and the
// groups in which openings keep clear of each other.
#pragma once

#include "shed-templates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// The least distance, in inches, between two openings of one group and between an opening and
// either end of its wall.
inline constexpr double OPENING_CLEARANCE_IN = 8;

enum class OpeningType { door, window };

// "door" or "window".
std::string_view openingTypeName(OpeningType type);
// The type a text names, or nothing.
std::optional<OpeningType> openingTypeNamed(std::string_view name);

// A door or window by its position in DOORS or WINDOWS: the identity the editors work with.
struct OpeningRef {
    OpeningType type;
    int index;
    friend bool operator==(const OpeningRef&, const OpeningRef&) = default;
};

// A sliding door's leaf laps the opening by 1 in. on each side and opens beside it: its far edge
// stands this much beyond the opening's edge on the slide side, as the engine hangs its track.
inline constexpr double SLIDING_PARKING_EXTRA_IN = 3;

// One opening with the framing engine's fallbacks applied. Lengths in inches.
struct PlacedOpening {
    OpeningRef ref;
    std::string wall;
    bool gable;
    double width, height;
    double pct;         // x_center_pct
    double left, right; // edges along the wall, from its start; a sliding door's reach the leaf's
                        // parking place on its slide side, which must stay clear like the opening
    double sill;        // bottom edge above the floor surface: 0 for a door in the wall
};

// The entry at `ref`, placed on its wall; nothing when the list has no entry there. An entry that
// is not an object takes every fallback, as the engine frames it.
std::optional<PlacedOpening> placedOpening(const ShedConfig& config, OpeningRef ref);

// Inches above the floor surface: a stretch of height a new gable opening would take.
struct HeightBand {
    double bottom, height;
};

struct WallOpenings {
    std::vector<PlacedOpening> openings; // sorted by left edge
    double lengthIn;                     // the wall's length, 0 for a text that names no wall
};

// The openings on `wall` that the engine frames: the first MAX_OPENINGS_PER_WALL of the wall
// (its gable included), doors first, in list order. With `gable`, only those whose gable flag equals it (wall
// and gable openings of one wall form separate groups and never meet). With `band`, only those whose height
// band (from its bottom edge up by its height) comes within the clearance of the given one.
WallOpenings openingsOnWall(const ShedConfig& config, std::string_view wall, std::optional<bool> gable = {},
                            std::optional<HeightBand> band = {});

// The openings of `opening`'s group other than itself: same wall, same gable flag.
std::vector<PlacedOpening> neighboursOf(const ShedConfig& config, const PlacedOpening& opening);

} // namespace tc
