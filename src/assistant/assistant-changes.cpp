#include "assistant-changes.h"

#include "design-budget.h"
#include "opening-placement.h"
#include "shed-walls.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

namespace {

// Resizing keys go before the opening edits, whatever order the reply lists them in.
constexpr std::array<std::string_view, 9> FIRST_KEYS = {"WIDTH",         "DEPTH",          "WALL_HEIGHT",
                                                        "ROOF_PITCH",    "ROOF_TYPE",      "OVERHANG_EAVE",
                                                        "OVERHANG_RAKE", "RIDGE_POSITION", "SIDING"};

// The placement search's width when an item names none, in inches: the smallest window.
constexpr double DEFAULT_SEARCH_WIDTH_IN = 18;
// Where an unplaceable opening of a replacement list goes: the wall's middle.
constexpr double FALLBACK_PCT = 50;

// The common form of every accepted edit shape. The items have already received their group's
// wall, so the edit functions need not know about groups.
struct EditInstruction {
    std::optional<Json> mode; // nothing: no mode given
    std::vector<Json> items;  // objects only
};

bool has(const Json& value, const char* key) {
    return value.is_object() && value.contains(key);
}

bool isFirstKey(const std::string& key) {
    for (std::string_view first : FIRST_KEYS)
        if (key == first) return true;
    return false;
}

// Copies the objects of `list` to the end of `items`. `groupWall` is null when there is no group
// wall; otherwise it fills in items that lack the key. An item's own wall wins, and even a null
// one counts as its own here; wallOf later turns that null into the default.
void appendObjects(const Json& list, const Json* groupWall, std::vector<Json>& items) {
    if (!list.is_array()) return;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        Json copy = item;
        if (groupWall && !has(copy, "wall")) copy["wall"] = *groupWall;
        items.push_back(std::move(copy));
    }
}

// The instructions a value holds, in order: one per group of a list of groups (each with its own
// mode, so "add these, then remove those" does both), else one.
std::vector<EditInstruction> readInstructions(const Json& value) {
    EditInstruction instruction;
    if (value.is_array()) {
        std::vector<EditInstruction> groups;
        for (const Json& element : value) {
            if (!has(element, "mode") || !element.contains("items")) continue;
            EditInstruction& group = groups.emplace_back();
            group.mode = element["mode"];
            appendObjects(element["items"], element.contains("wall") ? &element["wall"] : nullptr,
                          group.items);
        }
        if (!groups.empty()) return groups;
        bool allIndexed = !value.empty();
        for (const Json& element : value) allIndexed = allIndexed && has(element, "index");
        if (allIndexed) instruction.mode = Json("modify");
        appendObjects(value, nullptr, instruction.items);
    } else if (has(value, "mode")) {
        instruction.mode = value["mode"];
        if (value.contains("items")) appendObjects(value["items"], nullptr, instruction.items);
    }
    return {std::move(instruction)};
}

// A mode that is not a text matches nothing, so it ends up in the replacement branch like a
// missing or unknown one.
bool modeIs(const EditInstruction& instruction, const char* mode) {
    return instruction.mode && instruction.mode->is_string() && instruction.mode->get<std::string>() == mode;
}

// An item's wall with the list's default when it has none (absent or null).
Json wallOf(const Json& entry, const char* defaultWall) {
    if (has(entry, "wall") && !entry["wall"].is_null()) return entry["wall"];
    return Json(defaultWall);
}

double searchWidth(const Json& item) {
    if (has(item, "width") && item["width"].is_number()) return item["width"].get<double>();
    return DEFAULT_SEARCH_WIDTH_IN;
}

std::optional<double> placeOn(const ShedConfig& design, const Json& wall, const Json& item) {
    // A wall that is not a text names no wall, so the search finds no place on it.
    const std::string name = wall.is_string() ? wall.get<std::string>() : std::string();
    return findBestPosition(design, name, searchWidth(item), false);
}

// Returns a reference into the design, creating the list if the key is missing and discarding any
// value there that is not a list.
Json& listOf(ShedConfig& design, const std::string& key) {
    Json& list = design[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

// "door", "double door", "window": what a dropped item was.
std::string openingWord(const std::string& key, const Json& item) {
    if (key != "DOORS") return "window";
    return has(item, "type") && item["type"] == "double" ? "double door" : "door";
}

// The wall as the user sees it: "front" for "south".
std::string wallWord(const Json& wall) {
    constexpr std::string_view NAMES[][2] = {
        {"south", "front"}, {"north", "back"}, {"west", "left"}, {"east", "right"}};
    const std::string name = wall.is_string() ? wall.get<std::string>() : std::string();
    for (const auto& names : NAMES)
        if (names[0] == name) return std::string(names[1]);
    return name.empty() ? "unnamed" : name;
}

// One sentence per kind and wall of the dropped items: "No room for a double door on the front
// wall.", "No room for 2 windows on the right wall.", in the order they were dropped.
std::vector<std::string> noRoomNotes(const std::string& key, const std::vector<Json>& dropped) {
    struct Kind {
        std::string what, wall;
        int count;
    };
    std::vector<Kind> kinds;
    for (const Json& item : dropped) {
        Kind k{openingWord(key, item), wallWord(item["wall"]), 1};
        auto same = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const Kind& o) { return o.what == k.what && o.wall == k.wall; });
        if (same != kinds.end())
            ++same->count;
        else
            kinds.push_back(k);
    }
    std::vector<std::string> notes;
    for (const Kind& k : kinds)
        notes.push_back("No room for " +
                        (k.count == 1 ? "a " + k.what : std::to_string(k.count) + " " + k.what + "s") +
                        " on the " + k.wall + " wall.");
    return notes;
}

// Searches for places on one wall, counted so that a reply listing thousands of openings costs
// time in proportion to its length: every search looks at the whole design, and a wall frames at
// most MAX_OPENINGS_PER_WALL openings, so a wall stops being searched after that many and the
// openings past them are not placed at all.
class WallSearches {
  public:
    explicit WallSearches(const ShedConfig& design) : design_(design) {}
    // Whether another opening may be searched for on `wall`; counts it when so. A wall that is not
    // a wall of the design (no length) takes no search.
    bool take(const Json& wall) {
        auto [at, added] = used_.try_emplace(wall, 0);
        if (added && !(wallLengthIn(design_, wall.is_string() ? wall.get<std::string>() : std::string()) > 0))
            at->second = MAX_OPENINGS_PER_WALL;
        if (at->second >= MAX_OPENINGS_PER_WALL) return false;
        ++at->second;
        return true;
    }

  private:
    const ShedConfig& design_;
    std::map<Json, std::size_t> used_;
};

void addItems(ShedConfig& design, const std::string& key, const char* defaultWall, std::vector<Json> items,
              std::vector<Json>& dropped) {
    // The items by wall, walls in order of first appearance.
    std::map<Json, std::size_t> wallIndex;
    std::vector<std::vector<Json*>> byWall;
    for (Json& item : items) {
        item["wall"] = wallOf(item, defaultWall);
        auto [at, added] = wallIndex.try_emplace(item["wall"], byWall.size());
        if (added) byWall.emplace_back();
        byWall[at->second].push_back(&item);
    }
    listOf(design, key);
    WallSearches searches(design);
    for (const std::vector<Json*>& wallItems : byWall)
        for (std::size_t i = 0; i < wallItems.size(); ++i) {
            Json& item = *wallItems[i];
            if (!searches.take(item["wall"])) { // the wall is full: none of the rest fits either
                for (; i < wallItems.size(); ++i) dropped.push_back(std::move(*wallItems[i]));
                break;
            }
            // The search sees the openings added before this one, so they do not overlap.
            std::optional<double> pct = placeOn(design, item["wall"], item);
            if (!pct) {
                dropped.push_back(std::move(item));
                continue;
            }
            item["x_center_pct"] = *pct;
            design[key].push_back(std::move(item));
        }
}

void removeItems(ShedConfig& design, const std::string& key, const std::vector<Json>& items) {
    Json& list = design[key];
    if (!list.is_array()) return;
    std::set<Json> walls;
    for (const Json& item : items)
        if (item.contains("wall")) walls.insert(item["wall"]);
    Json kept = Json::array();
    for (Json& entry : list)
        if (!has(entry, "wall") || !walls.contains(entry["wall"])) kept.push_back(std::move(entry));
    list = std::move(kept);
}

std::optional<std::size_t> indexOf(const Json& item, std::size_t size) {
    if (!item.contains("index") || !item["index"].is_number()) return std::nullopt;
    const double index = item["index"].get<double>();
    // The range is checked before the cast, because converting a double that does not fit is
    // undefined. The negated comparison also rejects NaN. Fractions fail the last test: 1.5 casts
    // to 1 and differs, while 2.0 passes as 2.
    if (!(index >= 0) || index >= double(size) || index != double(std::size_t(index))) return std::nullopt;
    return std::size_t(index);
}

// Merges an item's fields into the entry at its index and leaves the entry's other fields alone.
// The list never changes length here, so each index refers to the same positions throughout.
void modifyItems(ShedConfig& design, const std::string& key, const std::vector<Json>& items) {
    Json& list = design[key];
    if (!list.is_array()) return;
    for (const Json& item : items) {
        std::optional<std::size_t> index = indexOf(item, list.size());
        if (!index || !list[*index].is_object()) continue;
        for (auto field = item.begin(); field != item.end(); ++field)
            if (field.key() != "index") list[*index][field.key()] = field.value();
    }
}

void replaceItems(ShedConfig& design, const std::string& key, const char* defaultWall,
                  std::vector<Json> items) {
    std::set<Json> named; // the non-empty walls the items name
    for (const Json& item : items)
        if (has(item, "wall") && item["wall"].is_string() && !item["wall"].get<std::string>().empty())
            named.insert(item["wall"]);
    Json& list = listOf(design, key);
    Json kept = Json::array();
    if (!named.empty())
        for (Json& entry : list)
            if (!named.contains(wallOf(entry, defaultWall))) kept.push_back(std::move(entry));
    list = std::move(kept);
    WallSearches searches(design);
    for (Json& item : items) {
        item["wall"] = wallOf(item, defaultWall);
        if (!item.contains("x_center_pct") || item["x_center_pct"].is_null()) {
            std::optional<double> pct;
            if (searches.take(item["wall"])) pct = placeOn(design, item["wall"], item);
            item["x_center_pct"] = pct.value_or(FALLBACK_PCT);
        }
        design[key].push_back(std::move(item));
    }
}

std::vector<std::string> editOpenings(ShedConfig& design, const std::string& key, const Json& value) {
    const char* defaultWall = key == "DOORS" ? "south" : "east";
    std::vector<Json> dropped;
    for (EditInstruction& instruction : readInstructions(value)) {
        if (modeIs(instruction, "add"))
            addItems(design, key, defaultWall, std::move(instruction.items), dropped);
        else if (modeIs(instruction, "remove"))
            removeItems(design, key, instruction.items);
        else if (modeIs(instruction, "modify"))
            modifyItems(design, key, instruction.items);
        else
            replaceItems(design, key, defaultWall, std::move(instruction.items));
    }
    return noRoomNotes(key, dropped);
}

} // namespace

std::vector<std::string> applyAssistantChanges(ShedConfig& design, const Json& changes) {
    std::vector<std::string> notes;
    if (!design.is_object() || !changes.is_object()) return notes;
    for (std::string_view key : FIRST_KEYS) {
        auto found = changes.find(std::string(key));
        if (found != changes.end()) design[std::string(key)] = *found;
    }
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const std::string& key = change.key();
        if (isFirstKey(key)) continue;
        if (key == "DOORS" || key == "WINDOWS") {
            std::vector<std::string> dropped = editOpenings(design, key, change.value());
            notes.insert(notes.end(), dropped.begin(), dropped.end());
        } else {
            design[key] = change.value();
        }
    }
    return notes;
}

} // namespace tc
