// The changes one request makes, gathered clause by clause: the reply's config and the parts of
// its one-sentence explanation. Values are kept within the design's ranges here, so every reading
// of a clause gets the same bounds and the same wording when it meets them. A number beyond its
// range is clamped rather than refused, since the user plainly wants "as big as it goes", and the
// sentence says so ("the width to 24' (the most allowed)"); what cannot be done at all (a door
// that does not exist, white shingles) is refused with the reason, after whatever was done.
#pragma once

#include "design-properties.h"
#include "design-request-parser.h"
#include "request-terms.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// Opening sizes the assistant writes, in inches: the smallest the opening pickers allow, and
// largest sizes that still leave room on the smallest wall the sliders make.
struct OpeningRange {
    double minWidth, maxWidth, minHeight, maxHeight;
};
inline constexpr OpeningRange DOOR_RANGE{24, 96, 60, 96};
inline constexpr OpeningRange WINDOW_RANGE{12, 72, 12, 60};
// Openings one clause adds to one wall, and items one instruction carries in all.
inline constexpr int MAX_OPENINGS_PER_CLAUSE = 8;
inline constexpr std::size_t MAX_EDIT_ITEMS = 32;

enum class OpeningList { doors, windows };

// The walls openings stand on, in the order the wall words' meanings number them.
inline constexpr std::string_view WALLS[] = {"south", "north", "west", "east"};

// The design record's key of an opening list: "DOORS" or "WINDOWS".
inline std::string_view listKey(OpeningList list) {
    return list == OpeningList::doors ? "DOORS" : "WINDOWS";
}

enum class EditMode {
    none,
    add,     // "add a window": placed by the placement search next to those there
    replace, // "a window on the south wall": a plain list, replacing the openings of its walls
    remove,  // "remove the windows on the east wall"
    clear,   // "no windows": an empty plain list
    modify,  // "make the door 42 inches wide": fields copied onto entries by index
};

class DesignChanges {
  public:
    // `bareLength`: the unit of a length written without one (none: feet).
    DesignChanges(const ShedConfig& current, QuantityUnit bareLength);

    const ShedConfig& current() const { return current_; }
    QuantityUnit bareLength() const { return bareLength_; }

    // The value the design has now for a property: as changed by this request so far, else as
    // in the current design, else its DEFAULTS value.
    double valueOf(Property property) const;

    // The roof type as this request leaves it: as changed so far, else the current design's, else
    // "gable".
    std::string roofType() const;

    // Sets a property, clamped to its range; the sentence says when a value was clamped.
    void setProperty(Property property, double value);
    // Sets WIDTH and DEPTH together, written as one size in the sentence.
    void setSize(double width, double depth);
    // Sets any other key; `phrase` completes "Set ..." ("the roof type to gable").
    void setValue(std::string_view key, Json value, std::string phrase);
    // Sets a key whose change reads as an act of its own ("turned the trim off").
    void setAndSay(std::string_view key, Json value, std::string phrase);
    // Something asked for that was not done, and why ("there is no door on the right wall").
    void refuse(std::string reason);

    // Adds items to the edit of a list. A request makes one kind of edit to a list: items of
    // another mode than the first are refused. Modify items for an index already being modified
    // are merged into it.
    void editOpenings(OpeningList list, EditMode mode, const std::vector<Json>& items);

    // The reply: the config and the sentence. `request` is quoted when nothing was understood.
    ParsedDesignRequest finish(std::string_view request) &&;

  private:
    struct Setting {
        std::string slot; // the key, or "size"
        std::string phrase;
    };
    struct OpeningEdit {
        EditMode mode = EditMode::none;
        std::vector<Json> items;
    };

    void record(std::string slot, std::string phrase);
    std::string openingPhrase(OpeningList list, const OpeningEdit& edit) const;
    Json openingInstruction(const OpeningEdit& edit) const;

    const ShedConfig& current_;
    QuantityUnit bareLength_;
    Json config_ = Json::object();
    std::vector<Setting> settings_;
    std::vector<std::string> done_; // "KEY\nphrase"
    std::vector<std::string> refusals_;
    OpeningEdit doors_;
    OpeningEdit windows_;
    std::vector<OpeningList> editOrder_;
};

// The word the sentence uses for a wall ("front" for "south"): the way it faces the viewer, as
// users most often say it. Any other text is itself.
std::string_view wallWord(std::string_view wall);

// A number as the record stores it: a whole number as an integer.
Json jsonNumber(double value);

} // namespace tc
