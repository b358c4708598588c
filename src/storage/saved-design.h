// The saved designs as the store keeps them: the key `tc_designs` holds a JSON array of records
// {id, name, config, template} in the order of saving. Reading is done here, for the library and
// for the command-line tool alike, and tolerates anything: the value may have been written by an
// older or newer program, by hand, or damaged.
#pragma once

#include "shed-templates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

inline constexpr std::string_view DESIGNS_KEY = "tc_designs";

// One saved design, as read from its record.
struct SavedDesign {
    std::string id;         // never empty: entries without a text id are not designs
    std::string name;       // "" when the record has no name or a name that is not text
    ShedConfig config;      // the record's config when it is an object, else an empty object
    std::string templateId; // the record's template, or DEFAULT_TEMPLATE_ID when it has none
    std::size_t index = 0;  // the record's place in the stored array
};

// What the store's `tc_designs` value reads as.
struct SavedDesignList {
    enum class State {
        absent,     // no value: no designs yet
        readable,   // a JSON array
        unreadable, // a value that is not a JSON array within the reader's bounds: counts as empty
    };
    State state = State::absent;
    std::string problem;              // why an unreadable value was refused ("not valid JSON at byte 3")
    Json records = Json::array();     // the stored array, every entry kept as it was; empty unless readable
    std::vector<SavedDesign> designs; // the entries that are designs, in stored order
    std::size_t skipped = 0;          // entries that are not designs (not an object, or no text id)

    // The design with this id, or nullptr. An empty id matches nothing.
    const SavedDesign* find(std::string_view id) const;
};

// Reads a stored value (nothing for an absent key) through the bounded record reader.
SavedDesignList readSavedDesigns(const std::optional<std::string>& stored);

// True when `stored` is a value readSavedDesigns takes as readable; an unreadable value must be
// kept before anything replaces it.
bool isReadableDesignList(std::string_view stored);

// A new record, its fields in the stored order.
Json savedDesignRecord(std::string_view id, std::string_view name, const ShedConfig& config,
                       std::string_view templateId);

// "{ms}{random}": the time in milliseconds since the epoch in base 36 (lower-case digits, a
// leading "-" before 1970), then four base-36 digits, each `randomDigits[i]` taken modulo 36.
std::string designId(std::int64_t nowMs, const int (&randomDigits)[4]);

} // namespace tc
