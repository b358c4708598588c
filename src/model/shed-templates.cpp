/*
 * Builds the default record, the template and slider tables, and turns loose JSON into usable
 * designs. Small helpers assemble the tables once, during static initialisation; afterwards the
 * finders only hand out pointers into them. A template is a partial record, and mergeConfig lays
 * it over DEFAULTS to make a complete one. Merging copies values unchecked: fallbacks and limits
 * come in only when readDoor or readWindow reads a single list entry.
 */
#include "shed-templates.h"

namespace tc {

namespace {

// Width and height are in inches. The window helper takes a sill height before the position, and
// since all of these are doubles, a swapped argument still compiles.
Json door(std::string_view wall, std::string_view type, double width, double height, double pct) {
    // Each inner pair starts with a text, so the JSON library makes an object of them, not a list
    // of lists.
    return {{"wall", wall}, {"type", type}, {"width", width}, {"height", height}, {"x_center_pct", pct}};
}

Json window(std::string_view wall, double width, double height, double sill, double pct) {
    return {
        {"wall", wall}, {"width", width}, {"height", height}, {"sill_height", sill}, {"x_center_pct", pct}};
}

// An opening entry with one more field.
Json with(Json entry, const char* key, Json value) {
    // The entry is a copy, so the caller's value stays as it was. A new key goes last; an existing
    // one keeps its place and takes the new value.
    entry[key] = std::move(value);
    return entry;
}

// The record keeps insertion order, so the order of these assignments is the key order of every
// merged design and of the text written from it.
ShedConfig makeDefaults() {
    ShedConfig c = ShedConfig::object();
    c["WIDTH"] = 10;
    c["DEPTH"] = 16;
    c["WALL_HEIGHT"] = 7.5;
    c["ROOF_TYPE"] = "gable";
    c["ROOF_PITCH"] = 5;
    c["RAFTER_SIZE"] = "2x6";
    c["RAFTER_SPACING"] = 16;
    c["GUSSET_THICKNESS"] = 0.5;
    c["GUSSET_LENGTH"] = 12;
    c["OVERHANG_EAVE"] = 1;
    c["OVERHANG_RAKE"] = 0.5;
    c["RIDGE_POSITION"] = 0.5;
    c["STUD_SPACING"] = 16;
    c["SIDING"] = "T1-11";
    c["DOORS"] = Json::array({door("south", "single", 36, 72, 50)});
    c["WINDOWS"] = Json::array();
    c["DORMERS"] = Json::array();
    return c;
}

// Builds a partial record from key-value pairs, keeping their order.
ShedConfig record(std::initializer_list<std::pair<const char*, Json>> pairs) {
    // Starting from an object makes an empty list of pairs give an empty object, not null.
    ShedConfig c = ShedConfig::object();
    for (const auto& [key, value] : pairs) c[key] = value;
    return c;
}

} // namespace

// Built at run time before main, so static initialisers in other source files must not rely on it.
const ShedConfig DEFAULTS = makeDefaults();

// A key left out here takes its value from DEFAULTS on merging: garden-shed names no OVERHANG_EAVE
// and gets 1, while lean-to sets its own 0.5.
const std::array<DesignTemplate, 6> TEMPLATES = {{
    {"garden-shed", "Garden Shed", "Simple storage shed with single door",
     record({{"WIDTH", 8},
             {"DEPTH", 10},
             {"WALL_HEIGHT", 7.5},
             {"ROOF_TYPE", "gable"},
             {"ROOF_PITCH", 6},
             {"SIDING", "T1-11"},
             {"DOORS", Json::array({door("south", "single", 36, 72, 50)})},
             {"WINDOWS", Json::array()}})},
    {"workshop", "Workshop", "Larger shed with double doors and windows",
     record({{"WIDTH", 12},
             {"DEPTH", 16},
             {"WALL_HEIGHT", 9},
             {"ROOF_TYPE", "gable"},
             {"ROOF_PITCH", 8},
             {"SIDING", "T1-11"},
             {"DOORS", Json::array({door("south", "double", 60, 72, 50)})},
             {"WINDOWS", Json::array({window("east", 18, 22, 40, 50), window("west", 18, 22, 40, 50),
                                      window("north", 18, 22, 40, 50)})}})},
    {"lean-to", "Lean-To", "Single-slope utility shed",
     record({{"WIDTH", 6},
             {"DEPTH", 8},
             {"WALL_HEIGHT", 7},
             {"ROOF_TYPE", "shed"},
             {"ROOF_PITCH", 4},
             {"OVERHANG_EAVE", 0.5},
             {"OVERHANG_RAKE", 0.5},
             {"SIDING", "T1-11"},
             {"DOORS", Json::array({door("south", "single", 36, 72, 50)})},
             {"WINDOWS", Json::array()}})},
    {"test", "Test", "12x18 shed, double front door, two right-side windows, no trim",
     record({{"WIDTH", 12},
             {"DEPTH", 18},
             {"WALL_HEIGHT", 7},
             {"ROOF_TYPE", "gable"},
             {"ROOF_PITCH", 5},
             {"RAFTER_SIZE", "2x6"},
             {"RAFTER_SPACING", 16},
             {"GUSSET_THICKNESS", 0.5},
             {"GUSSET_LENGTH", 12},
             {"SIDING", "T1-11"},
             {"TRIM", false},
             {"MAX_PLATE_LENGTH", 10},
             {"DOORS", Json::array({door("south", "double", 60, 72, 50)})},
             {"WINDOWS", Json::array({window("east", 24, 24, 40, 33), window("east", 24, 24, 40, 67)})}})},
    {"large-barn", "Barn Style", "Tall walls with steep gable roof",
     record({{"WIDTH", 12},
             {"DEPTH", 20},
             {"WALL_HEIGHT", 10},
             {"ROOF_TYPE", "gable"},
             {"ROOF_PITCH", 10},
             {"SIDING", "T1-11"},
             {"DOORS", Json::array({door("south", "double", 60, 72, 50)})},
             {"WINDOWS", Json::array({window("east", 18, 22, 40, 33), window("east", 18, 22, 40, 67),
                                      window("west", 18, 22, 40, 50)})}})},
    {"gambrel-barn", "Gambrel Barn", "Barn roof with a loft, sliding door and ramp",
     record({{"WIDTH", 12},
             {"DEPTH", 16},
             {"WALL_HEIGHT", 7},
             {"ROOF_TYPE", "gambrel"},
             {"LOWER_PITCH", 20},
             {"UPPER_PITCH", 6},
             {"GAMBREL_BREAK", 0.5},
             {"FOUNDATION", "blocks"},
             {"SIDING", "T1-11"},
             {"DOORS", Json::array({with(door("south", "sliding", 42, 72, 50), "slide", "left")})},
             {"WINDOWS", Json::array({with(window("north", 24, 24, 90, 50), "gable", true)})},
             {"RAMP", {{"wall", "south"}, {"width", 48}, {"length", 4}}}})},
}};

// Minimum, maximum and step follow the unit: STUD_SPACING runs 12, 16, 20, 24. Nothing in this
// file holds a record to these ranges; the readers' limits are far wider.
const std::array<ParamMeta, 11> PARAM_META = {{
    {"WIDTH", "Width", "ft", 4, 24, 1, "Dimensions"},
    {"DEPTH", "Depth", "ft", 4, 30, 1, "Dimensions"},
    {"WALL_HEIGHT", "Wall Height", "ft", 6, 12, 0.5, "Dimensions"},
    {"STUD_SPACING", "Stud Spacing", "\" O.C.", 12, 24, 4, "Dimensions"},
    {"ROOF_PITCH", "Roof Pitch", "/12", 2, 12, 1, "Roof"},
    {"OVERHANG_EAVE", "Eave Overhang", "ft", 0, 2, 0.25, "Roof"},
    {"OVERHANG_RAKE", "Rake Overhang", "ft", 0, 1.5, 0.25, "Roof"},
    {"RIDGE_POSITION", "Ridge Position", "", 0.1, 0.9, 0.05, "Roof"},
    {"LOWER_PITCH", "Lower Pitch", "/12", 12, 30, 1, "Roof"},
    {"UPPER_PITCH", "Upper Pitch", "/12", 2, 12, 1, "Roof"},
    {"GAMBREL_BREAK", "Gambrel Break", "", 0.2, 0.8, 0.05, "Roof"},
}};

// Ids match exactly, case included. The result points into the static table, so callers must not
// free it.
const DesignTemplate* findTemplate(std::string_view id) {
    for (const auto& t : TEMPLATES)
        if (t.id == id) return &t;
    return nullptr;
}

const ParamMeta* findParamMeta(std::string_view key) {
    for (const auto& m : PARAM_META)
        if (m.key == key) return &m;
    return nullptr;
}

ShedConfig mergeConfig(const ShedConfig& a, const ShedConfig& b) {
    ShedConfig merged = DEFAULTS;
    // The second layer is applied last and wins: WIDTH is 10 by default, 6 with lean-to as `a`,
    // and 9 if `b` then holds 9. Keys unknown to DEFAULTS, such as TRIM, are added after its own.
    // A null stored under a key also replaces the default.
    for (const ShedConfig* layer : {&a, &b})
        if (layer->is_object())
            for (const auto& [key, value] : layer->items()) merged[key] = value;
    return merged;
}

// Each field starts at its fallback and passes itself as the fallback to its reader, so the
// defaults live only in DoorSpec.
DoorSpec readDoor(const Json& entry) {
    DoorSpec d;
    // Any non-empty text is kept, even one that names no known wall.
    d.wall = textOr(entry, "wall", d.wall);
    d.type = textOr(entry, "type", d.type);
    // The limit is on magnitude: 0 or 13000 gives 36, since MAX_LENGTH_IN is 12000, while 40 is
    // kept.
    d.width = nonZeroOr(entry, "width", d.width, MAX_LENGTH_IN);
    d.height = nonZeroOr(entry, "height", d.height, MAX_LENGTH_IN);
    // A position of 0 counts as missing and reads as 50, the middle of the wall.
    d.xCenterPct = nonZeroOr(entry, "x_center_pct", d.xCenterPct, MAX_POSITION_PCT);
    d.swing = textOr(entry, "swing", d.swing);
    d.gable = isExactly(entry, "gable", true);
    // Here 0 stands for "missing", so the optional stays empty and a caller can tell an absent
    // sill from a given one.
    if (double sill = nonZeroOr(entry, "sill_height", 0, MAX_LENGTH_IN); sill != 0) d.sillHeight = sill;
    d.slide = textOr(entry, "slide", d.slide);
    return d;
}

// Works as readDoor does, except that a missing or 0 sill height becomes 48 instead of staying
// empty.
WindowSpec readWindow(const Json& entry) {
    WindowSpec w;
    w.wall = textOr(entry, "wall", w.wall);
    w.width = nonZeroOr(entry, "width", w.width, MAX_LENGTH_IN);
    w.height = nonZeroOr(entry, "height", w.height, MAX_LENGTH_IN);
    w.sillHeight = nonZeroOr(entry, "sill_height", w.sillHeight, MAX_LENGTH_IN);
    w.xCenterPct = nonZeroOr(entry, "x_center_pct", w.xCenterPct, MAX_POSITION_PCT);
    w.gable = isExactly(entry, "gable", true);
    // The test is inverted so that a missing key, null, 0 or the text "false" all leave the window
    // operable.
    w.operable = !isExactly(entry, "operable", false);
    // No limit is passed, so any finite number but 0 comes through, fractions included;
    // MAX_GRID_SIDE is not applied here.
    w.gridCols = nonZeroOr(entry, "grid_cols", w.gridCols);
    w.gridRows = nonZeroOr(entry, "grid_rows", w.gridRows);
    return w;
}

} // namespace tc
