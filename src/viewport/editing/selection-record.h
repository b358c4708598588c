// What a click in the 3D view selects: a wall, a gable, the roof, the floor, a door or a window,
// with its panel title, the floor's figures and the add buttons of walls and gables.
#pragma once

#include "opening-edits.h"
#include "shed-engine.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

enum class SelectionType { wall, gable_wall, roof, floor, door, window };

// "wall", "gable_wall", "roof", "floor", "door", "window".
std::string_view selectionTypeName(SelectionType type);

// A button of a wall or gable: adds an opening of `kind` to the record's wall, in its gable when
// `gable` (addOpening).
struct SelectionAction {
    std::string label;
    OpeningKind kind;
    bool gable;
    friend bool operator==(const SelectionAction&, const SelectionAction&) = default;
};

struct SelectionRecord {
    SelectionType type = SelectionType::wall;
    std::string wall{};                                       // empty for roof and floor
    std::optional<int> index{};                               // door and window: place in DOORS or WINDOWS
    std::string label{};                                      // the panel title
    std::vector<std::pair<std::string, std::string>> props{}; // floor: label and text
    std::vector<SelectionAction> actions{};                   // wall and gable, in button order
    bool deletable = false;                                   // door and window
    friend bool operator==(const SelectionRecord&, const SelectionRecord&) = default;
};

// What the selection keeps of the last rebuild: the openings' rectangles, the wall thickness and
// floor height, and the eave and ridge heights (feet).
struct RebuildFacts {
    SelectionMeta meta;
    double zEave = 0, zRidge = 0;
};
RebuildFacts rebuildFactsOf(const FramingResult& result);

// The roof: "Roof", no actions.
SelectionRecord roofRecord();

// The floor: "Floor" with "Width", "Depth" and "Area" in feet and square feet, the numbers as
// stored (10 and 16 when missing).
SelectionRecord floorRecord(const ShedConfig& config);

// A wall: its display word and " Wall", with "+ Single Door", "+ Double Door" and "+ Window", each
// only when the wall has a free stretch of 36, 64 or 24 in.
SelectionRecord wallRecord(const ShedConfig& config, std::string_view wall);

// A gable: the wall's display word and " Gable", with "+ Add Door" and "+ Add Window". With
// `whereRoom` each is offered only when the gable has a free stretch of 30 or 14 in.
SelectionRecord gableRecord(const ShedConfig& config, std::string_view wall, bool whereRoom);

// How an opening's title names its wall: a click says Front, Back, Left or Right; the re-selection
// after an edit says south, north, west or east.
enum class WallWording { display, compass };

// A door or window on `wall`: "Door (Front wall)", "Window (north gable)" ..., deletable.
SelectionRecord openingRecord(const ShedConfig& config, OpeningRef ref, std::string_view wall,
                              WallWording wording);

// The record of a door or window after an edit, from the metadata of the rebuild the edit caused:
// on `wall`, or its own wall when `wall` is empty. Nothing when the entry is gone or the metadata
// holds no opening of that type, wall and index.
std::optional<SelectionRecord> reselectionRecord(const ShedConfig& config, const SelectionMeta& meta,
                                                 OpeningRef ref, std::string_view wall = {});

// The door or window a record stands for, or nothing for the other kinds.
std::optional<OpeningRef> openingOf(const SelectionRecord& record);

} // namespace tc
