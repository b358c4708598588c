// What the words of a request mean: a table of words and short phrases, each with one meaning.
// The interpreter reads meanings only, so teaching the assistant a new way of saying something is
// a new row here, not new code.
#pragma once

#include "design-properties.h"
#include "request-words.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace tc {

enum class Sense {
    clauseBreak,  // "and", "with", ",", "." ...: the request's clauses are read one by one
    property,     // arg: Property; `adjective`: stands after its number ("14 feet wide")
    comparative,  // arg: Property, or SIZE_ARG for both plan sizes; sign: +1 or -1; `general`:
                  // goes to the property the clause names, if any ("lower the pitch")
    direction,    // "increase", "reduce": sign
    toValue,      // "to": the number after a direction is the new value, not the change
    size,         // "size", "footprint": the plan size
    roofType,     // text: the ROOF_TYPE value
    foundation,   // text: the FOUNDATION value
    ramp,         // the access ramp
    slideSide,    // text: "left" or "right", the side a sliding door runs to
    sidingKind,   // text: the SIDING value
    colour,       // arg: index into colourWords(); sign: -1 "dark red", +1 "light red", 0 plain
    colourTarget, // arg: ColorTarget; also what "trim" and "roof" are
    wallNoun,     // "wall", "walls": the walls' height, or the siding's colour
    feet,
    inches,
    metric, // arg: millimetres in one of the unit ("m" 1000, "cm" 10, "mm" 1)
    percent,
    times,      // "x" between two numbers
    by,         // "by": between two numbers a size, elsewhere a relative change
    opening,    // arg: OPENING_DOOR or OPENING_WINDOW; `plural`
    doorType,   // text: "single", "double" or "sliding"
    addVerb,    // "add", "put", "another"
    removeVerb, // "remove", "no", "without"
    definite,   // "the", "that", "existing": an opening already in the design
    everyOne,   // "all", "both", "every": every matching opening
    ordinal,    // arg: 1 for "first" ...
    count,      // arg: how many ("a", "a pair of")
    numberWord, // arg: the number ("one" ... "twenty"), read as a number everywhere
    wall,       // arg: 0 south, 1 north, 2 west, 3 east
    sideWalls,  // "each side", "both sides": the west and east walls
    allWalls,   // "every wall", "all sides": the four walls
    centre,     // "center", "middle": the ridge in the middle
    onCenter,   // "on center", "o.c.", "apart": the number is a spacing
    nameVerb,   // "call it", "named": the rest of the clause is the design's name
    trimOn,     // "with trim": trim generated
    moveVerb,   // "move", "shift": an opening already there goes elsewhere
    fromEnd,    // "from": "3 ft from the corner"
    wallEnd,    // "corner", "end", "side": a place along a wall ("the left side of the front wall")
    filler,     // a common word one letter from a word above: known, so never taken for a typo of it
};

inline constexpr int SIZE_ARG = -1;
// The property arg of a bare "overhang": the eave and rake overhangs together. With sign -1
// ("no overhang") both become 0.
inline constexpr int BOTH_OVERHANGS = -2;
inline constexpr int OPENING_DOOR = 0;
inline constexpr int OPENING_WINDOW = 1;

struct Meaning {
    Sense sense = Sense::clauseBreak;
    int arg = 0;
    int sign = 0;
    bool adjective = false;
    bool plural = false;
    std::string_view text{};
    bool general = false;
};

struct PhraseMatch {
    const Meaning* meaning = nullptr; // nothing: the word means nothing to the assistant
    std::size_t length = 0;           // words taken (at least 1)
};

// The longest phrase of the table that starts at words[at]. Words of a phrase are matched by
// their text, so numbers ("t1-11" is "t", "1", "11") and marks (".") can be part of one. A word of
// four letters or more that matches nothing is read as the one word of the table it is a slip of
// ("windw", "dorr": one letter wrong, missing, extra or two swapped), when there is exactly one
// such word and it names a thing or an act (an opening, a wall, a property, a verb, a kind); never
// a number, a colour or a small word, where a slip would as likely be another English word.
PhraseMatch matchPhrase(std::span<const RequestWord> words, std::size_t at);

} // namespace tc
