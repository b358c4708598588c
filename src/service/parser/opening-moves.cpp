/*
 * Turns a clause about moving a door or window into a change to the design, in two steps.
 * readMoveWords picks the destination out of the clause, marks the terms it reads as used, and
 * gives nothing when the clause isn't a move. movedItem works that destination out against a copy
 * of the design and returns either a JSON change for the one opening or a sentence saying why it
 * can't be done.
 */
#include "clause-readers.h"

#include "opening-limits.h"
#include "opening-placement.h"
#include "position-references.h"
#include "shed-walls.h"

#include <algorithm>

namespace tc {

namespace {

// The wall numbers phrase-table.cpp gives "left" and "right"; both files have to agree on them.
constexpr int WEST = 2, EAST = 3;

bool isSide(const Term& t) {
    return t.is(Sense::wall) && (t.meaning->arg == WEST || t.meaning->arg == EAST);
}

// A missing sense gives the clause's size, which callers compare with n and can pass to std::min.
std::size_t firstOf(const Clause& clause, Sense sense, std::size_t from = 0) {
    for (std::size_t i = from; i < clause.terms.size(); ++i)
        if (clause.terms[i].is(sense)) return i;
    return clause.terms.size();
}

// Only terms ahead of the noun count: "the window" points at an existing one, "a window" doesn't.
bool referredBefore(const Clause& clause, std::size_t noun) {
    for (std::size_t i = 0; i < noun; ++i)
        if (clause.terms[i].is(Sense::definite) || clause.terms[i].is(Sense::everyOne) ||
            clause.terms[i].is(Sense::ordinal))
            return true;
    return false;
}

} // namespace

std::optional<MoveTarget> readMoveWords(Clause& clause, std::size_t noun) {
    const std::size_t n = clause.terms.size();
    const std::size_t verb = firstOf(clause, Sense::moveVerb);
    const std::size_t centre = firstOf(clause, Sense::centre);
    const std::size_t from = firstOf(clause, Sense::fromEnd);
    // Without a verb of moving, "centre the door" and "put the back window in the middle" still
    // move one already there; "a window in the middle" adds one.
    if (verb == n && ((centre == n && from == n) || !referredBefore(clause, noun))) return std::nullopt;
    // From here on the clause is a move; the return above comes before any term is marked used.
    MoveTarget target;
    for (std::size_t i : {verb, centre})
        if (i < n) clause.terms[i].used = true;
    if (centre < n) target.along = MoveTarget::Along::centre;
    // The destination starts at "to" or "from", whichever is earlier. In "move the left window to
    // the right" the scan begins at "to", so "left" isn't taken for the destination.
    const std::size_t to = std::min(firstOf(clause, Sense::toValue, std::min(verb, noun)), from);
    for (std::size_t i = to; i < n; ++i) {
        Term& t = clause.terms[i];
        if (!t.is(Sense::wall) || t.used) continue;
        const bool wallFollows = i + 1 < n && clause.terms[i + 1].is(Sense::wallNoun);
        if (isSide(t) && !wallFollows) {
            // "to the left", "the left side of the front wall", "from the right corner".
            const bool left = t.meaning->arg == WEST;
            // After "from", a side names the end to measure from, not the place to go.
            if (i > from)
                target.along = left ? MoveTarget::Along::fromLeft : MoveTarget::Along::fromRight;
            else
                target.along = left ? MoveTarget::Along::left : MoveTarget::Along::right;
        } else {
            target.wall = std::string(WALLS[t.meaning->arg]);
        }
        t.used = true;
        if (i + 1 < n && clause.terms[i + 1].is(Sense::wallEnd)) clause.terms[i + 1].used = true;
    }
    if (from < n) {
        clause.terms[from].used = true;
        // With no side named, as in "2 ft from the corner", movedItem picks the end from the old
        // position.
        if (target.along != MoveTarget::Along::fromLeft && target.along != MoveTarget::Along::fromRight)
            target.along = MoveTarget::Along::fromNearerEnd;
        if (Term* q = nearestQuantity(clause, from, true)) {
            q->used = true;
            target.distanceIn = openingInches(q->a);
        }
    }
    for (Term& t : clause.terms)
        if (t.is(Sense::wallEnd)) t.used = true;
    return target;
}

// `index` must be that of an existing entry. A case that finds no place leaves `pct` empty, which
// the check after the switch turns into a refusal.
std::variant<Json, std::string> movedItem(const ShedConfig& current, OpeningList list, std::size_t index,
                                          const MoveTarget& target) {
    const bool doors = list == OpeningList::doors;
    const OpeningType type = doors ? OpeningType::door : OpeningType::window;
    const char* key = doors ? "DOORS" : "WINDOWS";
    const std::string noun = doors ? "door" : "window";
    const Json& entry = current[key][index];
    const std::string wall = doors ? readDoor(entry).wall : readWindow(entry).wall;
    const double width = doors ? readDoor(entry).width : readWindow(entry).width;
    const double oldPct = doors ? readDoor(entry).xCenterPct : readWindow(entry).xCenterPct;
    const std::string to = target.wall.value_or(wall);

    // The design with the opening on its new wall, where it is placed among the others.
    ShedConfig moved = current;
    Json& stored = moved[key][index];
    if (!stored.is_object()) stored = Json::object();
    stored["wall"] = to;
    const OpeningRef ref{type, static_cast<int>(index)};
    const double length = wallLengthIn(moved, to);
    std::optional<double> pct;
    // The centre as a percentage of the wall: a 36 in. opening 24 in. from the end of a 120 in.
    // wall gives (24 + 18) / 120 * 100 = 35, or 65 when measured from the right.
    auto fromStart = [&](double distance) { return (distance + width / 2) / length * 100; };
    switch (target.along) {
    case MoveTarget::Along::keep: {
        if (to == wall) return "I couldn't tell where to move the " + noun + " to";
        // The opening is erased first so that the search is given the other openings alone.
        ShedConfig without = current;
        without[key].erase(index);
        pct = findBestPosition(without, to, width, false);
        break;
    }
    case MoveTarget::Along::left:
    case MoveTarget::Along::right:
        if (std::optional<OpeningLimits> limits = openingLimits(moved, ref))
            pct = target.along == MoveTarget::Along::left ? limits->posMinPct : limits->posMaxPct;
        break;
    case MoveTarget::Along::centre:
        pct = snappedPct(moved, ref);
        break;
    case MoveTarget::Along::fromLeft:
    case MoveTarget::Along::fromRight:
    case MoveTarget::Along::fromNearerEnd: {
        // This uses the position on the old wall even when the wall changes; exactly 50 counts as
        // left.
        const bool left = target.along == MoveTarget::Along::fromLeft ||
                          (target.along == MoveTarget::Along::fromNearerEnd && oldPct <= 50);
        const double start = fromStart(target.distanceIn);
        // Further from the end than the wall is long is no place on it.
        if (start <= 100) pct = validatePosition(moved, ref, left ? start : 100 - start);
        break;
    }
    }
    if (!pct || length <= 0)
        return "there is no room for the " + noun + " there on the " + std::string(wallWord(to)) + " wall";
    Json item = Json::object();
    item["index"] = index;
    if (to != wall) item["wall"] = to;
    // Six decimals are kept: 33.33333333 becomes 33.333333.
    item["x_center_pct"] = jsonNumber(std::round(*pct * 1e6) / 1e6);
    return item;
}

} // namespace tc
