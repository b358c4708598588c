// The assistant's reading of plain requests: a table of requests with the config each must give,
// against the workspace defaults (one single door on the front, no windows) unless the case names
// the workshop template (a double front door and windows on the left, right and back walls), the
// gambrel barn template (a 42" sliding front door, a ramp at it, on blocks), or the defaults under
// a single-slope roof or 6' wide; in feet unless the case names another unit system.
#include "design-request-parser.h"

#include "json-text.h"

#include <gtest/gtest.h>

#include "color-presets.h"
#include "specs-summary.h"

#include <algorithm>
#include <string>

namespace tc {
namespace {

std::string printable(std::string_view bytes) {
    std::string out;
    for (char c : bytes) out += c >= 0x20 && c < 0x7f ? c : '?';
    return out;
}

// Names the design a request is read against, so that a table row stays plain data and design()
// builds the config when the row runs. A new name needs its own branch there, because one without
// a branch falls through to the defaults and its rows would quietly test the wrong shed.
enum class Start { defaults, workshop, gambrel, leanTo, narrow };

// Builds a fresh config on each call, so no row can see what another did. Both template ids must
// be known to findTemplate, as its result is dereferenced at once.
ShedConfig design(Start start) {
    if (start == Start::workshop) return mergeConfig(findTemplate("workshop")->defaults);
    if (start == Start::gambrel) return mergeConfig(findTemplate("gambrel-barn")->defaults);
    // "shed" is the config's key for a single-slope roof, the same value that the rows for
    // "lean-to" and "single slope roof" expect.
    if (start == Start::leanTo) return mergeConfig(Json{{"ROOF_TYPE", "shed"}});
    // 6 feet makes a front wall of 72", too short for the 36" door and a sliding leaf beside it,
    // while a plain door still fits.
    if (start == Start::narrow) return mergeConfig(Json{{"WIDTH", 6}});
    return DEFAULTS;
}

// One row: a request, the design it starts from, and the whole config it must give. The config
// holds only what changes, so a row fails on an extra key as well as on a missing one, and "{}"
// says that the request must change nothing. Openings are expected either as a plain array or as
// an object with a mode and items, and the row fixes which of the two the wording must lead to: "a
// window on every wall" gives the array, "add a window" the object.
struct Case {
    // A C string, so the request ends at its first zero byte. Inputs that must carry a zero byte
    // through to the parser belong in answersAnyInput, which holds them as std::string.
    const char* request;
    const char* config; // the expected config as JSON text
    // Relative requests depend on this: "steeper" gives a roof pitch of 7 from the defaults, but a
    // lower pitch of 22 and an upper pitch of 7 from the gambrel barn.
    Start start = Start::defaults;
    // Matters only for numbers without a unit. "make it 3 x 4" under "m" is 3000 / 25.4 / 12 =
    // 9.84 by 13.12 feet, and "width 144" under "in" is 12 feet. A number with its own unit
    // ignores it, so "12 feet wide" stays 12 under "m", and so does a pitch, which is no length.
    // The config itself is in feet and inches under every setting.
    const char* units = "ft";
};

// clang-format off
const Case CASES[] = {
    // Plan size.
    {"12x16", R"({"WIDTH":12,"DEPTH":16})"},
    {"make it 12 by 16", R"({"WIDTH":12,"DEPTH":16})"},
    {"12' x 16'", R"({"WIDTH":12,"DEPTH":16})"},
    {"12 ft by 16 ft shed", R"({"WIDTH":12,"DEPTH":16})"},
    {"twelve by sixteen", R"({"WIDTH":12,"DEPTH":16})"},
    {"Make It 8X10", R"({"WIDTH":8,"DEPTH":10})"},
    {"make it 2 feet wider", R"({"WIDTH":12})"},
    {"wider", R"({"WIDTH":12})"},
    {"a bit narrower", R"({"WIDTH":8})"},
    {"width 14", R"({"WIDTH":14})"},
    {"make it 14 feet wide", R"({"WIDTH":14})"},
    {"168 inches wide", R"({"WIDTH":14})"},
    {"deeper", R"({"DEPTH":18})"},
    {"make it 4 feet longer", R"({"DEPTH":20})"},
    {"depth 20", R"({"DEPTH":20})"},
    {"increase the width by 3 feet", R"({"WIDTH":13})"},
    {"increase the width to 13 feet", R"({"WIDTH":13})"},
    {"reduce the depth by 2", R"({"DEPTH":14})"},
    {"bigger", R"({"WIDTH":12,"DEPTH":18})"},
    {"14 wide and 20 deep", R"({"WIDTH":14,"DEPTH":20})"},
    // Out of range: clamped to the sliders' ranges.
    {"make it 40x60", R"({"WIDTH":24,"DEPTH":30})"},
    {"width 2", R"({"WIDTH":4})"},
    {"make it 20 feet wider", R"({"WIDTH":24})"},

    // Walls.
    {"8 ft walls", R"({"WALL_HEIGHT":8})"},
    {"8' walls", R"({"WALL_HEIGHT":8})"},
    {"walls 9 feet tall", R"({"WALL_HEIGHT":9})"},
    {"taller walls", R"({"WALL_HEIGHT":8.5})"},
    {"make the walls shorter", R"({"WALL_HEIGHT":6.5})"},
    {"wall height 10", R"({"WALL_HEIGHT":10})"},
    {"walls 8'6\"", R"({"WALL_HEIGHT":8.5})"},
    {"20 ft walls", R"({"WALL_HEIGHT":12})"},

    // Roof.
    {"6/12 roof", R"({"ROOF_PITCH":6})"},
    {"a 4 in 12 pitch", R"({"ROOF_PITCH":4})"},
    {"pitch 4", R"({"ROOF_PITCH":4})"},
    {"steeper", R"({"ROOF_PITCH":7})"},
    {"flatter roof", R"({"ROOF_PITCH":3})"},
    {"lower the pitch", R"({"ROOF_PITCH":3})"},
    {"pitch 30", R"({"ROOF_PITCH":12})"},
    {"gable roof", R"({"ROOF_TYPE":"gable"})"},
    {"lean-to", R"({"ROOF_TYPE":"shed"})"},
    {"single slope roof", R"({"ROOF_TYPE":"shed"})"},
    {"shed roof", R"({"ROOF_TYPE":"shed"})"},
    {"eave overhang 18 inches", R"({"OVERHANG_EAVE":1.5})"},
    {"rake overhang 1 foot", R"({"OVERHANG_RAKE":1})"},
    {"no overhang", R"({"OVERHANG_EAVE":0,"OVERHANG_RAKE":0})"},
    {"overhang 1.25 ft", R"({"OVERHANG_EAVE":1.25,"OVERHANG_RAKE":1.25})"},
    {"ridge at 40%", R"({"RIDGE_POSITION":0.4})"},
    {"ridge position 0.3", R"({"RIDGE_POSITION":0.3})"},
    {"center the ridge", R"({"RIDGE_POSITION":0.5})"},
    {"move the ridge to the left", R"({"RIDGE_POSITION":0.4})"},
    {"make the overhang bigger", R"({"OVERHANG_EAVE":1.5,"OVERHANG_RAKE":0.75})"},

    // Framing.
    {"studs 24 inches on center", R"({"STUD_SPACING":24})"},
    {"24\" o.c. studs", R"({"STUD_SPACING":24})"},
    {"rafters 12 inches apart", R"({"RAFTER_SPACING":12})"},
    {"2x8 rafters", R"({"RAFTER_SIZE":"2x8"})"},

    // Siding, trim and colours.
    {"vinyl siding", R"({"SIDING":"vinyl"})"},
    {"LP SmartSide", R"({"SIDING":"lp_smartside"})"},
    {"T1-11 siding", R"({"SIDING":"T1-11"})"},
    {"red siding", R"({"SIDING_COLOR":"#6c2f24"})"},
    {"white trim", R"({"TRIM_COLOR":"#f5f5f0"})"},
    {"charcoal shingles", R"({"SHINGLE_COLOR":"#2a2a2a"})"},
    {"Sea Salt siding and Hunter Green roof", R"({"SIDING_COLOR":"#bccdc1","SHINGLE_COLOR":"#2a3a28"})"},
    {"paint it naval", R"({"SIDING_COLOR":"#2c3a4a"})"},
    {"weathered wood shingles", R"({"SHINGLE_COLOR":"#5a4838"})"},
    {"no trim", R"({"TRIM":false})"},

    // Name.
    {"call it Garden Shed", R"({"NAME":"Garden Shed"})"},
    {"change the name to Backyard Office", R"({"NAME":"Backyard Office"})"},
    {"name it \"Potting Shed #2\"", R"({"NAME":"Potting Shed #2"})"},
    {"12x16 called Tool Barn", R"({"WIDTH":12,"DEPTH":16,"NAME":"Tool Barn"})"},

    // Doors and windows.
    {"add a window on the south wall", R"({"WINDOWS":{"mode":"add","items":[{"wall":"south","width":18,"height":22}]}})"},
    {"add a window", R"({"WINDOWS":{"mode":"add","items":[{"wall":"east","width":18,"height":22}]}})"},
    {"add 2 windows to the back", R"({"WINDOWS":{"mode":"add","items":[
        {"wall":"north","width":18,"height":22},{"wall":"north","width":18,"height":22}]}})"},
    {"two windows on each side", R"({"WINDOWS":[
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"east","width":18,"height":22},{"wall":"east","width":18,"height":22}]})"},
    {"a window on every wall", R"({"WINDOWS":[{"wall":"south","width":18,"height":22},
        {"wall":"north","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"east","width":18,"height":22}]})"},
    {"add a 24x36 window on the left", R"({"WINDOWS":{"mode":"add","items":[{"wall":"west","width":24,"height":36}]}})"},
    {"add two windows on the left side and one on the right", R"({"WINDOWS":{"mode":"add","items":[
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"east","width":18,"height":22}]}})"},
    {"make the windows bigger", R"({"WINDOWS":{"mode":"modify","items":[{"index":0,"width":24,"height":28},
        {"index":1,"width":24,"height":28},{"index":2,"width":24,"height":28}]}})", Start::workshop},
    {"make the front door a double door", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"double","width":60}]}})"},
    {"a double door on the front", R"({"DOORS":[{"wall":"south","type":"double","width":60,"height":72}]})"},
    {"add a door on the right wall", R"({"DOORS":{"mode":"add","items":[{"wall":"east","type":"single","width":36,"height":72}]}})"},
    {"add a 42 inch door to the back", R"({"DOORS":{"mode":"add","items":[{"wall":"north","type":"single","width":42,"height":72}]}})"},
    {"remove the windows on the east wall", R"({"WINDOWS":{"mode":"remove","items":[{"wall":"east"}]}})", Start::workshop},
    {"remove the windows on the east and west walls",
        R"({"WINDOWS":{"mode":"remove","items":[{"wall":"east"},{"wall":"west"}]}})", Start::workshop},
    {"no windows", R"({"WINDOWS":[]})", Start::workshop},
    {"I don't want any windows", R"({"WINDOWS":[]})", Start::workshop},
    {"remove the doors and windows", R"({"DOORS":[],"WINDOWS":[]})", Start::workshop},
    {"make the door 42 inches wide", R"({"DOORS":{"mode":"modify","items":[{"index":0,"width":42}]}})"},
    {"make the door 3 wide", R"({"DOORS":{"mode":"modify","items":[{"index":0,"width":36}]}})"},
    {"a 3 by 7 door on the back", R"({"DOORS":[{"wall":"north","type":"single","width":36,"height":84}]})"},
    {"make the door wider", R"({"DOORS":{"mode":"modify","items":[{"index":0,"width":42}]}})"},
    {"make the door double", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"double","width":60}]}})"},
    {"make the windows 24 inches wide", R"({"WINDOWS":{"mode":"modify","items":[
        {"index":0,"width":24},{"index":1,"width":24},{"index":2,"width":24}]}})", Start::workshop},
    {"make the back window 30 inches tall", R"({"WINDOWS":{"mode":"modify","items":[{"index":2,"height":30}]}})",
        Start::workshop},
    {"remove the third window", R"({"WINDOWS":{"mode":"remove","items":[{"wall":"north"}]}})", Start::workshop},
    {"make the second window 20 wide", R"({"WINDOWS":{"mode":"modify","items":[{"index":1,"width":20}]}})", Start::workshop},
    {"add 20 windows on the left", R"({"WINDOWS":{"mode":"add","items":[
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22},
        {"wall":"west","width":18,"height":22},{"wall":"west","width":18,"height":22}]}})"},

    // Several clauses in one request.
    {"make it 12x16 with a 6/12 roof and a window on the south wall",
        R"({"WIDTH":12,"DEPTH":16,"ROOF_PITCH":6,"WINDOWS":[{"wall":"south","width":18,"height":22}]})"},
    {"10x12 lean-to with 7 ft walls, vinyl siding and a door on the back",
        R"({"WIDTH":10,"DEPTH":12,"ROOF_TYPE":"shed","WALL_HEIGHT":7,"SIDING":"vinyl",
            "DOORS":[{"wall":"north","type":"single","width":36,"height":72}]})"},
    {"width 14, depth 20, pitch 8, studs 24 oc", R"({"WIDTH":14,"DEPTH":20,"ROOF_PITCH":8,"STUD_SPACING":24})"},
    {"red siding with white trim and charcoal shingles",
        R"({"SIDING_COLOR":"#6c2f24","TRIM_COLOR":"#f5f5f0","SHINGLE_COLOR":"#2a2a2a"})"},
    {"Make it wider and deeper. Then add a window to the front and the back.",
        R"({"WIDTH":12,"DEPTH":18,"WINDOWS":{"mode":"add","items":[
            {"wall":"south","width":18,"height":22},{"wall":"north","width":18,"height":22}]}})"},
    {"12x16 shed w/ a window on the front",
     R"({"WINDOWS":[{"wall":"south","width":18,"height":22}],"WIDTH":12,"DEPTH":16})"},
    {"a window on the left 24x36, 8/12 pitch",
     R"({"WINDOWS":[{"wall":"west","width":24,"height":36}],"ROOF_PITCH":8})"},
    {"add a white window", R"({"WINDOWS":{"mode":"add","items":[{"wall":"east","width":18,"height":22}]}})"},
    {"haz el cobertizo 12x16 por favor", R"({"WIDTH":12,"DEPTH":16})"},

    // Metric lengths, to a hundredth of a foot (of an inch for spacings and openings), and bare
    // numbers in the unit system the user sees.
    {"make it 3.6 x 4.8 meters", R"({"WIDTH":11.81,"DEPTH":15.75})"},
    {"3m by 4m", R"({"WIDTH":9.84,"DEPTH":13.12})"},
    {"width 2400mm", R"({"WIDTH":7.87})"},
    {"wall height 2.4 m", R"({"WALL_HEIGHT":7.87})"},
    {"eave overhang 30 cm", R"({"OVERHANG_EAVE":0.98})"},
    {"studs 600 mm on center", R"({"STUD_SPACING":23.62})"},
    {"add a 900 mm door on the back", R"({"DOORS":{"mode":"add","items":[{"wall":"north","type":"single","width":35.43,"height":72}]}})"},
    {"a 600 x 900 mm window on the right", R"({"WINDOWS":[{"wall":"east","width":23.62,"height":35.43}]})"},
    {"make it 3 x 4", R"({"WIDTH":9.84,"DEPTH":13.12})", Start::defaults, "m"},
    {"wall height 2.2", R"({"WALL_HEIGHT":7.22})", Start::defaults, "m"},
    {"studs 400 on center", R"({"STUD_SPACING":15.75})", Start::defaults, "m"},
    {"pitch 6 and ridge at 40%", R"({"ROOF_PITCH":6,"RIDGE_POSITION":0.4})", Start::defaults, "m"},
    {"make it 12 feet wide", R"({"WIDTH":12})", Start::defaults, "m"},
    {"width 144", R"({"WIDTH":12})", Start::defaults, "in"},

    // Moving openings, between walls and along one (a 120" front wall with a 36" door in its
    // middle: the nearest the door may come to an end is 8" + 18" from it).
    {"move the door to the back wall", R"({"DOORS":{"mode":"modify","items":[{"index":0,"wall":"north","x_center_pct":50}]}})"},
    {"move the door to the left", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":21.666667}]}})"},
    {"move the door to the left side of the front wall", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":21.666667}]}})"},
    {"shift the door to the right", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":78.333333}]}})"},
    {"move the door 3 ft from the corner", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":45}]}})"},
    {"move the door 2 feet from the right corner", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":65}]}})"},
    {"move the door to the right wall", R"({"DOORS":{"mode":"modify","items":[{"index":0,"wall":"east","x_center_pct":50}]}})"},
    {"center the window on the left", R"({"WINDOWS":{"mode":"modify","items":[{"index":1,"x_center_pct":50}]}})", Start::workshop},
    // Beside the workshop's 64" double door, in the middle of the free stretch on its left.
    {"move the window on the left to the front", R"({"WINDOWS":{"mode":"modify","items":[{"index":1,"wall":"south","x_center_pct":14.583333}]}})", Start::workshop},
    {"move the door to the back wall and make it wider", R"({"DOORS":{"mode":"modify","items":[{"index":0,"wall":"north","x_center_pct":50}]},"WIDTH":12})"},

    // A size after a comma belongs to the opening before it.
    {"a double door on the front, 6 feet wide", R"({"DOORS":[{"wall":"south","type":"double","width":72,"height":72}]})"},
    {"add a window on the back, 30 inches wide and 40 inches tall", R"({"WINDOWS":{"mode":"add","items":[{"wall":"north","width":30,"height":40}]}})"},
    {"add a window on the back, 14 feet wide", R"({"WINDOWS":{"mode":"add","items":[{"wall":"north","width":72,"height":22}]}})"},
    {"add a window on the back, and make the shed 14 feet wide", R"({"WINDOWS":{"mode":"add","items":[{"wall":"north","width":18,"height":22}]},"WIDTH":14})"},

    // One letter wrong, missing, extra or swapped in the words of things and acts.
    {"add a windw", R"({"WINDOWS":{"mode":"add","items":[{"wall":"east","width":18,"height":22}]}})"},
    {"add a dorr on the back", R"({"DOORS":{"mode":"add","items":[{"wall":"north","type":"single","width":36,"height":72}]}})"},
    {"make it widre", R"({"WIDTH":12})"},
    {"vinly siding", R"({"SIDING":"vinyl"})"},
    {"remvoe the windows", R"({"WINDOWS":[]})", Start::workshop},

    // Colours by meaning: a shade over the presets of the target, then of every target, then the
    // colour table.
    {"dark green trim", R"({"TRIM_COLOR":"#2a3a28"})"},
    {"dark blue siding", R"({"SIDING_COLOR":"#2c3a4a"})"},
    {"deep red shingles", R"({"SHINGLE_COLOR":"#5a2a1a"})"},
    {"dark brown roof", R"({"SHINGLE_COLOR":"#3a2818"})"},
    {"pale yellow siding", R"({"SIDING_COLOR":"#ece4cf"})"}, // Dover White, a cream
    {"light blue trim", R"({"TRIM_COLOR":"#b2c3e6"})"},
    {"yellow siding", R"({"SIDING_COLOR":"#d9b84a"})"},
    {"light green shingles", "{}"},

    // Gables: an opening there changes no roof.
    {"add a window in the front gable", R"({"WINDOWS":{"mode":"add","items":[{"wall":"south","width":14,"height":4,"sill_height":96,"gable":true}]}})"},
    {"add a window to the left gable", "{}", Start::leanTo},
    {"add a window to the left gable", "{}"},
    {"add a window on the left", R"({"WINDOWS":{"mode":"add","items":[{"wall":"west","width":18,"height":22}]}})", Start::leanTo},

    // The gambrel roof and its two slopes. A number for "the" pitch of a gambrel names neither
    // slope; a bare "steeper" steepens both; a gable's "lower pitch" is its one slope.
    {"make it a gambrel barn", R"({"ROOF_TYPE":"gambrel"})"},
    {"barn roof", R"({"ROOF_TYPE":"gambrel"})"},
    {"gambrel roof", R"({"ROOF_TYPE":"gambrel"})"},
    {"make it a gambrel barn on a gravel pad", R"({"ROOF_TYPE":"gambrel","FOUNDATION":"gravel-pad"})"},
    {"a 12x16 gambrel barn with a ramp",
        R"({"WIDTH":12,"DEPTH":16,"ROOF_TYPE":"gambrel","RAMP":{"wall":"south","width":48,"length":4}})"},
    {"gambrel roof with a steeper lower slope", R"({"ROOF_TYPE":"gambrel","LOWER_PITCH":22})"},
    {"steeper lower slope", R"({"LOWER_PITCH":22})", Start::gambrel},
    {"make the lower slope steeper", R"({"LOWER_PITCH":22})", Start::gambrel},
    {"lower pitch 24", R"({"LOWER_PITCH":24})", Start::gambrel},
    {"lower pitch 40", R"({"LOWER_PITCH":30})", Start::gambrel},
    {"flatter upper slope", R"({"UPPER_PITCH":5})", Start::gambrel},
    {"upper pitch 4 and break at 40%", R"({"UPPER_PITCH":4,"GAMBREL_BREAK":0.4})", Start::gambrel},
    {"steeper", R"({"LOWER_PITCH":22,"UPPER_PITCH":7})", Start::gambrel},
    {"pitch 8", "{}", Start::gambrel},
    {"6/12 roof", "{}", Start::gambrel},
    {"a lower pitch", R"({"ROOF_PITCH":3})"},
    {"lower pitch 8", R"({"ROOF_PITCH":8})"},
    {"a steeper roof with taller walls", R"({"ROOF_PITCH":7,"WALL_HEIGHT":8.5})"},
    {"add a window in the front gable", R"({"WINDOWS":{"mode":"add","items":[{"wall":"south","width":14,"height":21,"sill_height":90,"gable":true}]}})", Start::gambrel},

    // Foundations; taking one away puts the shed back on skids.
    {"put it on a gravel pad", R"({"FOUNDATION":"gravel-pad"})"},
    {"on concrete blocks", R"({"FOUNDATION":"blocks"})"},
    {"set it on piers", R"({"FOUNDATION":"piers"})"},
    {"on a slab", R"({"FOUNDATION":"slab"})"},
    {"build it on a concrete slab", R"({"FOUNDATION":"slab"})"},
    {"back on skids", R"({"FOUNDATION":"skids"})", Start::gambrel},
    {"no blocks", R"({"FOUNDATION":"skids"})", Start::gambrel},

    // The sliding barn door, and the side it runs to when said. Its leaf parks beside the opening:
    // on the 120" front wall the 36" door in the middle moves along until the 39" the leaf takes
    // keep 8" from the wall end (8 + 39 + 18 = 65", 54.17%), or 65" from the other end (45.83%).
    {"make the door a sliding barn door", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"sliding","x_center_pct":54.166667}]}})"},
    {"make the door a sliding door", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"sliding","x_center_pct":54.166667}]}})"},
    {"make the front door a barn door", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"sliding","x_center_pct":54.166667}]}})"},
    {"make the door a sliding door that slides right",
        R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"sliding","slide":"right","x_center_pct":45.833333}]}})"},
    {"make the door slide to the right", R"({"DOORS":{"mode":"modify","items":[{"index":0,"type":"sliding","slide":"right","x_center_pct":45.833333}]}})"},
    // 8 + 39 + 36 + 8 = 91" of a 72" wall.
    {"make the door a sliding door", "{}", Start::narrow},
    // The barn's 42" door in the middle of its 144" wall has room for its leaf on the left.
    {"make the door 36 inches wide", R"({"DOORS":{"mode":"modify","items":[{"index":0,"width":36}]}})", Start::gambrel},
    {"add a sliding door on the back", R"({"DOORS":{"mode":"add","items":[{"wall":"north","type":"sliding","width":42,"height":72}]}})"},
    {"add a barn door on the back sliding left",
        R"({"DOORS":{"mode":"add","items":[{"wall":"north","type":"sliding","width":42,"height":72,"slide":"left"}]}})"},
    {"slide the door to the left", R"({"DOORS":{"mode":"modify","items":[{"index":0,"x_center_pct":21.666667}]}})"},

    // The ramp: at the first door unless a wall is named, as wide as the door it serves, 4 ft long.
    {"add a ramp", R"({"RAMP":{"wall":"south","width":48,"length":4}})"},
    {"add a ramp", R"({"RAMP":{"wall":"south","width":60,"length":4}})", Start::workshop},
    {"add a ramp on the back", R"({"RAMP":{"wall":"north","width":48,"length":4}})"},
    {"add a 6 foot ramp on the back", R"({"RAMP":{"wall":"north","width":48,"length":6}})"},
    {"add a ramp 5 feet wide", R"({"RAMP":{"wall":"south","width":60,"length":4}})"},
    {"add a ramp 40 feet long", R"({"RAMP":{"wall":"south","width":48,"length":16}})"},
    {"a mower ramp at the front door", R"({"RAMP":{"wall":"south","width":48,"length":4}})"},
    {"remove the ramp", R"({"RAMP":null})", Start::gambrel},
    {"no ramp", R"({"RAMP":null})", Start::gambrel},
    {"remove the ramp", "{}"},

    // Words of these parts that mean something else here.
    {"a barn red siding", R"({"SIDING_COLOR":"#6c2f24"})"},
    {"ramp up the pitch", R"({"ROOF_PITCH":7})"},
    {"a window that slides", R"({"WINDOWS":[{"wall":"east","width":18,"height":22}]})"},

    // Links and encoded text are not requests.
    {"https://example.com/design?config=%7B%22WIDTH%22%3A22%7D", "{}"},
    {"%22WIDTH%22%3A%2022%2C%22DEPTH%22%3A%2022", "{}"},
    {"see www.example.com for a 12x16", "{}"},

    // Nothing to change.
    {"", "{}"},
    {"hello there", "{}"},
    {"metal roof", "{}"},
    {"with a door on the front", "{}"},
    {"make the windows nicer", "{}", Start::workshop},
    {"what colour is the sky?", "{}"},
    {"\xFF\xFE\x00\x01 binary", "{}"},
    {"make the door on the left 42 inches wide", "{}"},
    {"remove the third window", "{}"},
};
// clang-format on

TEST(DesignRequestParser, readsEachRequestOfTheTable) {
    // The checks in this loop are EXPECT, not ASSERT, so one run reports every row that fails.
    // That helps when a change to the vocabulary or to the order of the readers upsets several
    // requests at once.
    for (const Case& c : CASES) {
        // Each row is parsed against a design of its own, so rows can be added, moved or removed
        // without touching the others.
        const ParsedDesignRequest reply = parseDesignRequest(c.request, design(c.start), c.units);
        // Both sides pass through the same writer, so line breaks and spaces in the expected text
        // do not matter, but digits do. A door moved left on the 120" wall stops with its centre
        // at 8 + 18 = 26", which is 26 / 120 = 21.666667 percent, and the row must give it with
        // those six decimals. "3 ft from the corner" measures to the door's edge: 36 + 18 = 54",
        // or 45 percent.
        EXPECT_EQ(toJsonText(reply.config), toJsonText(Json::parse(c.config)))
            << "request: " << c.request << " (" << c.units << ")\nexplanation: " << reply.explanation;
        // Holds for the rows that expect "{}" too: a request that changes nothing must still be
        // answered with a reason.
        EXPECT_FALSE(reply.explanation.empty()) << c.request;
    }
}

// The sentence says what was done, in the order asked, and names walls as the user sees them.
TEST(DesignRequestParser, explainsWhatWasDoneInOneSentence) {
    // Like Case, but for the wording. It has no unit field, so these requests are read in the
    // units that parseDesignRequest takes when none are given, and the sentences show feet as '
    // and inches as ".
    struct Sentence {
        const char* request;
        const char* explanation;
        Start start = Start::defaults;
    };
    // Two rows fix the order within a sentence. "no trim, call it Garden Shed" puts the value that
    // was set before the act of turning the trim off, and "white shingles and red siding" puts the
    // refusal last, after "but", although it was asked first. The rows for 40x60 and pitch 30
    // require that a value held back by its limits is reported as the value really set, together
    // with the limit. Others ask for the reason when nothing could be done, such as a missing door
    // or a wall without room.
    const Sentence cases[] = {
        {"make it 12x16 with a 6/12 roof and a window on the south wall",
         "Set the size to 12' × 16' and the roof pitch to 6/12, and added a window on the front wall."},
        {"make it 40x60", "Set the size to 24' × 30' (kept within 4–24' wide and 4–30' deep)."},
        {"pitch 30", "Set the roof pitch to 12/12 (the most allowed)."},
        {"a double door on the front", "Put a double door on the front wall in place of the door there."},
        {"two windows on each side", "Added two windows on each of the left and right walls."},
        {"remove the windows on the east wall", "Removed the window on the right wall.", Start::workshop},
        {"make the door 42 inches wide", "Changed the door to 42\" wide."},
        {"make the door on the left 42 inches wide", "There is no door on the left wall to change."},
        {"12x16 with a door on the front",
         "Set the size to 12' × 16', but the front wall already has that door."},
        {"white shingles and red siding",
         "Set the siding color to Rookwood Red, but shingles don't come in white."},
        {"no trim, call it Garden Shed", "Set the name to \"Garden Shed\", and turned the trim off."},
        {"move the door to the back wall", "Moved the door to the back wall."},
        {"move the window on the left to the front", "Moved the window on the left wall to the front wall.",
         Start::workshop},
        {"move the door 20 feet from the corner", "There is no room for the door there on the front wall."},
        {"move the door to the left side of the back wall", "Moved the door to the back wall."},
        {"move the window to the front", "There is no window to move."},
        {"move the back door to the front", "There is no door on the back wall to move."},
        {"dark green trim", "Set the trim color to Hunter Green."},
        {"light blue trim", "Set the trim color to light blue."},
        {"add a window in the front gable", "Added a 14\" × 4\" gable window on the front wall."},
        {"add a window to the left gable", "A single-slope roof has no gables.", Start::leanTo},
        {"add a window to the left gable", "Only the front and back walls have gables."},
        {"make it a gambrel barn on a gravel pad",
         "Set the roof type to gambrel and the foundation to skids on a gravel pad."},
        {"pitch 8", "A gambrel roof has two pitches: say the lower or the upper one.", Start::gambrel},
        {"steeper lower slope", "Set the lower pitch to 22/12.", Start::gambrel},
        {"make the door a sliding door that slides right",
         "Changed the door to a sliding door, sliding right and moved the door along its wall."},
        {"add a barn door on the back sliding left", "Added a left-sliding door on the back wall."},
        {"make the door a sliding door",
         "There is no room on the front wall for a sliding leaf beside the door.", Start::narrow},
        {"add a ramp", "Added a ramp 48\" wide × 4' long on the front wall."},
        {"add a ramp on the back", "Changed the ramp to 48\" wide × 4' long on the back wall.",
         Start::gambrel},
        {"remove the ramp", "Removed the ramp.", Start::gambrel},
        {"remove the ramp", "There is no ramp to remove."},
        {"https://example.com/?config=%7B%22WIDTH%22%3A22%7D",
         "That looks like a link or encoded text, not a request. Describe the change in words, e.g. "
         "\"make it 12x16\"."},
        {"hello there", "I couldn't find a design change in \"hello there\". Try e.g. \"make it 12x16\"."},
        {"   ", "Please describe a change to the design, e.g. \"make it 12x16\"."},
    };
    // Compares the full sentence, punctuation included, so any change of wording in the parser or
    // in the texts it builds on needs the same change in the rows above.
    for (const Sentence& c : cases)
        EXPECT_EQ(parseDesignRequest(c.request, design(c.start)).explanation, c.explanation) << c.request;
}

// Every siding the assistant can choose is one the Siding row can name, and "T1-11" is the exact
// text the framing engine reads as grooved plywood.
TEST(DesignRequestParser, choosesOnlySidingsTheProgramKnows) {
    // Several spellings lead to one siding here, such as "t1-11", "T111 siding" and "plywood
    // siding". The test does not say which key each must give, only that the key is one the
    // program can name, so it stays valid when a word is moved from one siding to another.
    for (const char* request : {"vinyl siding", "cedar siding", "metal siding", "steel siding", "smartside",
                                "engineered wood siding", "t1-11", "T111 siding", "plywood siding"}) {
        const Json config = parseDesignRequest(request, DEFAULTS).config;
        // Must be an ASSERT, because the next statement reads the key and has nothing to read
        // without it. A failure therefore also ends the run for the requests that follow.
        ASSERT_TRUE(config.contains("SIDING")) << request;
        const std::string siding = config["SIDING"];
        // Looks through the keys of the display names, the first of each pair, and not through the
        // names shown to the user.
        const bool named = std::any_of(SIDING_DISPLAY_NAMES.begin(), SIDING_DISPLAY_NAMES.end(),
                                       [&](const auto& entry) { return entry.first == siding; });
        // "T1-11" is accepted on its own, so it passes whether or not the list of display names
        // has an entry for it.
        EXPECT_TRUE(siding == "T1-11" || named) << request << " gave " << siding;
    }
}

// Every preset of the colour pickers is known by its name, for its own target.
TEST(DesignRequestParser, knowsEveryPresetByName) {
    // The word after the colour matters, because one preset name can belong to several targets:
    // Hunter Green is both a shingle and a trim colour. Without the word, the colour would go to
    // its default target and the other lists would not be tested.
    const std::pair<ColorTarget, const char*> targets[] = {
        {ColorTarget::Siding, "siding"}, {ColorTarget::Shingle, "shingles"}, {ColorTarget::Trim, "trim"}};
    for (const auto& [target, word] : targets) {
        const ColorTargetInfo& info = colorTargetInfo(target);
        // Goes through the presets themselves instead of a copied list, so a colour added to a
        // picker is covered at once and fails here until the parser knows its name.
        for (const ColorPreset& preset : info.presets) {
            const std::string request = std::string(preset.name) + " " + word;
            const Json config = parseDesignRequest(request, DEFAULTS).config;
            // The whole config is compared, so a preset whose name contains another setting's word
            // must still change nothing but its colour. "weathered wood shingles" may set the
            // shingle colour but must not choose a wood siding as well.
            EXPECT_EQ(toJsonText(config), toJsonText(Json{{std::string(info.configKey), preset.colour}}))
                << request;
        }
    }
}

// A deterministic stream of arbitrary bytes.
std::string noise(std::size_t size, std::uint32_t seed) {
    // The same size and seed give the same bytes on every run, so a failure can be repeated. The
    // arithmetic is on an unsigned 32 bit number, where overflow wraps by definition.
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        // Takes the top eight bits of the state, because the low bits of such a generator repeat
        // after a short cycle: the lowest one merely alternates.
        b = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Appends whole copies until `size` is reached, so the result can run over by less than one copy
// and never cuts a character of several bytes in half. The 31 bytes of "add a window on every wall
// and " go in 3226 times for a size of 100,000, which makes 100,006 bytes. `text` must not be
// empty, or the loop would not end.
std::string repeated(std::string_view text, std::size_t size) {
    std::string out;
    while (out.size() < size) out += text;
    return out;
}

// Whatever arrives, the reply is a JSON object that can be written out, with a sentence, and the
// instructions stay small.
TEST(DesignRequestParser, answersAnyInput) {
    // Each input strains a different part. The noise holds zero bytes and broken UTF-8, the row of
    // nines is a single number too large for a double, and "1x" and "6/" give endless sizes and
    // ratios with no clear pairs. The repeated sentences pile up openings, relative changes and
    // names, and the two signs of "\xC3\x97\xE2\x80\xB3" are marks without any number. The last
    // three are requests in other languages, two of them in letters outside ASCII.
    const std::string inputs[] = {
        "",
        std::string(1, '\0'),
        noise(100'000, 1),
        noise(100'000, 2),
        std::string(100'000, '9'),
        repeated("1x", 100'000),
        repeated("6/", 100'000),
        repeated("add a window on every wall and ", 100'000),
        repeated("make it wider, ", 100'000),
        repeated("call it ", 100'000),
        repeated("\xC3\x97\xE2\x80\xB3", 100'000),
        "把棚子做成12x16",
        "اجعلها أوسع",
        "macht es breiter bitte",
    };
    for (const std::string& input : inputs) {
        // The current design can be as odd as the request: a string in place of an object, or an
        // object whose door list is a number and whose width is text. With 14 inputs and three
        // designs the parser is called 42 times, and it may not count on a design that mergeConfig
        // has completed.
        for (const ShedConfig& current :
             {DEFAULTS, Json("not a design"), Json{{"DOORS", 5}, {"WIDTH", "x"}}}) {
            const ParsedDesignRequest reply = parseDesignRequest(input, current);
            // Only the first 40 bytes, so that a failure does not print 100,000 of them. The cut
            // may fall inside a character, which does no harm as printable() replaces its bytes
            // one by one.
            const std::string head = printable(input.substr(0, 40));
            // An ASSERT, because the checks further down look up keys and make sense only on an
            // object.
            ASSERT_TRUE(reply.config.is_object()) << head;
            EXPECT_NO_THROW((void)toJsonText(reply.config)) << head;
            // The explanation can quote the request, as in the answer to "hello there". Writing it
            // out as JSON is where a stray byte copied from the input would show, so the quoted
            // part has to be cleaned before it gets here.
            EXPECT_NO_THROW((void)toJsonText(Json(reply.explanation))) << head;
            EXPECT_FALSE(reply.explanation.empty()) << head;
            // Counts bytes, not characters. The inputs run to 100,000 bytes, so a reply that
            // repeated one in full, or added a phrase for each of its clauses, would fail.
            EXPECT_LT(reply.explanation.size(), 1000u) << head;
            // Checks the form with a mode and items, the one that "add" leads to. Without a cap,
            // 3226 requests for a window on each of four walls would list 12,904 windows; the
            // table row that asks for 20 windows on one wall expects 8.
            for (const char* list : {"DOORS", "WINDOWS"}) {
                if (reply.config.contains(list) && reply.config[list].is_object()) {
                    EXPECT_LE(reply.config[list]["items"].size(), 32u) << head;
                }
            }
        }
    }
}

// The table's requests with bytes changed, dropped, doubled and spliced from other requests: the
// cheap cousin of a fuzzer, run in every build and so under the sanitizers.
TEST(DesignRequestParser, answersMutatedRequests) {
    // A fixed seed, so every build tests the same requests and a failure comes back on the next
    // run. All draws share this one state, so adding a row to CASES or changing an edit gives
    // different requests from that point on.
    std::uint32_t seed = 7;
    // A number from 0 up to but not including `below`, which must not be zero because of the
    // remainder. The shift drops the low eight bits of the state, the least random ones, and
    // leaves 24, far more than any length or count used here.
    auto next = [&](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    // Built once, outside the loops, since half of all rounds use it.
    const ShedConfig workshop = design(Start::workshop);
    for (const Case& c : CASES) {
        // Forty variants of each row, 20 against the defaults in the even rounds and 20 against
        // the workshop in the odd ones, so that edits meet a design without windows and one that
        // has several.
        for (int round = 0; round < 40; ++round) {
            std::string request = c.request;
            // One to four edits, each applied to the result of the one before. The number is drawn
            // once, in the loop's first part, and not again at each test of the condition.
            for (int edit = 0, edits = 1 + static_cast<int>(next(4)); edit < edits; ++edit) {
                // An earlier edit may have erased the whole request, and then next(0) would divide
                // by zero. The position is drawn anew for each edit because the length changes.
                const std::size_t at = request.empty() ? 0 : next(static_cast<std::uint32_t>(request.size()));
                switch (next(4)) {
                case 0:
                    // Any of the 256 values, so a zero byte can land in the middle of a word and a
                    // byte from 0x80 up can break the UTF-8.
                    if (!request.empty()) request[at] = static_cast<char>(next(256));
                    break;
                case 1:
                    // Takes out one to four bytes, fewer at the end of the string, where erase
                    // stops by itself.
                    if (!request.empty()) request.erase(at, 1 + next(4));
                    break;
                case 2:
                    // Doubles one to eight bytes in place: two bytes at the start of "12x16" give
                    // "1212x16". substr makes its copy before insert moves anything, and on an
                    // empty request it copies nothing.
                    request.insert(at, request.substr(at, 1 + next(8)));
                    break;
                default:
                    // Puts another row's whole request in at the chosen byte, often inside a word:
                    // "wider" at position 2 of "12x16" gives "12widerx16". This joins subjects
                    // that no single row combines, such as a name and a ramp.
                    request.insert(at, CASES[next(std::size(CASES))].request);
                    break;
                }
            }
            // The expected config of the row no longer applies after the edits, so only what holds
            // for any input is checked: an object, text that can be written out, and a sentence.
            const ParsedDesignRequest reply = parseDesignRequest(request, round % 2 ? workshop : DEFAULTS);
            // Stops at the first failure, unlike the table test, since one fault would tend to
            // show in many variants. The message gives the edited request and not the row it came
            // from; bytes shown as "?" have to be looked up by running the same seed again.
            ASSERT_TRUE(reply.config.is_object()) << printable(request);
            ASSERT_NO_THROW((void)toJsonText(reply.config)) << printable(request);
            ASSERT_NO_THROW((void)toJsonText(Json(reply.explanation))) << printable(request);
            // Also covers the edits that leave nothing of the request, where the reply must ask
            // for a change instead of staying silent.
            ASSERT_FALSE(reply.explanation.empty()) << printable(request);
        }
    }
}

} // namespace
} // namespace tc
