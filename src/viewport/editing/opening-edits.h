// The edits the inspector makes to doors and windows. Each works on a design record in place and
// says whether it changed it; none takes an undo step or rebuilds: the controller wraps each call
// in its one edit path (a picker drag as one batch). A refused edit leaves the record untouched.
#pragma once

#include "wall-openings.h"

#include <string>

namespace tc {

// What addOpening adds: a single door 36 in. wide, a double door 64 in. wide, or a window.
enum class OpeningKind { door, double_door, window };

// The kind a text names ("door", "double_door", "window"), or nothing.
std::optional<OpeningKind> openingKindNamed(std::string_view name);

// The path setOpeningField takes: "DOORS.<index>.<field>" or "WINDOWS.<index>.<field>".
std::string openingFieldPath(OpeningRef ref, std::string_view field);

// Stores one number of a door or window, as a picker does with each value. `path` names the entry
// and one of its fields: x_center_pct, width, height or sill_height, and for windows grid_cols or
// grid_rows. A position goes through validatePosition (moved inward from a wall end, refused near
// a neighbour); a width is stored, then the position is checked again with it, and the old width
// returns when that refuses. Other fields are stored as given. Refused: an unknown path or field,
// a missing entry, a value that is not finite, and a size, sill or grid that is not positive.
bool setOpeningField(ShedConfig& config, std::string_view path, double value);

// Adds an opening where it fits and returns its identity (the last of its list), or nothing when
// there is no room. On a wall: a door 72 in. high (no higher than the wall leaves) or a window
// 18 × 23 in. on a 48 in. sill, centred by findBestPosition. On the gable of the south or north
// wall of a gable roof: a 30 in. door or a 14 in. window, its sill searched upward from 6 in. above
// the wall top until both a free stretch and the headroom under the roof line are found. Gables
// exist only on the south and north walls of a gable roof; a text naming no wall adds nothing, and
// neither does a wall that already holds as many openings as the engine frames on one wall.
std::optional<OpeningRef> addOpening(ShedConfig& config, OpeningKind kind, std::string_view wall,
                                     bool gable = false);

// A fixed window (operable false) becomes double hung, any other fixed; a window without a row
// count then gets 2 rows (per sash) when double hung, 1 when fixed.
bool toggleWindowOperable(ShedConfig& config, int index);

// A double door becomes single, no wider than 36 in; any other becomes double, at least 64 in.
// wide, which like any widening is moved inward from a wall end and refused near a neighbour.
bool toggleDoubleDoor(ShedConfig& config, int index);

// Toggles only when the window's state (double hung unless operable is false) differs.
bool setWindowType(ShedConfig& config, int index, bool operable);

// Toggles only when the door's state differs: `type` "double" asks for a double door, any other
// text for a single leaf, as the engine frames them.
bool setDoorType(ShedConfig& config, int index, std::string_view type);

// Hinges a door's leaf on `side`: "right", or "left" for any other text. False when the door is
// missing or already swings that way.
bool setDoorSwing(ShedConfig& config, int index, std::string_view side);

// Gives a window a width and height (inches); a standard size brings its type and a 1 × 1 grid.
// The width is checked as any width edit is.
bool setWindowPreset(ShedConfig& config, int index, double width, double height);

// Removes the entry and returns the wall it stood on, or nothing when it does not exist.
std::optional<std::string> removeOpening(ShedConfig& config, OpeningRef ref);

} // namespace tc
