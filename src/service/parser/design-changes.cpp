/*
 * Collects the changes the clauses of a request ask for, then turns them into the config to send
 * back and one sentence saying what was done. Setters write values to config_ at once and keep
 * phrases beside them; edits of doors and windows are gathered per list, and refusals are kept as
 * reasons. Values are looked up in config_ first, then in the current design, so a later clause
 * builds on an earlier one. finish() comes last: it writes the opening edits, joins the phrases
 * and moves config_ out.
 */
#include "design-changes.h"

#include "json-text.h"
#include "request-words.h"
#include "site-options.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// The first name is the one the design stores, the second the one the sentence uses.
constexpr std::string_view WALL_NAMES[][2] = {
    {"south", "front"}, {"north", "back"}, {"west", "left"}, {"east", "right"}};

std::string noun(OpeningList list, std::size_t count) {
    std::string word = list == OpeningList::doors ? "door" : "window";
    return count == 1 ? word : word + "s";
}

std::string countWord(std::size_t count) {
    // The count is the index, so 0 reads "no" and 1 reads "a"; from 9 on digits are used.
    constexpr std::string_view WORDS[] = {"no", "a", "two", "three", "four", "five", "six", "seven", "eight"};
    return count < std::size(WORDS) ? std::string(WORDS[count]) : std::to_string(count);
}

// "a", "a and b", "a, b and c".
std::string joinList(const std::vector<std::string>& parts, std::string_view last = " and ") {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // `last` stands only before the final part; a caller that wants commas throughout passes
        // ", ".
        if (i > 0) out += i + 1 == parts.size() ? std::string(last) : std::string(", ");
        out += parts[i];
    }
    return out;
}

// The walls of a set of openings, in order of first appearance.
std::vector<std::string> wallsOf(const std::vector<Json>& items) {
    std::vector<std::string> walls;
    for (const Json& item : items) {
        std::string wall = textOr(item, "wall", "");
        if (!wall.empty() && std::find(walls.begin(), walls.end(), wall) == walls.end())
            walls.push_back(wall);
    }
    return walls;
}

// "the front wall", "the left and right walls".
std::string wallsText(const std::vector<std::string>& walls) {
    std::vector<std::string> words;
    for (const std::string& w : walls) words.emplace_back(wallWord(w));
    return "the " + joinList(words) + (walls.size() == 1 ? " wall" : " walls");
}

std::string inches(double value) {
    return plainNumberText(value) + "\"";
}

// How one added opening is described when it differs from a plain one: "double door", 42" door,
// "gable window".
std::string openingKind(OpeningList list, const Json& item) {
    const bool gable = item.contains("gable") && item["gable"] == true;
    if (gable) {
        // The gable mark is taken off a copy and the rest described by a second call, which ends
        // there because the key is gone. A 24 by 22 gable window gives `24" × 22" gable `. Each
        // kind is empty or ends in a space, so the noun can follow directly.
        Json plain = item;
        plain.erase("gable");
        return openingKind(list, plain) + "gable ";
    }
    if (list == OpeningList::doors) {
        const std::string type = textOr(item, "type", "");
        const double width = numberOr(item, "width", 0);
        // The width is named only when it is not the usual one for the type: a double door of 60
        // is "double ", one of 72 is `72" double `.
        const double plainWidth = type == "double" ? 60 : type == "sliding" ? 42 : 36;
        std::string kind = width != plainWidth ? inches(width) + " " : "";
        if (type == "double") return kind + "double ";
        if (type != "sliding") return kind;
        const std::string side = textOr(item, "slide", "");
        return kind + (side.empty() ? "" : side + "-") + "sliding ";
    }
    const double width = numberOr(item, "width", 18), height = numberOr(item, "height", 22);
    return width != 18 || height != 22 ? inches(width) + " × " + inches(height) + " " : "";
}

// The walls the current design's openings stand on.
std::string entryWall(OpeningList list, const Json& entry) {
    // The wall comes from the readers of the design and not from the raw key, so an entry counts
    // on the wall they give it.
    return list == OpeningList::doors ? readDoor(entry).wall : readWindow(entry).wall;
}

double roundedValue(double value) {
    // Six decimals are kept, which drops the residue of floating-point sums: 0.1 + 0.2 becomes
    // 0.3.
    return std::round(value * 1e6) / 1e6;
}

} // namespace

std::string_view wallWord(std::string_view wall) {
    for (const auto& names : WALL_NAMES)
        if (names[0] == wall) return names[1];
    // An unknown name comes back as it is. The view then points into the caller's text, which must
    // outlive it; wallsText copies it at once.
    return wall;
}

Json jsonNumber(double value) {
    // Whole values are stored as integers, so 12.0 is written as 12. The bound keeps the cast
    // within 64 bits, and infinity fails it and stays a double.
    if (value == std::floor(value) && std::abs(value) < 1e15) return static_cast<std::int64_t>(value);
    return value;
}

DesignChanges::DesignChanges(const ShedConfig& current, QuantityUnit bareLength)
    : current_(current), bareLength_(bareLength) {}

double DesignChanges::valueOf(Property property) const {
    const std::string_view key = propertyInfo(property).key;
    // The request's own changes come first, then the current design, then the defaults, so a
    // relative change in a later clause starts from what an earlier clause set.
    if (std::optional<double> v = numberAt(config_, key)) return *v;
    if (std::optional<double> v = numberAt(current_, key)) return *v;
    if (std::optional<double> v = numberAt(DEFAULTS, key)) return *v;
    // The gambrel's keys are not in the defaults: a design without them frames the reader's.
    const GambrelSpec standard;
    switch (property) {
    case Property::lowerPitch:
        return standard.lowerPitch;
    case Property::upperPitch:
        return standard.upperPitch;
    case Property::gambrelBreak:
        return standard.breakFraction;
    default:
        return 0;
    }
}

std::string DesignChanges::roofType() const {
    // Looked up in the same order as valueOf, with "gable" when neither holds a roof type.
    return textOr(config_, "ROOF_TYPE", textOr(current_, "ROOF_TYPE", "gable"));
}

namespace {

struct Clamped {
    double value;
    std::string note; // empty, or " (the most allowed)"
};

Clamped clampTo(double value, double min, double max) {
    // Rounding comes before the comparison, so a sum that lands a hair over the limit is not
    // reported as cut: 12.0000001 against a limit of 12 passes without a note.
    value = roundedValue(value);
    if (value > max) return {max, " (the most allowed)"};
    if (value < min) return {min, " (the least allowed)"};
    return {value, ""};
}

} // namespace

void DesignChanges::setProperty(Property property, double value) {
    const PropertyInfo& info = propertyInfo(property);
    Clamped c = clampTo(value, info.min, info.max);
    config_[std::string(info.key)] = jsonNumber(c.value);
    // The phrase gives the value after clamping, which may differ from the one asked for. The key
    // is the slot, so setting the property again replaces this phrase.
    record(std::string(info.key),
           "the " + std::string(info.label) + " to " + propertyValueText(info, c.value) + c.note);
}

void DesignChanges::setSize(double width, double depth) {
    const PropertyInfo& w = propertyInfo(Property::width);
    const PropertyInfo& d = propertyInfo(Property::depth);
    Clamped cw = clampTo(width, w.min, w.max);
    Clamped cd = clampTo(depth, d.min, d.max);
    config_["WIDTH"] = jsonNumber(cw.value);
    config_["DEPTH"] = jsonNumber(cd.value);
    std::string note;
    // Width and depth are clamped separately, so one out of range leaves the other as asked. The
    // note names both ranges whichever was exceeded.
    if (!cw.note.empty() || !cd.note.empty())
        note = " (kept within " + plainNumberText(w.min) + "–" + plainNumberText(w.max) + "' wide and " +
               plainNumberText(d.min) + "–" + plainNumberText(d.max) + "' deep)";
    record("size",
           "the size to " + plainNumberText(cw.value) + "' × " + plainNumberText(cd.value) + "'" + note);
}

void DesignChanges::setValue(std::string_view key, Json value, std::string phrase) {
    config_[std::string(key)] = std::move(value);
    // The phrase ends up in the list after "set", so it must read on from that word, such as "the
    // width to 12'".
    record(std::string(key), std::move(phrase));
}

// For a change whose phrase is a whole action of its own, with its own verb, and so does not go
// under "set".
void DesignChanges::setAndSay(std::string_view key, Json value, std::string phrase) {
    config_[std::string(key)] = std::move(value);
    // A later clause about the same key speaks instead of the earlier one.
    std::erase_if(done_, [&](const std::string& d) { return d.rfind(std::string(key) + '\n', 0) == 0; });
    // The key is kept in front of the phrase, parted by a line break, so the erase above can find
    // it; the break also stops a key from matching a longer one that begins with it. finish() cuts
    // this prefix off.
    done_.push_back(std::string(key) + '\n' + std::move(phrase));
}

void DesignChanges::refuse(std::string reason) {
    // Several clauses can fail for the same reason, and the sentence gives it once. A refusal
    // changes nothing in config_.
    if (std::find(refusals_.begin(), refusals_.end(), reason) == refusals_.end())
        refusals_.push_back(std::move(reason));
}

void DesignChanges::record(std::string slot, std::string phrase) {
    // A repeated slot keeps its first place in the sentence and takes the newest phrase, unlike
    // setAndSay, which moves the phrase to the end.
    for (Setting& s : settings_)
        if (s.slot == slot) {
            s.phrase = std::move(phrase);
            return;
        }
    settings_.push_back({std::move(slot), std::move(phrase)});
}

void DesignChanges::editOpenings(OpeningList list, EditMode mode, const std::vector<Json>& items) {
    OpeningEdit& edit = list == OpeningList::doors ? doors_ : windows_;
    // The first edit of a list fixes its mode for the whole request and its place in the sentence.
    // A later edit in another mode is refused and its items are not taken, while the earlier edit
    // stands.
    if (edit.mode == EditMode::none) {
        edit.mode = mode;
        editOrder_.push_back(list);
        config_[std::string(listKey(list))] = Json::array(); // holds the list's place in key order
    } else if (edit.mode != mode) {
        refuse("I can make only one kind of change to the " + noun(list, 2) + " in one request");
        return;
    }
    for (const Json& item : items) {
        if (mode == EditMode::modify) {
            auto same = std::find_if(edit.items.begin(), edit.items.end(),
                                     [&](const Json& e) { return e["index"] == item["index"]; });
            // Changes to the same opening become one item, the later value winning for a key both
            // have: a width for index 0 and then a wall for index 0 give one item with both. The
            // indexes within a modify edit therefore stay distinct.
            if (same != edit.items.end()) {
                for (const auto& [k, v] : item.items()) (*same)[k] = v;
                continue;
            }
        }
        // The cap counts new items only, so a change to an opening already in the edit still
        // merges when the list is full.
        if (edit.items.size() < MAX_EDIT_ITEMS) edit.items.push_back(item);
    }
}

Json DesignChanges::openingInstruction(const OpeningEdit& edit) const {
    Json items = Json::array();
    for (const Json& item : edit.items) items.push_back(item);
    switch (edit.mode) {
    case EditMode::add:
        return {{"mode", "add"}, {"items", items}};
    case EditMode::remove:
        return {{"mode", "remove"}, {"items", items}};
    case EditMode::modify:
        return {{"mode", "modify"}, {"items", items}};
    case EditMode::clear:
        // Clearing is said with an empty plain list, not with a mode.
        return Json::array();
    case EditMode::replace:
    case EditMode::none:
        break;
    }
    // Replace sends its items as a plain list, without the object that names a mode.
    return items;
}

std::string DesignChanges::openingPhrase(OpeningList list, const OpeningEdit& edit) const {
    // The entries are those of the current design before this request, which the counts and
    // indexes below refer to.
    const Json& entries = listAt(current_, listKey(list));
    switch (edit.mode) {
    case EditMode::clear:
        return "removed all " + noun(list, 2);
    case EditMode::remove: {
        const std::vector<std::string> walls = wallsOf(edit.items);
        // Counted in the design and not in the edit's items, because one item can name a wall that
        // holds several openings; the count decides between "door" and "doors".
        std::size_t there = 0;
        for (const Json& e : entries)
            there += std::find(walls.begin(), walls.end(), entryWall(list, e)) != walls.end() ? 1 : 0;
        return "removed the " + noun(list, there) + " on " + wallsText(walls);
    }
    case EditMode::modify: {
        auto attributes = [](const Json& item) {
            std::vector<std::string> attrs;
            if (item.contains("type")) attrs.push_back("a " + item["type"].get<std::string>() + " door");
            if (item.contains("slide")) attrs.push_back("sliding " + item["slide"].get<std::string>());
            if (item.contains("width")) attrs.push_back(inches(item["width"].get<double>()) + " wide");
            if (item.contains("height")) attrs.push_back(inches(item["height"].get<double>()) + " tall");
            return joinList(attrs, ", ");
        };
        const std::string first = attributes(edit.items.front());
        // Items are compared by their wording, so they are alike when the sentence would describe
        // them the same way.
        const bool alike = std::all_of(edit.items.begin(), edit.items.end(),
                                       [&](const Json& item) { return attributes(item) == first; });
        // Indexes in the edit are distinct, so as many items as entries means that every opening
        // was changed and one phrase can cover them.
        if (edit.items.size() > 1 && alike && !first.empty() && edit.items.size() == entries.size())
            return "changed all the " + noun(list, 2) + " to " + first;
        std::vector<std::string> parts, moves;
        for (const Json& item : edit.items) {
            // Counts from 0 in the current design's list and must lie inside it, as the entry is
            // read directly by this index.
            const auto index = item["index"].get<std::size_t>();
            std::string wall = entryWall(list, entries[index]);
            std::size_t onWall = 0;
            for (const Json& e : entries) onWall += entryWall(list, e) == wall ? 1 : 0;
            // The shortest wording that still tells the openings apart: "the door" when it is the
            // only one, "the door on the front wall" when it is alone there, else its number
            // counted from 1, so index 2 is "window 3".
            std::string ref = entries.size() == 1 ? "the " + noun(list, 1)
                              : onWall == 1       ? "the " + noun(list, 1) + " on " + wallsText({wall})
                                                  : noun(list, 1) + " " + std::to_string(index + 1);
            const std::string changed = attributes(item);
            if (!changed.empty()) parts.push_back(ref + " to " + changed);
            // A new position marks a move. With a wall in the item it reads "the door to the back
            // wall", without one "the door along its wall".
            if (item.contains("x_center_pct"))
                moves.push_back(ref + (item.contains("wall") ? " to " + wallsText({textOr(item, "wall", "")})
                                                             : std::string(" along its wall")));
        }
        std::vector<std::string> acts;
        if (!parts.empty()) acts.push_back("changed " + joinList(parts));
        if (!moves.empty()) acts.push_back("moved " + joinList(moves));
        return joinList(acts);
    }
    case EditMode::add:
    case EditMode::replace:
    case EditMode::none:
        break;
    }
    // Added openings grouped by wall and kind, in order of first appearance.
    struct Group {
        std::string wall;
        std::string kind;
        std::size_t count;
    };
    std::vector<Group> groups;
    for (const Json& item : edit.items) {
        std::string wall = textOr(item, "wall", ""), kind = openingKind(list, item);
        // Both wall and kind must agree, so a plain and a double door on the front wall are two
        // groups and are named separately.
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.wall == wall && x.kind == kind; });
        if (g == groups.end())
            groups.push_back({wall, kind, 1});
        else
            ++g->count;
    }
    std::string text;
    // Groups that share kind and count must differ in wall, so the list of walls below has no
    // repeats. groups[0] is read only inside the test, which does not run when there are no
    // groups.
    const bool alike = std::all_of(groups.begin(), groups.end(), [&](const Group& g) {
        return g.count == groups[0].count && g.kind == groups[0].kind;
    });
    if (groups.size() > 1 && alike) {
        std::vector<std::string> walls;
        for (const Group& g : groups) walls.push_back(g.wall);
        // One plain door on the front and one on the back give "a door on each of the front and
        // back walls".
        text = countWord(groups[0].count) + " " + groups[0].kind + noun(list, groups[0].count) +
               " on each of " + wallsText(walls);
    } else {
        std::vector<std::string> parts;
        for (const Group& g : groups)
            parts.push_back(countWord(g.count) + " " + g.kind + noun(list, g.count) + " on " +
                            wallsText({g.wall}));
        text = joinList(parts);
    }
    if (edit.mode == EditMode::add) return "added " + text;
    // A plain list replaces what stood on its walls; say so when something did.
    std::vector<std::string> walls = wallsOf(edit.items);
    // With nothing on those walls before, the sentence says "added"; otherwise it reads like "put
    // two windows on the front wall in place of the window there".
    std::size_t replaced = 0;
    for (const Json& e : entries)
        replaced += std::find(walls.begin(), walls.end(), entryWall(list, e)) != walls.end() ? 1 : 0;
    if (replaced == 0) return "added " + text;
    return "put " + text + " in place of the " + noun(list, replaced) + " there";
}

ParsedDesignRequest DesignChanges::finish(std::string_view request) && {
    ParsedDesignRequest reply;
    std::vector<std::string> parts;
    // The sentence runs in a fixed order: settings under one "set", then the whole actions, then
    // the opening edits in the order they were first asked for.
    if (!settings_.empty()) {
        std::vector<std::string> phrases;
        for (const Setting& s : settings_) phrases.push_back(s.phrase);
        parts.push_back("set " + joinList(phrases));
    }
    for (const std::string& d : done_) parts.push_back(d.substr(d.find('\n') + 1));
    for (OpeningList list : editOrder_) {
        const OpeningEdit& edit = list == OpeningList::doors ? doors_ : windows_;
        // Takes the place of the empty list that editOpenings put under this key; until now
        // config_ does not hold the edit itself.
        config_[std::string(listKey(list))] = openingInstruction(edit);
        parts.push_back(openingPhrase(list, edit));
    }
    std::string sentence;
    if (!parts.empty()) {
        // Parts may hold an "and" of their own, so with several of them a comma before the last
        // one keeps them apart.
        sentence = joinList(parts, parts.size() > 1 ? ", and " : " and ");
        if (!refusals_.empty()) sentence += ", but " + joinList(refusals_);
    } else if (!refusals_.empty()) {
        sentence = joinList(refusals_);
    }
    // Neither a change nor a refusal was recorded, so the reply quotes the request, or asks for
    // one when there is nothing to quote.
    if (sentence.empty()) {
        std::string quoted = printableText(request, 60);
        reply.explanation = quoted.empty() ? "Please describe a change to the design, e.g. \"make it 12x16\"."
                                           : "I couldn't find a design change in \"" + quoted +
                                                 "\". Try e.g. \"make it 12x16\".";
    } else {
        // Only a plain lower-case letter is raised; a sentence that already opens with a capital
        // or another character stays as it is.
        if (sentence[0] >= 'a' && sentence[0] <= 'z')
            sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
        reply.explanation = sentence + ".";
    }
    // Moved out only now that the last opening edits are written. The object is spent afterwards,
    // which is why finish() can be called only on an rvalue.
    reply.config = std::move(config_);
    return reply;
}

} // namespace tc
