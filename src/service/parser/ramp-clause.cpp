#include "clause-readers.h"

#include "json-text.h"
#include "site-options.h"

#include <algorithm>

namespace tc {

namespace {

// Ramp sizes the assistant writes: from a narrow walk board to a ramp wider than a double door,
// and runs a mower can climb from a floor on skids without a step at either end.
constexpr double MIN_RAMP_WIDTH_IN = 24, MAX_RAMP_WIDTH_IN = 120;
constexpr double MIN_RAMP_LENGTH_FT = 2, MAX_RAMP_LENGTH_FT = 16;

// The first wall the clause names, its term marked used.
std::optional<std::string> namedWall(Clause& clause) {
    for (Term& t : clause.terms)
        if (t.is(Sense::wall)) {
            t.used = true;
            return std::string(WALLS[t.meaning->arg]);
        }
    return std::nullopt;
}

// The sizes the clause gives the ramp: "4 feet wide", "6 ft long", or a bare length (inches are a
// width, feet a run). The words and numbers read are marked used, so the shed's size is left alone.
void readSizes(Clause& clause, std::optional<double>& widthIn, std::optional<double>& lengthFt) {
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (t.used || !t.is(Sense::property)) continue;
        const auto p = static_cast<Property>(t.meaning->arg);
        if (p != Property::width && p != Property::depth) continue;
        t.used = true;
        Term* q = nearestQuantity(clause, i, t.meaning->adjective);
        if (!q) q = nearestQuantity(clause, i, !t.meaning->adjective);
        if (!q) continue;
        q->used = true;
        if (p == Property::width)
            widthIn = openingInches(q->a);
        else
            lengthFt = inUnitOf(propertyInfo(Property::depth), q->a, 0, QuantityUnit::none);
    }
    for (Term& t : clause.terms)
        if (t.kind == Term::Kind::quantity && !t.used && t.a.unit != QuantityUnit::percent) {
            t.used = true;
            if (t.a.unit == QuantityUnit::inches && !widthIn)
                widthIn = t.a.value;
            else if (!lengthFt)
                lengthFt = inUnitOf(propertyInfo(Property::depth), t.a, 0, QuantityUnit::none);
        }
}

// The width of the widest door on `wall`, in inches; 0 when it has none.
double widestDoorOn(const ShedConfig& design, std::string_view wall) {
    double widest = 0;
    for (const Json& entry : listAt(design, "DOORS"))
        if (const DoorSpec d = readDoor(entry); d.wall == wall && !d.gable)
            widest = std::max(widest, d.width);
    return widest;
}

std::string rampText(const Json& ramp) {
    return plainNumberText(ramp["width"].get<double>()) + "\" wide × " +
           plainNumberText(ramp["length"].get<double>()) + "' long";
}

} // namespace

bool readRampClause(Clause& clause, DesignChanges& changes) {
    auto noun = std::find_if(clause.terms.begin(), clause.terms.end(),
                             [](const Term& t) { return t.is(Sense::ramp); });
    if (noun == clause.terms.end()) return false;
    for (Term& t : clause.terms)
        if (t.is(Sense::ramp) || t.is(Sense::addVerb) || t.is(Sense::count) || t.is(Sense::definite) ||
            t.is(Sense::opening) || t.is(Sense::wallNoun))
            t.used = true;
    const bool hasRamp = readRamp(changes.current()).has_value();
    if (std::any_of(clause.terms.begin(), clause.terms.end(),
                    [](const Term& t) { return t.is(Sense::removeVerb); })) {
        for (Term& t : clause.terms)
            if (t.is(Sense::removeVerb)) t.used = true;
        if (hasRamp)
            changes.setAndSay("RAMP", nullptr, "removed the ramp");
        else
            changes.refuse("there is no ramp to remove");
        return true;
    }
    // Up to the door: on the wall named, else at the first door, else at the front.
    const Json& doors = listAt(changes.current(), "DOORS");
    const std::string wall =
        namedWall(clause).value_or(doors.empty() ? std::string("south") : readDoor(doors[0]).wall);
    std::optional<double> widthIn, lengthFt;
    readSizes(clause, widthIn, lengthFt);
    const RampSpec standard;
    // As wide as the door it serves, so a double door's ramp takes both leaves.
    const double width = widthIn.value_or(std::max(standard.width, widestDoorOn(changes.current(), wall)));
    Json ramp = {{"wall", wall},
                 {"width", jsonNumber(std::clamp(width, MIN_RAMP_WIDTH_IN, MAX_RAMP_WIDTH_IN))},
                 {"length", jsonNumber(std::clamp(lengthFt.value_or(standard.length), MIN_RAMP_LENGTH_FT,
                                                  MAX_RAMP_LENGTH_FT))}};
    const std::string where = " on the " + std::string(wallWord(wall)) + " wall";
    changes.setAndSay("RAMP", ramp,
                      hasRamp ? "changed the ramp to " + rampText(ramp) + where
                              : "added a ramp " + rampText(ramp) + where);
    return true;
}

} // namespace tc
