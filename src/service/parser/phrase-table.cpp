/*
 * Recognises the phrases of a request, giving each a Meaning that says what kind of word it is and
 * which property, wall, amount or name it stands for. A fixed table is combined with the colour
 * words into one index, grouped by first word with longer phrases ahead of shorter ones.
 * matchPhrase builds that index on its first call and then looks up the phrase starting at a given
 * word. A word that starts no known phrase gets a second chance as a misspelling of a single-word
 * entry. Most of the index refers to text stored elsewhere, so the order in which it is built
 * matters.
 */
#include "phrase-table.h"

#include "colour-words.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace tc {

namespace {

// The small builders below fill Meaning by position, so a change to the order of its members has
// to be carried through them all.
constexpr Meaning brk() {
    return {Sense::clauseBreak};
}
constexpr Meaning prop(Property p) {
    return {Sense::property, static_cast<int>(p)};
}
// The flag tells "wide" or "deep" from the nouns "width" and "depth", which carry the same
// property.
constexpr Meaning adj(Property p) {
    return {Sense::property, static_cast<int>(p), 0, true};
}
constexpr Meaning more(Property p) {
    return {Sense::comparative, static_cast<int>(p), +1};
}
// One word can mean different things in longer phrases: "shorter" reduces the depth, while
// "shorter walls" reduces the wall height. The longer row wins, so such an exception is made by
// adding a row, wherever it stands in the table.
constexpr Meaning less(Property p) {
    return {Sense::comparative, static_cast<int>(p), -1};
}
// "Bigger" names no single property, so SIZE_ARG takes the place of one. Code that reads the
// argument of a comparative must check for it before casting to Property.
constexpr Meaning bigger(int sign) {
    return {Sense::comparative, SIZE_ARG, sign, false, false, {}, true};
}
// The last flag separates words such as "higher", "lower" and "steeper" from "taller" or "wider",
// which are built by more() and less() without it.
constexpr Meaning general(Property p, int sign) {
    return {Sense::comparative, static_cast<int>(p), sign, false, false, {}, true};
}
// "Overhang" alone covers eave and rake together, so the argument is BOTH_OVERHANGS and not a
// Property; "eave overhang" and "rake overhang" have rows of their own.
constexpr Meaning both() {
    return {Sense::property, BOTH_OVERHANGS};
}
// The sign of -1 is what tells "no overhang" from plain "overhang". As a two-word phrase it is
// tried before "no", which by itself is a removal.
constexpr Meaning zeroOverhang() {
    return {Sense::property, BOTH_OVERHANGS, -1};
}
// Words such as "increase" and "cut" give only a direction; the argument stays 0 because the
// property has to come from another term. "Ramp up" is listed here so that "ramp" in it isn't read
// as the thing to build.
constexpr Meaning dir(int sign) {
    return {Sense::direction, 0, sign};
}
constexpr Meaning of(Sense s) {
    return {s};
}
// The argument is the number itself. "A" and "a pair of" are counts, whereas "one" and "two" are
// number words, which keeps "two" distinct from "a couple" for the readers.
constexpr Meaning with(Sense s, int arg) {
    return {s, arg};
}
// The text is a view, not a copy. The rows pass string literals, which last for the whole run; a
// temporary string here would leave the meaning pointing at freed memory.
constexpr Meaning named(Sense s, std::string_view text) {
    return {s, 0, 0, false, false, text};
}
constexpr Meaning door(bool plural) {
    return {Sense::opening, OPENING_DOOR, 0, false, plural};
}
constexpr Meaning window(bool plural) {
    return {Sense::opening, OPENING_WINDOW, 0, false, plural};
}
// 0 is south or front, 1 north or back, 2 west or left, 3 east or right. opening-moves.cpp uses
// these numbers to index WALLS and to recognise the left and right sides, so they can't be
// renumbered here alone.
constexpr Meaning wall(int w) {
    return {Sense::wall, w};
}
// The argument is the unit's length in millimetres, so one sense serves them all: a metre is 1000,
// a centimetre 10 and a millimetre 1.
constexpr Meaning metric(int millimetres) {
    return {Sense::metric, millimetres};
}
constexpr Meaning target(ColorTarget t) {
    return {Sense::colourTarget, static_cast<int>(t)};
}

// One row of the table. Matching compares whole words, so punctuation stands as a word of its own,
// as in "don ' t want" or "o . c .". A row knows nothing of its surroundings: "in" is inches even
// within "in the middle", and it's left to the readers of the clause to sort that out.
struct Phrase {
    std::string_view words; // lower case, separated by single spaces
    Meaning meaning;
};

using P = Property;

// clang-format off
constexpr Phrase PHRASES[] = {
    // Clause boundaries.
    {"and", brk()}, {"with", brk()}, {"then", brk()}, {"also", brk()}, {"plus", brk()}, {"but", brk()},
    {",", brk()}, {".", brk()}, {";", brk()}, {"!", brk()}, {"?", brk()}, {"&", brk()},

    // Plan size.
    {"width", prop(P::width)}, {"wide", adj(P::width)}, {"across", adj(P::width)},
    {"wider", more(P::width)}, {"widen", more(P::width)}, {"broader", more(P::width)},
    {"narrower", less(P::width)}, {"narrow", less(P::width)},
    {"depth", prop(P::depth)}, {"deep", adj(P::depth)}, {"length", prop(P::depth)}, {"long", adj(P::depth)},
    {"deeper", more(P::depth)}, {"longer", more(P::depth)}, {"lengthen", more(P::depth)},
    {"shallower", less(P::depth)}, {"shorter", less(P::depth)}, {"shorten", less(P::depth)},
    {"size", of(Sense::size)}, {"footprint", of(Sense::size)}, {"dimensions", of(Sense::size)},
    {"bigger", bigger(+1)}, {"larger", bigger(+1)}, {"smaller", bigger(-1)},

    // Walls.
    {"wall height", prop(P::wallHeight)}, {"walls height", prop(P::wallHeight)},
    {"height", prop(P::wallHeight)}, {"tall", adj(P::wallHeight)}, {"high", adj(P::wallHeight)},
    {"taller", more(P::wallHeight)}, {"higher", general(P::wallHeight, +1)},
    {"lower", general(P::wallHeight, -1)}, {"raise", general(P::wallHeight, +1)}, {"shorter walls", less(P::wallHeight)},
    {"walls shorter", less(P::wallHeight)}, {"wall shorter", less(P::wallHeight)},
    {"walls lower", less(P::wallHeight)}, {"lower walls", less(P::wallHeight)},
    {"wall", of(Sense::wallNoun)}, {"walls", of(Sense::wallNoun)}, {"sidewalls", of(Sense::wallNoun)},

    // Roof.
    {"pitch", prop(P::pitch)}, {"roof pitch", prop(P::pitch)}, {"slope", prop(P::pitch)},
    {"roof slope", prop(P::pitch)},
    {"steeper", general(P::pitch, +1)}, {"steep", general(P::pitch, +1)}, {"flatter", general(P::pitch, -1)},
    {"flat", general(P::pitch, -1)}, {"shallower roof", less(P::pitch)},
    {"lower pitch", prop(P::lowerPitch)}, {"lower slope", prop(P::lowerPitch)},
    {"lower roof pitch", prop(P::lowerPitch)}, {"bottom slope", prop(P::lowerPitch)},
    {"upper pitch", prop(P::upperPitch)}, {"upper slope", prop(P::upperPitch)},
    {"upper roof pitch", prop(P::upperPitch)}, {"top slope", prop(P::upperPitch)},
    {"gambrel break", prop(P::gambrelBreak)}, {"break", prop(P::gambrelBreak)}, {"knee", prop(P::gambrelBreak)},
    {"gambrel", named(Sense::roofType, "gambrel")}, {"gambrel roof", named(Sense::roofType, "gambrel")},
    {"gambrel barn", named(Sense::roofType, "gambrel")}, {"barn roof", named(Sense::roofType, "gambrel")},
    {"barn style roof", named(Sense::roofType, "gambrel")}, {"barn shaped roof", named(Sense::roofType, "gambrel")},
    {"gable", named(Sense::roofType, "gable")}, {"gabled", named(Sense::roofType, "gable")},
    {"a frame", named(Sense::roofType, "gable")},
    {"lean to", named(Sense::roofType, "shed")}, {"leanto", named(Sense::roofType, "shed")},
    {"single slope", named(Sense::roofType, "shed")}, {"mono slope", named(Sense::roofType, "shed")},
    {"monoslope", named(Sense::roofType, "shed")}, {"mono pitch", named(Sense::roofType, "shed")},
    {"skillion", named(Sense::roofType, "shed")}, {"shed roof", named(Sense::roofType, "shed")},
    {"shed style roof", named(Sense::roofType, "shed")}, {"shed style", named(Sense::roofType, "shed")},
    {"overhang", both()}, {"overhangs", both()}, {"no overhang", zeroOverhang()},
    {"eave", prop(P::eaveOverhang)}, {"eaves", prop(P::eaveOverhang)},
    {"eave overhang", prop(P::eaveOverhang)}, {"eaves overhang", prop(P::eaveOverhang)},
    {"rake", prop(P::rakeOverhang)}, {"rakes", prop(P::rakeOverhang)},
    {"rake overhang", prop(P::rakeOverhang)}, {"gable overhang", prop(P::rakeOverhang)},
    {"ridge", prop(P::ridge)}, {"ridge position", prop(P::ridge)}, {"peak", prop(P::ridge)},
    {"center", of(Sense::centre)}, {"centre", of(Sense::centre)}, {"centered", of(Sense::centre)},
    {"centred", of(Sense::centre)}, {"middle", of(Sense::centre)},

    // What the shed stands on, and a ramp up to it.
    {"skids", named(Sense::foundation, "skids")}, {"skid", named(Sense::foundation, "skids")},
    {"runners", named(Sense::foundation, "skids")},
    {"blocks", named(Sense::foundation, "blocks")}, {"block", named(Sense::foundation, "blocks")},
    {"concrete blocks", named(Sense::foundation, "blocks")}, {"cinder blocks", named(Sense::foundation, "blocks")},
    {"deck blocks", named(Sense::foundation, "blocks")}, {"pier blocks", named(Sense::foundation, "blocks")},
    {"gravel", named(Sense::foundation, "gravel-pad")}, {"gravel pad", named(Sense::foundation, "gravel-pad")},
    {"gravel base", named(Sense::foundation, "gravel-pad")}, {"gravel bed", named(Sense::foundation, "gravel-pad")},
    {"piers", named(Sense::foundation, "piers")}, {"pier", named(Sense::foundation, "piers")},
    {"concrete piers", named(Sense::foundation, "piers")},
    {"slab", named(Sense::foundation, "slab")}, {"concrete slab", named(Sense::foundation, "slab")},
    {"concrete pad", named(Sense::foundation, "slab")}, {"concrete floor", named(Sense::foundation, "slab")},
    {"concrete foundation", named(Sense::foundation, "slab")},
    {"ramp", of(Sense::ramp)}, {"ramps", of(Sense::ramp)}, {"mower ramp", of(Sense::ramp)},
    {"access ramp", of(Sense::ramp)}, {"ramp up", dir(+1)},

    // Framing.
    {"stud", prop(P::studSpacing)}, {"studs", prop(P::studSpacing)}, {"stud spacing", prop(P::studSpacing)},
    {"rafter", prop(P::rafterSpacing)}, {"rafters", prop(P::rafterSpacing)},
    {"rafter spacing", prop(P::rafterSpacing)},
    {"on center", of(Sense::onCenter)}, {"on centre", of(Sense::onCenter)}, {"oc", of(Sense::onCenter)},
    {"o c", of(Sense::onCenter)}, {"o . c", of(Sense::onCenter)}, {"o . c .", of(Sense::onCenter)},
    {"apart", of(Sense::onCenter)}, {"spacing", of(Sense::onCenter)}, {"spaced", of(Sense::onCenter)},

    // Units and number shapes.
    {"'", of(Sense::feet)}, {"ft", of(Sense::feet)}, {"feet", of(Sense::feet)}, {"foot", of(Sense::feet)},
    {"\"", of(Sense::inches)}, {"in", of(Sense::inches)}, {"inch", of(Sense::inches)},
    {"inches", of(Sense::inches)}, {"''", of(Sense::inches)},
    {"m", metric(1000)}, {"meter", metric(1000)}, {"meters", metric(1000)}, {"metre", metric(1000)},
    {"metres", metric(1000)}, {"cm", metric(10)}, {"centimeter", metric(10)}, {"centimeters", metric(10)},
    {"centimetre", metric(10)}, {"centimetres", metric(10)}, {"mm", metric(1)}, {"millimeter", metric(1)},
    {"millimeters", metric(1)}, {"millimetre", metric(1)}, {"millimetres", metric(1)},
    {"%", of(Sense::percent)}, {"percent", of(Sense::percent)}, {"per cent", of(Sense::percent)},
    {"x", of(Sense::times)}, {"by", of(Sense::by)},
    {"to", of(Sense::toValue)},
    {"increase", dir(+1)}, {"extend", dir(+1)}, {"grow", dir(+1)},
    {"decrease", dir(-1)}, {"reduce", dir(-1)}, {"cut", dir(-1)}, {"shrink", dir(-1)}, {"less", dir(-1)},

    // Skins and colours.
    {"siding", target(ColorTarget::Siding)}, {"sides color", target(ColorTarget::Siding)},
    {"paint", target(ColorTarget::Siding)}, {"painted", target(ColorTarget::Siding)},
    {"shingles", target(ColorTarget::Shingle)}, {"shingle", target(ColorTarget::Shingle)},
    {"roof", target(ColorTarget::Shingle)}, {"roofing", target(ColorTarget::Shingle)},
    {"trim", target(ColorTarget::Trim)}, {"trims", target(ColorTarget::Trim)},
    {"with trim", of(Sense::trimOn)}, {"trim on", of(Sense::trimOn)},
    {"t1 11", named(Sense::sidingKind, "T1-11")}, {"t 1 11", named(Sense::sidingKind, "T1-11")},
    {"t 111", named(Sense::sidingKind, "T1-11")}, {"t111", named(Sense::sidingKind, "T1-11")},
    {"plywood", named(Sense::sidingKind, "T1-11")},
    {"lp smartside", named(Sense::sidingKind, "lp_smartside")}, {"smartside", named(Sense::sidingKind, "lp_smartside")},
    {"smart side", named(Sense::sidingKind, "lp_smartside")},
    {"engineered wood", named(Sense::sidingKind, "lp_smartside")},
    {"cedar", named(Sense::sidingKind, "cedar")}, {"vinyl", named(Sense::sidingKind, "vinyl")},
    {"metal", named(Sense::sidingKind, "metal")}, {"steel", named(Sense::sidingKind, "metal")},

    // Openings.
    {"door", door(false)}, {"doors", door(true)}, {"doorway", door(false)}, {"entry", door(false)},
    {"window", window(false)}, {"windows", window(true)},
    {"double", named(Sense::doorType, "double")}, {"french", named(Sense::doorType, "double")},
    {"two leaf", named(Sense::doorType, "double")}, {"barn style", named(Sense::doorType, "double")},
    {"single", named(Sense::doorType, "single")},
    {"sliding", named(Sense::doorType, "sliding")}, {"slider", named(Sense::doorType, "sliding")},
    {"barn", named(Sense::doorType, "sliding")},
    {"slides left", named(Sense::slideSide, "left")}, {"slides right", named(Sense::slideSide, "right")},
    {"slides to the left", named(Sense::slideSide, "left")}, {"slides to the right", named(Sense::slideSide, "right")},
    {"slide left", named(Sense::slideSide, "left")}, {"slide right", named(Sense::slideSide, "right")},
    {"slide to the left", named(Sense::slideSide, "left")}, {"slide to the right", named(Sense::slideSide, "right")},
    {"sliding left", named(Sense::slideSide, "left")}, {"sliding right", named(Sense::slideSide, "right")},
    {"sliding to the left", named(Sense::slideSide, "left")},
    {"sliding to the right", named(Sense::slideSide, "right")},
    {"add", of(Sense::addVerb)}, {"put", of(Sense::addVerb)}, {"install", of(Sense::addVerb)},
    {"insert", of(Sense::addVerb)}, {"include", of(Sense::addVerb)}, {"another", of(Sense::addVerb)},
    {"extra", of(Sense::addVerb)}, {"more", of(Sense::addVerb)}, {"additional", of(Sense::addVerb)},
    {"remove", of(Sense::removeVerb)}, {"delete", of(Sense::removeVerb)}, {"no", of(Sense::removeVerb)},
    {"without", of(Sense::removeVerb)}, {"take out", of(Sense::removeVerb)}, {"get rid of", of(Sense::removeVerb)},
    {"drop", of(Sense::removeVerb)}, {"lose", of(Sense::removeVerb)}, {"none", of(Sense::removeVerb)},
    {"don ' t want", of(Sense::removeVerb)}, {"do not want", of(Sense::removeVerb)},
    {"don ' t need", of(Sense::removeVerb)}, {"do not need", of(Sense::removeVerb)},
    {"the", of(Sense::definite)}, {"that", of(Sense::definite)}, {"this", of(Sense::definite)},
    {"existing", of(Sense::definite)}, {"current", of(Sense::definite)}, {"its", of(Sense::definite)},
    {"all", of(Sense::everyOne)}, {"both", of(Sense::everyOne)}, {"every", of(Sense::everyOne)},
    {"first", with(Sense::ordinal, 1)}, {"second", with(Sense::ordinal, 2)}, {"third", with(Sense::ordinal, 3)},
    {"fourth", with(Sense::ordinal, 4)}, {"fifth", with(Sense::ordinal, 5)},
    {"a", with(Sense::count, 1)}, {"an", with(Sense::count, 1)},
    {"a pair of", with(Sense::count, 2)}, {"pair of", with(Sense::count, 2)},
    {"a couple of", with(Sense::count, 2)}, {"couple of", with(Sense::count, 2)}, {"a couple", with(Sense::count, 2)},
    {"one", with(Sense::numberWord, 1)}, {"two", with(Sense::numberWord, 2)}, {"three", with(Sense::numberWord, 3)},
    {"four", with(Sense::numberWord, 4)}, {"five", with(Sense::numberWord, 5)}, {"six", with(Sense::numberWord, 6)},
    {"seven", with(Sense::numberWord, 7)}, {"eight", with(Sense::numberWord, 8)}, {"nine", with(Sense::numberWord, 9)},
    {"ten", with(Sense::numberWord, 10)}, {"eleven", with(Sense::numberWord, 11)},
    {"twelve", with(Sense::numberWord, 12)}, {"fourteen", with(Sense::numberWord, 14)},
    {"sixteen", with(Sense::numberWord, 16)}, {"eighteen", with(Sense::numberWord, 18)},
    {"twenty", with(Sense::numberWord, 20)}, {"twenty four", with(Sense::numberWord, 24)},

    // Walls by compass point and by how they face the viewer.
    {"south", wall(0)}, {"front", wall(0)}, {"southern", wall(0)},
    {"north", wall(1)}, {"back", wall(1)}, {"rear", wall(1)}, {"northern", wall(1)},
    {"west", wall(2)}, {"left", wall(2)}, {"western", wall(2)},
    {"east", wall(3)}, {"right", wall(3)}, {"eastern", wall(3)},
    {"each side", of(Sense::sideWalls)}, {"both sides", of(Sense::sideWalls)}, {"either side", of(Sense::sideWalls)},
    {"the sides", of(Sense::sideWalls)}, {"sides", of(Sense::sideWalls)}, {"side walls", of(Sense::sideWalls)},
    {"each wall", of(Sense::allWalls)}, {"every wall", of(Sense::allWalls)}, {"all walls", of(Sense::allWalls)},
    {"all the walls", of(Sense::allWalls)}, {"all four walls", of(Sense::allWalls)}, {"all sides", of(Sense::allWalls)},
    {"every side", of(Sense::allWalls)}, {"all four sides", of(Sense::allWalls)}, {"all around", of(Sense::allWalls)},

    // Moving openings.
    {"move", of(Sense::moveVerb)}, {"shift", of(Sense::moveVerb)}, {"slide", of(Sense::moveVerb)},
    {"relocate", of(Sense::moveVerb)}, {"reposition", of(Sense::moveVerb)}, {"move over", of(Sense::moveVerb)},
    {"from", of(Sense::fromEnd)}, {"away from", of(Sense::fromEnd)},
    {"corner", of(Sense::wallEnd)}, {"end", of(Sense::wallEnd)}, {"edge", of(Sense::wallEnd)},
    {"side", of(Sense::wallEnd)}, {"hand side", of(Sense::wallEnd)}, {"hand", of(Sense::wallEnd)},

    // Words a slip of one letter away from the words above, known so as not to be read as one.
    {"make", of(Sense::filler)}, {"take", of(Sense::filler)}, {"have", of(Sense::filler)},
    {"leave", of(Sense::filler)}, {"save", of(Sense::filler)}, {"after", of(Sense::filler)},
    {"lets", of(Sense::filler)}, {"keep", of(Sense::filler)}, {"along", of(Sense::filler)},
    {"close", of(Sense::filler)}, {"room", of(Sense::filler)}, {"well", of(Sense::filler)},
    {"will", of(Sense::filler)}, {"near", of(Sense::filler)}, {"year", of(Sense::filler)},
    {"real", of(Sense::filler)}, {"read", of(Sense::filler)}, {"hear", of(Sense::filler)},
    {"best", of(Sense::filler)}, {"rest", of(Sense::filler)}, {"test", of(Sense::filler)},
    {"might", of(Sense::filler)}, {"night", of(Sense::filler)}, {"light", of(Sense::filler)},
    {"bright", of(Sense::filler)}, {"table", of(Sense::filler)},
    {"flower", of(Sense::filler)}, {"tower", of(Sense::filler)}, {"large", of(Sense::filler)},
    {"tell", of(Sense::filler)}, {"done", of(Sense::filler)}, {"gone", of(Sense::filler)},
    {"love", of(Sense::filler)}, {"lost", of(Sense::filler)}, {"step", of(Sense::filler)},
    {"part", of(Sense::filler)}, {"wish", of(Sense::filler)}, {"when", of(Sense::filler)},
    {"there", of(Sense::filler)}, {"where", of(Sense::filler)},
    {"were", of(Sense::filler)}, {"widow", of(Sense::filler)}, {"fridge", of(Sense::filler)},
    {"bridge", of(Sense::filler)}, {"speak", of(Sense::filler)}, {"peek", of(Sense::filler)},
    {"patch", of(Sense::filler)}, {"point", of(Sense::filler)}, {"print", of(Sense::filler)},
    {"paste", of(Sense::filler)}, {"sized", of(Sense::filler)}, {"sizes", of(Sense::filler)},
    {"walk", of(Sense::filler)}, {"talk", of(Sense::filler)}, {"call", of(Sense::filler)},

    // The design's name.
    {"call it", of(Sense::nameVerb)}, {"name it", of(Sense::nameVerb)}, {"named", of(Sense::nameVerb)},
    {"called", of(Sense::nameVerb)}, {"rename it", of(Sense::nameVerb)}, {"rename it to", of(Sense::nameVerb)},
    {"rename to", of(Sense::nameVerb)}, {"name it to", of(Sense::nameVerb)}, {"title it", of(Sense::nameVerb)},
    {"name", of(Sense::nameVerb)}, {"name :", of(Sense::nameVerb)}, {"the name", of(Sense::nameVerb)},
};
// clang-format on

struct Entry {
    // Includes the first word, though that is also the key the entry is filed under, so the size
    // is the number of request words the phrase takes up. The views point into the text passed to
    // add.
    std::vector<std::string_view> words;
    Meaning meaning;
};

// Returns views into `text`, which must outlive them. Runs of spaces give no empty words, and an
// empty text gives an empty list.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The last word has no space after it, so its end is taken as the text's size; `start` then
    // becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) space = text.size();
        if (space > start) words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// True when `a` and `b` differ by one letter changed, missing, added, or two neighbours swapped.
bool oneSlipApart(std::string_view a, std::string_view b) {
    // With the longer word in `a`, a missing letter and an added one become the same case below.
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1) return false;
    // Ends up as the length of the shared beginning, so the first difference, if there is one, is
    // at this position in both words.
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i]) ++i;
    // Here `b` is used up. Equal sizes mean the same word, which is no slip.
    if (i == b.size()) return a.size() != b.size(); // an extra letter at the end
    // Leaving out the extra letter of `a` must make the rest agree: for "dooor" and "door" the
    // first difference is at 3, and "r" equals "r".
    if (a.size() != b.size()) return a.substr(i + 1) == b.substr(i);
    // Same length with one letter changed: everything after the difference must agree.
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    // Two neighbours swapped: "widre" and "wider" differ at 3, where "re" stands against "er", and
    // nothing follows. The bounds test comes first because a difference in the last letter has no
    // neighbour to swap with.
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// Words a slip is tolerated in: those naming a thing or an act, whose slips are no other word.
bool slipTolerated(const Meaning& m) {
    // Numbers, counts, units, colours and foundations are among the senses that fall to the
    // default, so they have to be spelled as listed. A new sense also gets no tolerance until it
    // is added here.
    switch (m.sense) {
    case Sense::property:
    case Sense::comparative:
    case Sense::direction:
    case Sense::size:
    case Sense::roofType:
    case Sense::sidingKind:
    case Sense::colourTarget:
    case Sense::wallNoun:
    case Sense::opening:
    case Sense::doorType:
    case Sense::addVerb:
    case Sense::removeVerb:
    case Sense::wall:
    case Sense::centre:
    case Sense::moveVerb:
        return true;
    default:
        return false;
    }
}

// Applies to both the table's word and the request's. "Add" and "cut" are therefore never offered
// as corrections, and "dor" is not read as "door", while "doar" can be.
constexpr std::size_t MIN_SLIP_LETTERS = 4;

// The shades a plain colour word can be asked in: "dark green", "pale blue".
struct Shade {
    std::string_view word;
    // -1 for darker, +1 for lighter; it becomes the sign of the colour's meaning, where a plain
    // colour has 0.
    int sign;
};
// "Deep" is also an adjective for the depth. A shaded phrase in the index has two words and so is
// tried before "deep" alone.
constexpr Shade SHADES[] = {{"dark", -1}, {"deep", -1}, {"light", +1}, {"pale", +1}};

// The table by first word, longest phrases first, with the colour words (plain and shaded) added
// as phrases.
class PhraseIndex {
  public:
    // The order of the steps matters: all phrases are added first, then each group is sorted, and
    // only then are pointers to its entries taken. Adding or sorting afterwards could move the
    // entries the slip words point to.
    PhraseIndex() {
        for (const Phrase& p : PHRASES) add(p.words, p.meaning);
        const auto& colours = colourWords();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // The argument is the colour's position in colourWords(), so whoever reads the meaning
            // must look it up in that same list.
            Meaning& m = colourMeanings_.emplace_back(Meaning{Sense::colour, static_cast<int>(i)});
            // The entry keeps views into the colour's own text, so the list of colour words has to
            // live as long as the index.
            add(colours[i].words, m);
        }
        // A shade of a plain colour, unless the phrase is a colour of its own ("dark gray").
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // A colour without a table colour gets no shaded phrases, only its plain entry from
            // the loop above.
            if (colours[i].tableColour.empty()) continue;
            for (const Shade& shade : SHADES) {
                // A deque leaves its elements where they are as it grows. In a vector the strings
                // could be moved, and the views that earlier entries hold into them would dangle.
                std::string& text =
                    shadeTexts_.emplace_back(std::string(shade.word) + " " + colours[i].words);
                const bool named = std::any_of(colours.begin(), colours.end(),
                                               [&](const ColourWord& w) { return w.words == text; });
                // The phrase was already added as a colour by the first loop, with its own
                // position and no shade.
                if (named) continue;
                Meaning& m =
                    colourMeanings_.emplace_back(Meaning{Sense::colour, static_cast<int>(i), shade.sign});
                add(text, m);
            }
        }
        for (auto& [first, entries] : byFirst_) {
            // Longest first lets match stop at the first hit: "rename it to" is tried before
            // "rename it". The sort is stable, so among identical phrases the one added first
            // wins, which puts the rows of the table ahead of the colour words.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.words.size() > b.words.size(); });
            // Only single-word phrases are offered for correction. In a longer phrase each word
            // has to be spelled as listed, though its first word may be corrected by itself if it
            // has a row of its own.
            for (const Entry& e : entries)
                if (e.words.size() == 1 && first.size() >= MIN_SLIP_LETTERS && slipTolerated(e.meaning))
                    slipWords_.push_back({first, &e.meaning});
        }
    }

    // Gives the meaning and how many request words it covers. `at` must be within `words`, and the
    // text must already be in lower case, since the comparison is exact. Without a meaning the
    // count is still 1, so a caller stepping by it moves on.
    PhraseMatch match(std::span<const RequestWord> words, std::size_t at) const {
        auto found = byFirst_.find(words[at].text);
        // Correction is tried only for a word that begins no phrase at all. That is what the
        // filler rows are for: "widow" is one letter short of "window", but having its own row it
        // is found here and never reaches slipOf.
        if (found == byFirst_.end()) return {slipOf(words[at]), 1};
        for (const Entry& e : found->second) {
            // A phrase reaching past the end of the request can't match, and this keeps words[at +
            // k] in range; a shorter one may still fit.
            if (at + e.words.size() > words.size()) continue;
            bool same = true;
            // Starts at 1 because the lookup has already matched the first word.
            for (std::size_t k = 1; same && k < e.words.size(); ++k) same = words[at + k].text == e.words[k];
            if (same) return {&e.meaning, e.words.size()};
        }
        // The word begins some phrase but none is complete, as with "get" not followed by "rid
        // of". It stays without a meaning and isn't tried as a slip.
        return {nullptr, 1};
    }

  private:
    struct SlipWord {
        std::string_view text;
        // Points into an entry held by byFirst_, so that map must not change once the slip words
        // are collected.
        const Meaning* meaning;
    };

    // `text` must hold at least one word, since the first one becomes the key, and must outlive
    // the index because it isn't copied. The meaning is copied.
    void add(std::string_view text, const Meaning& meaning) {
        std::vector<std::string_view> words = splitWords(text);
        // The key is read before the words are moved away, because the object of a member call is
        // evaluated before its arguments since C++17.
        byFirst_[words.front()].push_back({std::move(words), meaning});
    }

    // The one tolerated word `word` is a slip of; nothing when none is, or when several are and
    // not exactly one of them has its length (a letter wrong or two swapped: "widre" is "wider",
    // not "wide").
    const Meaning* slipOf(const RequestWord& word) const {
        // Other kinds of request word are left alone, and so are short words, where one letter is
        // too large a part to go by.
        if (word.kind != RequestWord::Kind::word || word.text.size() < MIN_SLIP_LETTERS) return nullptr;
        const SlipWord* any = nullptr;
        const SlipWord* sameLength = nullptr;
        bool severalAny = false, severalSame = false;
        // The candidates come in the map's unspecified order, but the answer doesn't depend on it:
        // a candidate is used only if no different word competes with it.
        for (const SlipWord& candidate : slipWords_) {
            if (!oneSlipApart(word.text, candidate.text)) continue;
            // Compares texts, so the same word listed twice doesn't count as several.
            severalAny = severalAny || (any && any->text != candidate.text);
            any = any ? any : &candidate;
            // From here only words of equal length count, as they decide when several candidates
            // were found.
            if (candidate.text.size() != word.text.size()) continue;
            severalSame = severalSame || (sameLength && sameLength->text != candidate.text);
            sameLength = sameLength ? sameLength : &candidate;
        }
        // A single candidate is accepted whatever its length: "windw" becomes "window".
        if (any && !severalAny) return any->meaning;
        // With several candidates, one of equal length must stand alone. "Eest" is one letter from
        // both "east" and "west", so it gets no meaning.
        return sameLength && !severalSame ? sameLength->meaning : nullptr;
    }

    std::deque<Meaning> colourMeanings_;
    std::deque<std::string> shadeTexts_; // the texts the shaded phrases' words point into
    // Keys are views of each phrase's first word, into the table's literals, the colour words or
    // shadeTexts_.
    std::unordered_map<std::string_view, std::vector<Entry>> byFirst_;
    // Filled last, and holds pointers into byFirst_. A copied index would have slip words still
    // pointing into the original.
    std::vector<SlipWord> slipWords_;
};

} // namespace

// `at` is the position of the first word to look at and must be less than the number of words.
PhraseMatch matchPhrase(std::span<const RequestWord> words, std::size_t at) {
    // Built on the first call, and only once even if several threads arrive together. Afterwards
    // it is only read, and since it lasts until the program ends, the meanings that match points
    // to stay valid after the call.
    static const PhraseIndex index;
    return index.match(words, at);
}

} // namespace tc
