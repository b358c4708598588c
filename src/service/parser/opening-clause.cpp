#include "clause-readers.h"

#include "opening-edits.h"
#include "opening-limits.h"
#include "shed-walls.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tc {

namespace {

// What a clause says about the openings it names.
struct OpeningWords {
    OpeningList list = OpeningList::doors;
    bool plural = false;
    std::vector<std::string> walls; // in order, each once
    bool adding = false;
    bool removing = false;
    bool referring = false; // "the door", "all windows", "the second window": ones already there
    bool every = false;
    int ordinal = 0;
    std::optional<int> count;
    std::optional<std::string> type;
    std::optional<std::string> slide;    // the side a sliding door runs to, when said
    std::optional<double> width, height; // in
    int widthStep = 0, heightStep = 0;   // "wider", "taller"
    bool gable = false;                  // "in the front gable"
};

void addWall(OpeningWords& w, std::string_view wall) {
    if (std::find(w.walls.begin(), w.walls.end(), wall) == w.walls.end()) w.walls.emplace_back(wall);
}

// True when the size at `at` describes the opening at `noun`: after it ("window on the left
// 24x36"), or before it with only kinds between ("a 24x36 window", "a 3 by 7 double door"). A
// size further before is the shed's ("12x16 shed w/ a window").
bool describesOpening(const Clause& clause, std::size_t at, std::size_t noun) {
    if (at > noun) return true;
    for (std::size_t i = at + 1; i < noun; ++i)
        if (!clause.terms[i].is(Sense::doorType)) return false;
    return true;
}

OpeningWords readWords(Clause& clause, std::size_t noun) {
    OpeningWords w;
    const bool colourTargetNamed = std::any_of(clause.terms.begin(), clause.terms.end(),
                                               [](const Term& t) { return t.is(Sense::colourTarget); });
    w.list = clause.terms[noun].meaning->arg == OPENING_DOOR ? OpeningList::doors : OpeningList::windows;
    w.plural = clause.terms[noun].meaning->plural;
    // Sizes first, so the numbers they take are not read as counts.
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (t.kind == Term::Kind::size && !t.used) {
            if (!describesOpening(clause, i, noun)) continue;
            t.used = true;
            w.width = openingInches(t.a);
            w.height = openingInches(t.b);
        } else if (t.is(Sense::comparative) && t.meaning->arg == SIZE_ARG) {
            t.used = true;
            w.widthStep = w.heightStep = t.meaning->sign; // "make the windows bigger"
        } else if (t.is(Sense::property) || t.is(Sense::comparative)) {
            const auto p = static_cast<Property>(t.meaning->arg);
            const bool isWidth = p == Property::width;
            const bool isHeight = p == Property::wallHeight;
            if (!isWidth && !isHeight) continue;
            t.used = true;
            if (t.is(Sense::comparative)) {
                (isWidth ? w.widthStep : w.heightStep) = t.meaning->sign;
                continue;
            }
            Term* q =
                t.meaning->adjective ? nearestQuantity(clause, i, true) : nearestQuantity(clause, i, false);
            if (!q) q = nearestQuantity(clause, i, !t.meaning->adjective);
            if (!q) continue;
            q->used = true;
            (isWidth ? w.width : w.height) = openingInches(q->a);
        }
    }
    // A bare length is a width first ("a 42 inch door"), then a height.
    for (Term& t : clause.terms)
        if (t.kind == Term::Kind::quantity && !t.used && t.a.unit != QuantityUnit::none &&
            t.a.unit != QuantityUnit::percent) {
            t.used = true;
            if (!w.width)
                w.width = openingInches(t.a);
            else if (!w.height)
                w.height = openingInches(t.a);
        }
    for (std::size_t i = 0; i < clause.terms.size(); ++i) {
        Term& t = clause.terms[i];
        if (t.kind == Term::Kind::quantity && !t.used && t.a.unit == QuantityUnit::none && i < noun) {
            t.used = true;
            w.count = static_cast<int>(std::clamp(t.a.value, 0.0, 1e6));
        }
        // Words a move took (its walls, its "centre") say nothing more about the openings.
        if (t.kind != Term::Kind::meaning || (t.used && !t.is(Sense::opening))) continue;
        const bool taken = t.used;
        t.used = true; // taken unless the switch gives it back
        switch (t.meaning->sense) {
        case Sense::wall:
            addWall(w, WALLS[t.meaning->arg]);
            break;
        case Sense::sideWalls:
            addWall(w, "west");
            addWall(w, "east");
            break;
        case Sense::allWalls:
            for (std::string_view wall : WALLS) addWall(w, wall);
            break;
        case Sense::addVerb:
            w.adding = true;
            break;
        case Sense::removeVerb:
            w.removing = true;
            break;
        case Sense::definite:
            if (i < noun) w.referring = true;
            break;
        case Sense::everyOne:
            w.every = true;
            w.referring = true;
            break;
        case Sense::ordinal:
            w.ordinal = t.meaning->arg;
            w.referring = true;
            break;
        case Sense::count:
            if (i < noun) w.count = t.meaning->arg;
            break;
        case Sense::doorType:
            w.type = std::string(t.meaning->text);
            break;
        case Sense::slideSide:
            w.slide = std::string(t.meaning->text);
            w.type = "sliding";
            break;
        case Sense::opening:
        case Sense::wallNoun:
        case Sense::toValue:
            break;
        case Sense::roofType:
            // "a window in the front gable": the gable of a wall, not a roof to build.
            if (t.meaning->text == "gable")
                w.gable = true;
            else
                t.used = taken;
            break;
        case Sense::colour:
            // "a white window": openings have no colour of their own; a colour goes to the
            // settings only with its target named ("a door and red trim").
            t.used = !colourTargetNamed;
            break;
        default:
            t.used = taken;
            break;
        }
    }
    return w;
}

const OpeningRange& rangeOf(OpeningList list) {
    return list == OpeningList::doors ? DOOR_RANGE : WINDOW_RANGE;
}

std::string nounOf(OpeningList list) {
    return list == OpeningList::doors ? "door" : "window";
}

// A new door's width when none is said: a double door's two leaves, a sliding barn door's one
// wide leaf, or a single leaf.
double defaultDoorWidth(std::string_view type) {
    if (type == "double") return 60;
    return type == "sliding" ? 42 : 36;
}

// New openings, `count` on each wall.
std::vector<Json> newItems(const OpeningWords& w, int count) {
    const OpeningRange& range = rangeOf(w.list);
    std::vector<std::string> walls = w.walls;
    if (walls.empty()) walls.emplace_back(w.list == OpeningList::doors ? DoorSpec{}.wall : WindowSpec{}.wall);
    std::vector<Json> items;
    for (const std::string& wall : walls)
        for (int i = 0; i < count; ++i) {
            Json item = Json::object();
            item["wall"] = wall;
            if (w.list == OpeningList::doors) {
                const std::string type = w.type.value_or("single");
                item["type"] = type;
                item["width"] = jsonNumber(
                    std::clamp(w.width.value_or(defaultDoorWidth(type)), range.minWidth, range.maxWidth));
                item["height"] =
                    jsonNumber(std::clamp(w.height.value_or(72), range.minHeight, range.maxHeight));
                if (w.slide) item["slide"] = *w.slide;
            } else {
                item["width"] = jsonNumber(std::clamp(w.width.value_or(18), range.minWidth, range.maxWidth));
                item["height"] =
                    jsonNumber(std::clamp(w.height.value_or(22), range.minHeight, range.maxHeight));
            }
            items.push_back(std::move(item));
        }
    return items;
}

// Entries of the current design the clause refers to, by index.
std::vector<std::size_t> referredEntries(const OpeningWords& w, const Json& entries) {
    std::vector<std::size_t> onWalls;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string wall =
            w.list == OpeningList::doors ? readDoor(entries[i]).wall : readWindow(entries[i]).wall;
        if (w.walls.empty() || std::find(w.walls.begin(), w.walls.end(), wall) != w.walls.end())
            onWalls.push_back(i);
    }
    if (w.ordinal > 0) {
        if (static_cast<std::size_t>(w.ordinal) > onWalls.size()) return {};
        return {onWalls[static_cast<std::size_t>(w.ordinal) - 1]};
    }
    if (!w.plural && !w.every && !onWalls.empty()) onWalls.resize(1);
    return onWalls;
}

// True when the opening at `ref`, its leaf's parking place included, keeps the clearance from the
// wall ends and from the other openings of its group.
bool standsClear(const ShedConfig& design, OpeningRef ref) {
    constexpr double C = OPENING_CLEARANCE_IN, SLACK = 1e-6;
    const std::optional<PlacedOpening> o = placedOpening(design, ref);
    if (!o || o->left < C - SLACK || o->right > wallLengthIn(design, o->wall) - C + SLACK) return false;
    const std::vector<PlacedOpening> others = neighboursOf(design, *o);
    return std::all_of(others.begin(), others.end(), [&](const PlacedOpening& n) {
        return o->right + C <= n.left + SLACK || n.right + C <= o->left + SLACK;
    });
}

// A sliding door parks its leaf beside the opening, on clear wall. Finds the side for door `index`
// once `item` is applied: the side asked for, else the one it slides to now and then the other,
// each first where the door stands and then moved along the wall just far enough. Writes the side
// and the position into the item where they change; false when neither side has room.
bool makeRoomForLeaf(const ShedConfig& current, std::size_t index, Json& item, bool sideAsked) {
    ShedConfig probe = current;
    Json& entry = probe["DOORS"][index];
    if (!entry.is_object()) entry = Json::object();
    for (const auto& [field, value] : item.items())
        if (field != "index") entry[field] = value;
    const std::string now = readDoor(entry).slidesRight() ? "right" : "left";
    std::vector<std::string> sides = {now};
    if (!sideAsked) sides.push_back(now == "right" ? "left" : "right");
    const OpeningRef ref{OpeningType::door, static_cast<int>(index)};
    for (bool moving : {false, true})
        for (const std::string& side : sides) {
            entry["slide"] = side;
            const std::optional<OpeningLimits> limits = openingLimits(probe, ref);
            const std::optional<PlacedOpening> placed = placedOpening(probe, ref);
            if (!limits || !placed) continue;
            const double pct =
                std::round(std::clamp(placed->pct, limits->posMinPct, limits->posMaxPct) * 1e6) / 1e6;
            if (pct != placed->pct && !moving) continue;
            ShedConfig moved = probe;
            moved["DOORS"][index]["x_center_pct"] = pct;
            if (!standsClear(moved, ref)) continue;
            if (side != now) item["slide"] = side;
            if (pct != placed->pct) item["x_center_pct"] = jsonNumber(pct);
            return true;
        }
    return false;
}

void modify(const OpeningWords& w, DesignChanges& changes) {
    const Json& entries = listAt(changes.current(), listKey(w.list));
    std::vector<std::size_t> indices = referredEntries(w, entries);
    if (indices.empty()) {
        std::string where;
        if (!w.walls.empty()) where = " on the " + std::string(wallWord(w.walls[0])) + " wall";
        std::string which = w.ordinal > 0 ? "no such " : "no ";
        changes.refuse("there is " + which + nounOf(w.list) + where + " to change");
        return;
    }
    const OpeningRange& range = rangeOf(w.list);
    std::vector<Json> items;
    for (std::size_t index : indices) {
        double width = 0, height = 0;
        if (w.list == OpeningList::doors) {
            DoorSpec d = readDoor(entries[index]);
            width = d.width, height = d.height;
        } else {
            WindowSpec s = readWindow(entries[index]);
            width = s.width, height = s.height;
        }
        Json item = Json::object();
        item["index"] = index;
        if (w.type && w.list == OpeningList::doors) {
            item["type"] = *w.type;
            // A double door narrower than two leaves of 24" would not open; a single leaf wider
            // than 48" would not hang. Keep a width that suits the new kind unless one was given.
            if (!w.width && *w.type == "double" && width < 48) item["width"] = 60;
            if (!w.width && *w.type == "single" && width > 48) item["width"] = 36;
        }
        if (w.slide && w.list == OpeningList::doors) item["slide"] = *w.slide;
        if (w.width || w.widthStep)
            item["width"] = jsonNumber(
                std::clamp(w.width.value_or(width + 6 * w.widthStep), range.minWidth, range.maxWidth));
        if (w.height || w.heightStep)
            item["height"] = jsonNumber(
                std::clamp(w.height.value_or(height + 6 * w.heightStep), range.minHeight, range.maxHeight));
        if (w.list == OpeningList::doors &&
            textOr(item, "type", readDoor(entries[index]).type) == "sliding" &&
            !makeRoomForLeaf(changes.current(), index, item, w.slide.has_value())) {
            changes.refuse("there is no room on the " + std::string(wallWord(readDoor(entries[index]).wall)) +
                           " wall for a sliding leaf beside the door");
            continue;
        }
        items.push_back(std::move(item));
    }
    if (!items.empty()) changes.editOpenings(w.list, EditMode::modify, items);
}

// "remove the second window": the list can lose openings only wall by wall, so this works when
// the one named stands alone on its wall.
void removeOne(const OpeningWords& w, DesignChanges& changes) {
    const Json& entries = listAt(changes.current(), listKey(w.list));
    std::vector<std::size_t> indices = referredEntries(w, entries);
    if (indices.empty()) {
        changes.refuse("there is no such " + nounOf(w.list) + " to remove");
        return;
    }
    auto wallOf = [&](std::size_t i) {
        return w.list == OpeningList::doors ? readDoor(entries[i]).wall : readWindow(entries[i]).wall;
    };
    const std::string wall = wallOf(indices[0]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i != indices[0] && wallOf(i) == wall) {
            changes.refuse("I can only remove all the " + nounOf(w.list) + "s of a wall at once");
            return;
        }
    changes.editOpenings(w.list, EditMode::remove, {Json{{"wall", wall}}});
}

// True when the openings standing on the items' walls are the items themselves: same number on
// each wall, same kind and size, in order.
bool alreadyThere(OpeningList list, const std::vector<Json>& items, const ShedConfig& current) {
    const Json& entries = listAt(current, listKey(list));
    std::vector<Json> standing;
    for (const Json& e : entries) {
        Json seen = Json::object();
        if (list == OpeningList::doors) {
            DoorSpec d = readDoor(e);
            seen = {{"wall", d.wall},
                    {"type", d.isDouble()    ? "double"
                             : d.isSliding() ? "sliding"
                                             : "single"},
                    {"width", d.width},
                    {"height", d.height}};
        } else {
            WindowSpec v = readWindow(e);
            seen = {{"wall", v.wall}, {"width", v.width}, {"height", v.height}};
        }
        const bool onTheirWalls = std::any_of(items.begin(), items.end(),
                                              [&](const Json& item) { return item["wall"] == seen["wall"]; });
        if (onTheirWalls) standing.push_back(std::move(seen));
    }
    return standing == items;
}

// Moves the openings the clause refers to, one after the other, so that two moved to one wall
// are placed apart.
void move(const OpeningWords& w, const MoveTarget& target, DesignChanges& changes) {
    const std::string_view key = listKey(w.list);
    ShedConfig running = changes.current();
    const std::vector<std::size_t> indices = referredEntries(w, listAt(running, key));
    if (indices.empty()) {
        std::string where;
        if (!w.walls.empty()) where = " on the " + std::string(wallWord(w.walls[0])) + " wall";
        changes.refuse("there is no " + nounOf(w.list) + where + " to move");
        return;
    }
    std::vector<Json> items;
    for (std::size_t index : indices) {
        std::variant<Json, std::string> moved = movedItem(running, w.list, index, target);
        if (const std::string* why = std::get_if<std::string>(&moved)) {
            changes.refuse(*why);
            continue;
        }
        Json& item = std::get<Json>(moved);
        Json& entry = running[std::string(key)][index];
        for (const auto& [field, value] : item.items())
            if (field != "index") entry[field] = value;
        items.push_back(std::move(item));
    }
    if (!items.empty()) changes.editOpenings(w.list, EditMode::modify, items);
}

// New openings in a gable, where the roof has one: the front and back walls of a gable roof.
// The entry is the one the opening editor would add there; nothing is added when it finds no room.
void addToGable(const OpeningWords& w, int count, DesignChanges& changes) {
    if (changes.roofType() == "shed") {
        changes.refuse("a single-slope roof has no gables");
        return;
    }
    std::vector<std::string> walls = w.walls;
    if (walls.empty()) walls.emplace_back("south");
    std::vector<Json> items;
    for (const std::string& wall : walls) {
        if (wall != "south" && wall != "north") {
            changes.refuse("only the front and back walls have gables");
            continue;
        }
        ShedConfig probe = changes.current();
        const OpeningKind kind = w.list == OpeningList::windows ? OpeningKind::window
                                 : w.type == "double"           ? OpeningKind::double_door
                                                                : OpeningKind::door;
        for (int i = 0; i < count; ++i) {
            std::optional<OpeningRef> added = addOpening(probe, kind, wall, true);
            if (!added) {
                changes.refuse("there is no room for another " + nounOf(w.list) + " in the " +
                               std::string(wallWord(wall)) + " gable");
                break;
            }
            Json item = probe[std::string(listKey(w.list))].back();
            item.erase("x_center_pct"); // placed again when the reply is applied
            items.push_back(std::move(item));
        }
    }
    if (!items.empty()) changes.editOpenings(w.list, EditMode::add, items);
}

} // namespace

double openingInches(const Quantity& q) {
    if (std::optional<double> inches = metricInches(q)) return std::round(*inches * 100) / 100;
    const bool feet = q.unit == QuantityUnit::feet || (q.unit == QuantityUnit::none && q.value <= 8);
    return feet ? q.value * 12 : q.value;
}

bool readOpeningClause(Clause& clause, DesignChanges& changes, OpeningClauseMemory& memory) {
    auto noun = std::find_if(clause.terms.begin(), clause.terms.end(),
                             [](const Term& t) { return t.is(Sense::opening); });
    if (noun == clause.terms.end() && memory.list) {
        // "two windows on the left and one on the right": a count and a wall carry on with the
        // openings of the clause before.
        auto count = std::find_if(clause.terms.begin(), clause.terms.end(), [](const Term& t) {
            return t.is(Sense::count) || (t.kind == Term::Kind::quantity && t.a.unit == QuantityUnit::none);
        });
        const bool wall = std::any_of(clause.terms.begin(), clause.terms.end(), [](const Term& t) {
            return t.is(Sense::wall) || t.is(Sense::sideWalls) || t.is(Sense::allWalls);
        });
        if (count != clause.terms.end() && wall) {
            static constexpr Meaning DOOR{Sense::opening, OPENING_DOOR};
            static constexpr Meaning WINDOW{Sense::opening, OPENING_WINDOW};
            Term t;
            t.meaning = *memory.list == OpeningList::doors ? &DOOR : &WINDOW;
            t.begin = count->end;
            t.end = count->end;
            noun = clause.terms.insert(count + 1, t);
        }
    }
    if (noun == clause.terms.end()) {
        memory = {};
        return false;
    }
    const auto nounAt = static_cast<std::size_t>(noun - clause.terms.begin());
    for (Term& t : clause.terms)
        if (t.is(Sense::opening)) t.used = true;
    const std::optional<MoveTarget> moving = readMoveWords(clause, nounAt);
    OpeningWords w = readWords(clause, nounAt);
    if (moving) {
        memory = {};
        move(w, *moving, changes);
        return true;
    }
    // "remove the doors and windows", "add a door and two windows": a clause with no verb of its
    // own carries on with the one before it.
    if (!w.adding && !w.removing && !w.referring) {
        w.adding = memory.adding;
        w.removing = memory.removing;
    }
    memory = {w.adding, w.removing, w.list};

    const bool attributes = w.type || w.slide || w.width || w.height || w.widthStep || w.heightStep;
    if (w.removing && w.ordinal > 0) {
        removeOne(w, changes);
        return true;
    }
    if (w.removing) {
        if (w.walls.empty()) {
            changes.editOpenings(w.list, EditMode::clear, {});
        } else {
            std::vector<Json> items;
            for (const std::string& wall : w.walls) items.push_back({{"wall", wall}});
            changes.editOpenings(w.list, EditMode::remove, items);
        }
        return true;
    }
    if (!w.adding && w.referring && !w.count) {
        if (attributes)
            modify(w, changes);
        else
            changes.refuse("I couldn't tell what to change about the " + nounOf(w.list) + "s");
        return true;
    }
    int count = w.count.value_or(1);
    if (count < 1) return true; // "zero windows" reads as nothing to add
    if (count > MAX_OPENINGS_PER_CLAUSE) {
        changes.refuse("I add at most " + std::to_string(MAX_OPENINGS_PER_CLAUSE) + " " + nounOf(w.list) +
                       "s to a wall at a time");
        count = MAX_OPENINGS_PER_CLAUSE;
    }
    if (w.gable) {
        addToGable(w, count, changes);
        return true;
    }
    std::vector<Json> items = newItems(w, count);
    if (!w.adding && alreadyThere(w.list, items, changes.current())) {
        // "a 12x16 shed with a door" on a design that has that door: nothing to replace it with.
        std::vector<std::string> walls;
        for (const Json& item : items)
            if (std::string wall(wallWord(textOr(item, "wall", "")));
                std::find(walls.begin(), walls.end(), wall) == walls.end())
                walls.push_back(wall);
        std::string where = walls.size() == 1 ? "the " + walls[0] + " wall" : "those walls";
        changes.refuse(where + " already " + (walls.size() == 1 ? "has" : "have") + " " +
                       (count == 1 ? "that " + nounOf(w.list) : "those " + nounOf(w.list) + "s"));
        return true;
    }
    changes.editOpenings(w.list, w.adding ? EditMode::add : EditMode::replace, items);
    return true;
}

} // namespace tc
