/*
 * Turns the terms of one clause into settings of the design, from plan size and pitch to colours
 * and trim. readSettingClause runs one reader per subject over the same term list, and the readers
 * mark what they take as used, so the order of the readers decides who gets a word that could mean
 * two things. Values and refusals go to DesignChanges, which also tells the readers the roof type
 * and the values that relative changes start from. inUnitOf first brings a number to the unit of
 * its property. takeName works on the raw request instead, because a name must keep its spelling.
 */
#include "clause-readers.h"

#include "colour-words.h"
#include "request-words.h"
#include "site-options.h"
#include "specs-summary.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tc {

namespace {

// Counts used terms too, so a verb or a "by" still has its effect after another reader has taken
// the words around it.
bool has(const Clause& clause, Sense sense) {
    return std::any_of(clause.terms.begin(), clause.terms.end(), [&](const Term& t) { return t.is(sense); });
}

// The first direction in the clause decides. Zero means that there is none, which callers test
// before they multiply by it.
int directionOf(const Clause& clause) {
    for (const Term& t : clause.terms)
        if (t.is(Sense::direction)) return t.meaning->sign;
    return 0;
}

// A size is normally the plan, width first. In a clause that names rafters, 2 by 4, 6, 8, 10 or 12
// is lumber instead: "2x8 rafters" sets the rafter size, while 12 by 16 stays a plan because its
// first number is not 2.
void readSizes(Clause& clause, DesignChanges& changes) {
    const bool rafters = std::any_of(clause.terms.begin(), clause.terms.end(), [](const Term& t) {
        return t.is(Sense::property) && t.meaning->arg == static_cast<int>(Property::rafterSpacing);
    });
    const PropertyInfo& width = propertyInfo(Property::width);
    for (Term& t : clause.terms) {
        if (t.kind != Term::Kind::size) continue;
        t.used = true;
        const double depth = t.b.value;
        if (rafters && t.a.value == 2 &&
            (depth == 4 || depth == 6 || depth == 8 || depth == 10 || depth == 12)) {
            // The cast to int matters: std::to_string of the double 8 would give "8.000000".
            std::string size = "2x" + std::to_string(static_cast<int>(depth));
            changes.setValue("RAFTER_SIZE", size, "the rafter size to " + size);
            // The rafter words are taken as well, or readProperties would go on to read them as
            // the rafter spacing.
            for (Term& r : clause.terms)
                if (r.is(Sense::property) && r.meaning->arg == static_cast<int>(Property::rafterSpacing))
                    r.used = true;
            continue;
        }
        // The width's unit serves both lengths. The 0 stands in for the shed's width, which
        // inUnitOf uses only for properties that are a fraction of it.
        changes.setSize(inUnitOf(width, t.a, 0, changes.bareLength()),
                        inUnitOf(width, t.b, 0, changes.bareLength()));
    }
}

// A gambrel has two pitches, and a number for "the" pitch could be meant for either.
constexpr const char* ONE_PITCH_ON_GAMBREL = "a gambrel roof has two pitches: say the lower or the upper one";

// Gives a ratio the same refusal that applyReading gives a plain number, so "6/12 roof" and "pitch
// 8" end alike on a gambrel.
void setPitch(DesignChanges& changes, double value) {
    if (changes.roofType() == "gambrel")
        changes.refuse(ONE_PITCH_ON_GAMBREL);
    else
        changes.setProperty(Property::pitch, value);
}

// Brings a ratio to rise per 12: "6/12" is 6 * 12 / 12 = 6, and "3/6" is 3 * 12 / 6 = 6. A run of
// zero is passed over before the division, and its term stays unused.
void readRatios(Clause& clause, DesignChanges& changes) {
    for (Term& t : clause.terms)
        if (t.kind == Term::Kind::ratio && !t.used && t.b.value > 0) {
            t.used = true;
            setPitch(changes, t.a.value * 12 / t.b.value);
            // "a 4 in 12 pitch" is settled by the ratio, so the word "pitch" must not reach
            // readProperties as a second request.
            for (Term& p : clause.terms)
                if (p.is(Sense::property) && p.meaning->arg == static_cast<int>(Property::pitch))
                    p.used = true;
        }
}

void readRoofTypes(Clause& clause, DesignChanges& changes) {
    for (Term& t : clause.terms)
        if (t.is(Sense::roofType)) {
            t.used = true;
            // "shed" is the stored key for this roof but also the word for the building, so the
            // sentence says "single slope" while the value stays "shed".
            const std::string_view type = t.meaning->text;
            changes.setValue("ROOF_TYPE", type,
                             "the roof type to " + std::string(type == "shed" ? "single slope" : type));
        }
}

// "on a gravel pad", "back on skids"; removing a foundation ("no slab") puts the shed back on skids.
void readFoundations(Clause& clause, DesignChanges& changes) {
    const bool removing = has(clause, Sense::removeVerb);
    for (Term& t : clause.terms)
        if (t.is(Sense::foundation) && !t.used) {
            t.used = true;
            const std::string_view asked = t.meaning->text;
            // "no blocks" and "no slab" both store "skids"; "no skids" has nothing simpler to fall
            // back to and stores "skids" too.
            const std::string key(removing && asked != "skids" ? "skids" : asked);
            FoundationKind kind = readFoundation(Json{{"FOUNDATION", key}}).kind;
            std::string title = foundationTitle(kind);
            // The title goes into the middle of a sentence. The arithmetic needs a title that is
            // not empty and starts with an ASCII capital, as in "Skids on a gravel pad".
            title[0] = static_cast<char>(title[0] - 'A' + 'a');
            changes.setValue("FOUNDATION", key, "the foundation to " + title);
        }
}

// The colour target term nearest to the colour at `at` ("red siding", "trim in white").
Term* nearestTarget(Clause& clause, std::size_t at) {
    Term* best = nullptr;
    std::size_t bestDistance = 0;
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (!(t.is(Sense::colourTarget) || t.is(Sense::wallNoun))) continue;
        // Indexes are unsigned, so the smaller is taken from the larger; the other way round would
        // wrap to a huge distance.
        const std::size_t distance = i > at ? i - at : at - i;
        // The strict comparison keeps the earlier term on a tie: for a colour at index 2, a target
        // at index 1 beats one at index 3. The result is null when the clause names no target.
        if (!best || distance < bestDistance) best = &t, bestDistance = distance;
    }
    return best;
}

// Each colour goes to the nearest named target, or to the colour's own default when none is named,
// as in "paint it naval". One target word can serve several colours, since nearestTarget does not
// look at the used flag.
void readColours(Clause& clause, DesignChanges& changes) {
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (!t.is(Sense::colour)) continue;
        t.used = true;
        // For a colour term, `arg` is an index into colourWords() and `sign` is the shade: below
        // zero dark, above zero light, zero as named.
        const ColourWord& word = colourWords()[static_cast<std::size_t>(t.meaning->arg)];
        ColorTarget target = defaultTarget(word);
        if (Term* named = nearestTarget(clause, i)) {
            // Taking the target keeps "white trim" from also switching the trim on or off in
            // readTrim, and keeps "walls" in a colour request from being read as a height in
            // readProperties.
            named->used = true;
            target = named->is(Sense::wallNoun) ? ColorTarget::Siding
                                                : static_cast<ColorTarget>(named->meaning->arg);
        }
        const ColorTargetInfo& info = colorTargetInfo(target);
        const int shade = t.meaning->sign;
        const std::optional<ColourChoice> choice = colourFor(word, target, shade);
        // A colour the target does not come in is refused and nothing is set, but its words stay
        // used. The loop goes on, so other colours of the clause still count.
        if (!choice) {
            const std::string asked = shade == 0 ? word.words : (shade < 0 ? "dark " : "light ") + word.words;
            changes.refuse(std::string(info.name) + "s don't come in " + asked);
            continue;
        }
        std::string label(info.title); // "Siding Color"
        for (char& c : label)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        changes.setValue(info.configKey, choice->colour, "the " + label + " to " + choice->name);
    }
}

// A material named together with the roof, and with neither walls nor siding, is meant for the
// roof: "metal roof" is refused rather than turned into metal siding.
void readSidingKinds(Clause& clause, DesignChanges& changes) {
    for (Term& t : clause.terms)
        if (t.is(Sense::sidingKind)) {
            t.used = true;
            const bool roof = std::any_of(clause.terms.begin(), clause.terms.end(), [](const Term& r) {
                return r.is(Sense::colourTarget) && r.meaning->arg == static_cast<int>(ColorTarget::Shingle);
            });
            if (roof && !has(clause, Sense::wallNoun) &&
                std::none_of(clause.terms.begin(), clause.terms.end(), [](const Term& r) {
                    return r.is(Sense::colourTarget) &&
                           r.meaning->arg == static_cast<int>(ColorTarget::Siding);
                })) {
                changes.refuse("the roof comes only in asphalt shingles");
                continue;
            }
            std::string value(t.meaning->text);
            changes.setValue("SIDING", value, "the siding to " + sidingDisplayName({{"SIDING", value}}));
            // The word "siding" belongs to the material just set, so it is taken along with it.
            for (Term& s : clause.terms)
                if (s.is(Sense::colourTarget) && s.meaning->arg == static_cast<int>(ColorTarget::Siding))
                    s.used = true;
        }
}

// Switches the trim itself, after readColours has taken the trim words that go with a colour. The
// word "trim" needs a verb to do anything, and an adding verb is looked at before a removing one.
void readTrim(Clause& clause, DesignChanges& changes) {
    const bool removing = has(clause, Sense::removeVerb);
    for (Term& t : clause.terms) {
        const bool trimWord =
            t.is(Sense::colourTarget) && t.meaning->arg == static_cast<int>(ColorTarget::Trim);
        if (t.used || !(t.is(Sense::trimOn) || trimWord)) continue;
        if (t.is(Sense::trimOn) || has(clause, Sense::addVerb)) {
            t.used = true;
            changes.setAndSay("TRIM", true, "turned the trim on");
        } else if (removing) {
            t.used = true;
            changes.setAndSay("TRIM", false, "turned the trim off");
        }
    }
}

// One numeric property the clause names, with the value it gives it.
struct Reading {
    int property;        // a Property, or BOTH_OVERHANGS
    int comparative = 0; // +1 "wider", -1 "narrower"
    // Points into the clause's terms, or is null when no number was given. The term list must not
    // grow or shrink while readings are held.
    Term* quantity = nullptr;
};

// -1 when the clause names the west (left) wall, +1 for the east (right) one.
std::optional<int> sideOf(const Clause& clause) {
    // Front and back walls are passed over, because the ridge moves only between west and east.
    for (const Term& t : clause.terms)
        if (t.is(Sense::wall) && (t.meaning->arg == 2 || t.meaning->arg == 3))
            return t.meaning->arg == 2 ? -1 : +1;
    return std::nullopt;
}

bool isGambrelSlope(Property p) {
    return p == Property::lowerPitch || p == Property::upperPitch || p == Property::gambrelBreak;
}

// Turns one reading into a value. A comparative comes first, then a verb of direction, then a
// plain number, and last the cases without either; when none fits, the design stays as it is.
void applyReading(const Reading& r, const Clause& clause, DesignChanges& changes) {
    const int direction = directionOf(clause);
    const bool removing = has(clause, Sense::removeVerb);
    const bool gambrel = changes.roofType() == "gambrel";
    auto apply = [&](Property p) {
        if (!gambrel && isGambrelSlope(p)) {
            if (p == Property::gambrelBreak) return; // "break" means nothing to a roof without a knee
            // The one slope of a gable or single-slope roof; "a lower pitch" alone is a flatter one.
            if (p == Property::lowerPitch && !r.quantity && r.comparative == 0 && direction == 0) {
                changes.setProperty(Property::pitch,
                                    changes.valueOf(Property::pitch) - propertyInfo(Property::pitch).step);
                return;
            }
            // Without a knee there is one slope, so "lower pitch 8" on a gable sets the roof pitch
            // to 8.
            p = Property::pitch;
        }
        const PropertyInfo& info = propertyInfo(p);
        const double now = changes.valueOf(p);
        std::optional<double> amount;
        // The width lets a length stand for a fraction: a ridge at 4 feet on a 10 foot shed is
        // 0.4.
        if (r.quantity)
            amount = inUnitOf(info, r.quantity->a, changes.valueOf(Property::width), changes.bareLength());
        if (r.comparative != 0) {
            // Without a number the change is one step of the property. From a width of 10, "2 feet
            // wider" gives 10 + 1 * 2 = 12 and "2 feet narrower" gives 10 - 2 = 8.
            changes.setProperty(p, now + r.comparative * amount.value_or(info.step));
        } else if (amount && direction != 0 && has(clause, Sense::toValue) && !has(clause, Sense::by)) {
            changes.setProperty(p, *amount); // "increase the width to 14"
        } else if (amount && direction != 0) {
            // Here the number is a difference: "reduce the depth by 2" takes 16 to 14. A "by" in
            // the clause leads here even when a "to" is present.
            changes.setProperty(p, now + direction * *amount);
        } else if (amount) {
            changes.setProperty(p, *amount);
        } else if (direction != 0) {
            changes.setProperty(p, now + direction * info.step);
        } else if (p == Property::ridge && has(clause, Sense::centre)) {
            changes.setProperty(p, 0.5);
        } else if (std::optional<int> side = p == Property::ridge ? sideOf(clause) : std::nullopt) {
            changes.setProperty(p, now + *side * info.step); // "move the ridge to the left"
        } else if ((p == Property::eaveOverhang || p == Property::rakeOverhang) && removing) {
            // Of the numeric properties, only an overhang can be removed by setting it to zero.
            changes.setProperty(p, 0);
        }
    };
    if (r.property == static_cast<int>(Property::pitch) && gambrel) {
        // "steeper" on a gambrel steepens both slopes; a number must say which slope it is for.
        if (r.quantity && r.comparative == 0 && direction == 0) {
            changes.refuse(ONE_PITCH_ON_GAMBREL);
            return;
        }
        // One reading changes both slopes, each by its own step or by the same number.
        apply(Property::lowerPitch);
        apply(Property::upperPitch);
    } else if (r.property == BOTH_OVERHANGS) {
        if (r.comparative < 0 && !r.quantity) { // "no overhang"
            changes.setProperty(Property::eaveOverhang, 0);
            changes.setProperty(Property::rakeOverhang, 0);
            return;
        }
        apply(Property::eaveOverhang);
        apply(Property::rakeOverhang);
    } else if (r.property == SIZE_ARG) {
        // "bigger" names no dimension, so width and depth both change, each by its own step.
        apply(Property::width);
        apply(Property::depth);
    } else {
        // The cast is valid only down here, after the two codes that stand for a pair of
        // properties have been dealt with.
        apply(static_cast<Property>(r.property));
    }
}

bool isPitch(int property) {
    return property == static_cast<int>(Property::pitch) ||
           property == static_cast<int>(Property::lowerPitch) ||
           property == static_cast<int>(Property::upperPitch);
}

// The first property noun of a clause ("pitch", "overhang", "walls") not taken yet that a general
// comparative of `property` can go to: a steeper or flatter one only to a pitch ("a steeper lower
// slope"), a higher or lower one to any.
Term* namedProperty(Clause& clause, int property) {
    for (Term& t : clause.terms) {
        if (t.used) continue;
        const bool noun = t.is(Sense::property) && !t.meaning->adjective;
        // In "a steeper roof with taller walls" the pitch test stops "steeper" from going to the
        // walls, while "taller" may.
        if (isPitch(property) ? noun && isPitch(t.meaning->arg) : noun || t.is(Sense::wallNoun)) return &t;
    }
    return nullptr;
}

// Collects first and applies last, so that a property described by two words is changed once.
// Numbers are marked used as they are handed out, so in "14 wide and 20 deep" the 14 is gone when
// "deep" looks for its own.
void readProperties(Clause& clause, DesignChanges& changes) {
    std::vector<Reading> readings;
    auto add = [&](int property, int comparative, Term* quantity) {
        // A repeated property fills in what its reading lacks: the first number and the first sign
        // other than zero stay.
        for (Reading& r : readings)
            if (r.property == property) {
                if (!r.quantity) r.quantity = quantity;
                if (!r.comparative) r.comparative = comparative;
                return;
            }
        readings.push_back({property, comparative, quantity});
    };
    auto take = [](Term* q) {
        if (q) q->used = true;
        return q;
    };
    const bool spacing = has(clause, Sense::onCenter);
    // Adjectives and comparatives take the number before them ("14 feet wide", "2 feet wider"),
    // nouns the number after them ("width 14") or, failing that, before ("8 ft walls").
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (t.used) continue;
        if (t.is(Sense::comparative)) {
            Term* q = nearestQuantity(clause, i, true);
            if (!q) q = nearestQuantity(clause, i, false);
            int property = t.meaning->arg;
            if (t.meaning->general)
                if (Term* named = namedProperty(clause, property)) {
                    named->used = true;
                    property = named->is(Sense::wallNoun) ? static_cast<int>(Property::wallHeight)
                                                          : named->meaning->arg;
                }
            add(property, t.meaning->sign, take(q));
        } else if (t.is(Sense::property) && t.meaning->adjective) {
            Term* q = nearestQuantity(clause, i, true);
            if (!q) q = nearestQuantity(clause, i, false);
            add(t.meaning->arg, t.meaning->sign, take(q));
        }
    }
    // Nouns wait for a second pass, so that in "walls 9 feet tall" the word "tall" has the first
    // claim on the 9.
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (t.used) continue;
        const bool wallsAsHeight = t.is(Sense::wallNoun);
        if (!(t.is(Sense::property) && !t.meaning->adjective) && !wallsAsHeight) continue;
        Term* q = nearestQuantity(clause, i, false);
        if (!q) q = nearestQuantity(clause, i, true);
        const int property = wallsAsHeight ? static_cast<int>(Property::wallHeight) : t.meaning->arg;
        // "walls" alone is not a request to change their height.
        if (wallsAsHeight && !q) continue;
        add(property, t.meaning->sign, take(q));
    }
    // "24 inches on center" with no framing named: the studs.
    if (spacing && readings.empty())
        if (Term* q = nearestQuantity(clause, clause.terms.size(), true))
            add(static_cast<int>(Property::studSpacing), 0, take(q));
    for (const Reading& r : readings) applyReading(r, clause, changes);
}

} // namespace

// Gives nothing for a unit that is not metric, which tells inUnitOf to leave the number as it is.
std::optional<double> metricInches(const Quantity& q) {
    switch (q.unit) {
    case QuantityUnit::metres:
        return q.value * 1000 / 25.4;
    case QuantityUnit::centimetres:
        return q.value * 10 / 25.4;
    case QuantityUnit::millimetres:
        return q.value / 25.4;
    default:
        return std::nullopt;
    }
}

// Settles the unit of a bare number, then turns metric into feet or inches, then converts to the
// property's unit. In a metric design a bare 400 for stud spacing is millimetres, 400 / 25.4 =
// 15.75 inches, while a bare 2.2 for wall height is metres, 7.22 feet.
double inUnitOf(const PropertyInfo& info, const Quantity& given, double width, QuantityUnit bare) {
    Quantity q = given;
    if (q.unit == QuantityUnit::none &&
        (info.unit == PropertyUnit::feet || info.unit == PropertyUnit::inches)) {
        // A bare number is in the unit system's length: metres (millimetres for spacings, as
        // the metric summary writes them), inches, or feet and inches as the sliders are.
        if (bare == QuantityUnit::metres)
            q.unit = info.unit == PropertyUnit::inches ? QuantityUnit::millimetres : QuantityUnit::metres;
        else if (bare == QuantityUnit::inches && info.unit == PropertyUnit::feet)
            q.unit = QuantityUnit::inches;
    }
    // Metric lengths to a hundredth of the design's unit, so "3.6 m" reads 11.81', not 11.811023...
    if (std::optional<double> inches = metricInches(q)) {
        // Rounding happens in the unit that is stored, since a hundredth of an inch and a
        // hundredth of a foot are different steps.
        const double feet = std::round(*inches / 12 * 100) / 100;
        q = info.unit == PropertyUnit::inches
                ? Quantity{std::round(*inches * 100) / 100, QuantityUnit::inches}
                : Quantity{feet, QuantityUnit::feet};
    }
    switch (info.unit) {
    case PropertyUnit::feet:
        return q.unit == QuantityUnit::inches ? q.value / 12 : q.value;
    case PropertyUnit::inches:
        return q.unit == QuantityUnit::feet ? q.value * 12 : q.value;
    case PropertyUnit::pitch:
        return q.value;
    case PropertyUnit::fraction:
        if (q.unit == QuantityUnit::percent) return q.value / 100;
        if (q.unit == QuantityUnit::feet) return width > 0 ? q.value / width : q.value;
        if (q.unit == QuantityUnit::inches) return width > 0 ? q.value / 12 / width : q.value;
        // A bare number above 1 can only be a percentage: 40 becomes 0.4, while 0.3 stays.
        return q.value > 1 ? q.value / 100 : q.value;
    }
    return q.value;
}

// Skips used numbers but does not mark the one it returns; the caller must, or the next search
// finds it again. `at` may equal the number of terms when looking back.
Term* nearestQuantity(Clause& clause, std::size_t at, bool before) {
    if (before) {
        for (std::size_t i = std::min(at, clause.terms.size()); i-- > 0;)
            if (clause.terms[i].kind == Term::Kind::quantity && !clause.terms[i].used)
                return &clause.terms[i];
    } else {
        for (std::size_t i = at + 1; i < clause.terms.size(); ++i)
            if (clause.terms[i].kind == Term::Kind::quantity && !clause.terms[i].used)
                return &clause.terms[i];
    }
    return nullptr;
}

void readSettingClause(Clause& clause, DesignChanges& changes) {
    // Sizes and ratios claim their rafter and pitch words first, and the roof type is set before
    // readProperties asks for it. readProperties comes last because it works on whatever is left.
    readSizes(clause, changes);
    readRatios(clause, changes);
    readRoofTypes(clause, changes);
    readFoundations(clause, changes);
    readColours(clause, changes);
    readSidingKinds(clause, changes);
    readTrim(clause, changes);
    readProperties(clause, changes);
}

// `request` must be the text that the terms' byte offsets refer to, since the name is cut from it
// with its capitals intact.
std::optional<std::string> takeName(Clause& clause, std::string_view request) {
    auto verb = std::find_if(clause.terms.begin(), clause.terms.end(),
                             [](const Term& t) { return t.is(Sense::nameVerb); });
    if (verb == clause.terms.end()) return std::nullopt;
    std::string name = printableText(request.substr(verb->end, clause.end - verb->end), 60);
    // Quotes and a leading "to" or "is" belong to the sentence, not the name.
    constexpr std::string_view EDGES[] = {
        " ",   "\"",  "'",  ":", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98", "\xE2\x80\x99",
        "to ", "is ", "as "};
    // Repeats until a whole pass removes nothing, because one edge can hide another: the quotes in
    // "to 'Tool Barn'" appear only once the "to " is gone.
    for (bool trimmed = true; trimmed && !name.empty();) {
        trimmed = false;
        for (std::string_view edge : EDGES) {
            if (name.size() >= edge.size() && name.compare(0, edge.size(), edge) == 0) {
                name.erase(0, edge.size());
                trimmed = true;
            }
            // Words are stripped only at the front; spaces, colons and quotes go from both ends.
            const bool word = edge.size() > 1 && edge.back() == ' ';
            if (!word && name.size() >= edge.size() &&
                name.compare(name.size() - edge.size(), edge.size(), edge) == 0) {
                name.erase(name.size() - edge.size());
                trimmed = true;
            }
        }
    }
    // Everything from the verb on is part of the name, so its terms go before a number or colour
    // in it can be read as a setting. This happens even when the name turns out empty.
    clause.terms.erase(verb, clause.terms.end());
    if (name.empty()) return std::nullopt;
    return name;
}

} // namespace tc
