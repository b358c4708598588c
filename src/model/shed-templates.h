// The design model: the design record, its opening entries, the workspace defaults, the built-in
// templates, the slider metadata and the merge rule.
#pragma once

#include "config-readers.h"
#include "design-budget.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// One shed design: a JSON object of upper-case keys (lengths in ft, spacings and opening sizes in
// inches, pitch in rise per 12, positions in percent). Any further key is kept in key order.
using ShedConfig = Json;

// One entry of DOORS with the framing engine's fallbacks applied.
struct DoorSpec {
    std::string wall = "south";
    std::string type = "single";
    double width = 36;  // in
    double height = 72; // in
    double xCenterPct = 50;
    std::string swing = "left";
    bool gable = false;
    std::optional<double> sillHeight; // in; nothing when missing or 0 (the reader derives it)
    // Where a sliding leaf runs to open: "right" toward the wall's end, any other value toward its
    // start. Read only for a sliding door.
    std::string slide = "left";

    bool isDouble() const { return type == "double"; }
    // A sliding barn door: one leaf hung outside the wall on a track over the opening.
    bool isSliding() const { return type == "sliding"; }
    bool slidesRight() const { return slide == "right"; }
};

// One entry of WINDOWS with the framing engine's fallbacks applied.
struct WindowSpec {
    std::string wall = "east";
    double width = 18;      // in
    double height = 22;     // in
    double sillHeight = 48; // in
    double xCenterPct = 50;
    bool gable = false;
    bool operable = true; // only an exact false makes a fixed window
    double gridCols = 1;
    double gridRows = 1;
};

// Reads one list entry; an entry that is not an object takes every fallback. Sizes and sill heights
// beyond MAX_LENGTH_IN and positions beyond MAX_POSITION_PCT count as missing. `gable` (and for
// doors the sill height that goes with it) counts only when it is the boolean true: 1, "true" or
// any other value leaves the opening in the wall below the eave, where an editor can still reach
// it, rather than guessing that a stray value meant the gable.
DoorSpec readDoor(const Json& entry);
WindowSpec readWindow(const Json& entry);

struct DesignTemplate {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    ShedConfig defaults; // a partial record
};

struct ParamMeta {
    std::string_view key;
    std::string_view label;
    std::string_view unit; // written straight after the value: 10ft, 5/12
    double min;
    double max;
    double step;
    std::string_view group;
};

// The workspace defaults, in key order. Never changed at run time.
extern const ShedConfig DEFAULTS;

// The six built-in templates, in display order.
extern const std::array<DesignTemplate, 6> TEMPLATES;

// The template used when no other is recorded.
inline constexpr std::string_view DEFAULT_TEMPLATE_ID = "garden-shed";

// The slider parameters: "Dimensions" first, then "Roof" (the gambrel's three last).
extern const std::array<ParamMeta, 11> PARAM_META;

// The template with this id, or nullptr.
const DesignTemplate* findTemplate(std::string_view id);

// The slider metadata of a key, or nullptr when it has none.
const ParamMeta* findParamMeta(std::string_view key);

// DEFAULTS, then every key of `a` over it, then every key of `b`. Shallow: a list replaces the
// whole list. Arguments that are not objects (null for "nothing") add no keys. The result is a
// fresh value, so editing it never touches the tables or the inputs.
ShedConfig mergeConfig(const ShedConfig& a, const ShedConfig& b = nullptr);

} // namespace tc
