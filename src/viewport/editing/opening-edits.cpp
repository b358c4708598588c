/*
 * Finds one door or window entry inside the design's DOORS and WINDOWS lists and changes, adds or
 * removes it in place. Edits that can widen an opening run through changeWithinWall, which
 * validates the position again and rolls the entry back when that is refused. New openings are
 * first built as separate JSON values, with null meaning no room, and addOpening appends only a
 * finished one. The toggles flip whatever state is stored, so setWindowType and setDoorType
 * compare the current state before calling them.
 */
#include "opening-edits.h"

#include "opening-limits.h"
#include "opening-placement.h"
#include "shed-walls.h"
#include "standard-window-sizes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tc {

namespace {

const char* listKey(OpeningType type) {
    return type == OpeningType::door ? "DOORS" : "WINDOWS";
}

// The stored entry at `ref`, or nullptr when the list or the entry does not exist.
Json* entryAt(ShedConfig& config, OpeningRef ref) {
    // The list is looked up with find, not operator[], so asking for a missing list does not
    // create it. The returned pointer refers into the list itself and must not be kept across an
    // append or erase there.
    if (!config.is_object()) return nullptr;
    auto list = config.find(listKey(ref.type));
    if (list == config.end() || !list->is_array()) return nullptr;
    if (ref.index < 0 || static_cast<std::size_t>(ref.index) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(ref.index)];
}

// An entry that is not an object is framed with every fallback; editing it starts from an empty
// object, which frames the same.
Json& editable(Json& entry) {
    if (!entry.is_object()) entry = Json::object();
    return entry;
}

// Applies `change` to the entry, then checks its position again with the new width: moved inward
// from a wall end, or, when it would meet a neighbour, the entry is put back as it was.
template <class Change> bool changeWithinWall(ShedConfig& config, OpeningRef ref, Change&& change) {
    Json* entry = entryAt(config, ref);
    if (!entry) return false;
    // The copy is taken before editable can replace a non-object entry, so a refusal restores even
    // that.
    Json before = *entry;
    change(editable(*entry));
    // placedOpening runs after the change, so the position is tested with the new width. On a 200
    // in. wall, a door at 10 % that grows from 36 to 64 in. has its centre at 20 in. but a half
    // width of 32 in., so the centre moves to 32 in. plus the clearance.
    std::optional<double> pct = validatePosition(config, ref, placedOpening(config, ref)->pct);
    if (!pct) {
        *entry = std::move(before);
        return false;
    }
    (*entry)["x_center_pct"] = *pct;
    return true;
}

struct FieldPath {
    OpeningRef ref;
    std::string field;
};

// Splits at the first two dots: "DOORS.2.width" gives the list DOORS, index 2 and the field width.
// Everything after the second dot is the field, so a further dot makes it unknown. Whether the
// entry exists is left to the caller.
std::optional<FieldPath> parseFieldPath(std::string_view path) {
    const std::size_t dot1 = path.find('.');
    const std::size_t dot2 = dot1 == std::string_view::npos ? dot1 : path.find('.', dot1 + 1);
    if (dot2 == std::string_view::npos) return std::nullopt;
    const std::string_view list = path.substr(0, dot1), digits = path.substr(dot1 + 1, dot2 - dot1 - 1);
    const std::string_view field = path.substr(dot2 + 1);
    OpeningType type;
    if (list == "DOORS")
        type = OpeningType::door;
    else if (list == "WINDOWS")
        type = OpeningType::window;
    else
        return std::nullopt;
    int index = -1;
    // from_chars stops at the first character that is no digit without reporting an error, so "2x"
    // is caught by comparing `end` with the end of the text. A number too large for int sets
    // `error`. A minus sign, which from_chars accepts, is refused separately.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '-')
        return std::nullopt;
    static constexpr std::array<std::string_view, 6> FIELDS = {"x_center_pct", "width",     "height",
                                                               "sill_height",  "grid_cols", "grid_rows"};
    // Doors have no panes: their editable fields are the first four.
    const std::size_t known = type == OpeningType::door ? 4 : FIELDS.size();
    // Searches just the leading part of FIELDS that applies to the type, which is why the two grid
    // fields must stay last.
    if (std::find(FIELDS.begin(), FIELDS.begin() + known, field) == FIELDS.begin() + known)
        return std::nullopt;
    return FieldPath{{type, index}, std::string(field)};
}

Json wallOpening(const ShedConfig& config, OpeningKind kind, std::string_view wall) {
    const double width = kind == OpeningKind::double_door ? 64 : kind == OpeningKind::door ? 36 : 18;
    const std::optional<double> pct = findBestPosition(config, wall, width, false);
    if (!pct) return nullptr;
    // The nominal heights, held to what a low wall leaves: a door stops 12 in. under the wall top,
    // a window 6 in.
    const double H = wallHeightIn(config);
    if (kind == OpeningKind::window) {
        // A 72 in. wall leaves a window 72 - 54 = 18 in.; under 66 in. less than 12 in. remains
        // and no window is added.
        const double height = std::min(23.0, H - 48 - 6);
        if (height < 12) return nullptr;
        return {
            {"wall", wall}, {"width", 18}, {"height", height}, {"sill_height", 48}, {"x_center_pct", *pct}};
    }
    // A wall of 84 in. or more takes the full 72 in. door, one of 76 in. a 64 in. door, and one
    // under 72 in. none.
    const double height = std::min(72.0, H - 12);
    if (height < 60) return nullptr;
    return {{"wall", wall},
            {"type", kind == OpeningKind::double_door ? "double" : "single"},
            {"width", width},
            {"height", height},
            {"x_center_pct", *pct}};
}

// A double door asked for here becomes the same single 30 in. leaf as a door. Each trial sill gets
// its own position search, and the first with enough headroom wins.
Json gableOpening(const ShedConfig& config, OpeningKind kind, std::string_view wall) {
    const bool door = kind != OpeningKind::window;
    const double width = door ? 30 : 14, nominal = door ? 48 : 21, least = door ? 36 : 10;
    const double H = wallHeightIn(config);
    // Trial sills from 6 in. above the wall top, one nominal opening and a clearance apart, so a
    // second opening can stand above the first where the gable is tall enough.
    for (double sill = H + 6; sill < H + 80; sill += nominal + OPENING_CLEARANCE_IN) {
        std::optional<double> pct = findBestPosition(config, wall, width, true, HeightBand{sill, nominal});
        if (!pct) continue;
        // The headroom is in feet, so it is turned into inches before the sill's height above the
        // wall top and the roof clearance come off. With 5 ft of headroom, a sill 6 in. up and 6
        // in. of clearance, 48 in. remain, enough for a door's least height of 36.
        const double available =
            std::floor(gableHeadroom(config, *pct, width) * 12 - (sill - H) - GABLE_ROOF_CLEARANCE_IN);
        if (available < least) continue;
        // A window keeps a further 6 in. under the roof line.
        if (door)
            return {{"wall", wall},         {"type", "single"},
                    {"width", width},       {"height", std::min(60.0, available)},
                    {"x_center_pct", *pct}, {"sill_height", sill},
                    {"gable", true}};
        return {{"wall", wall},        {"width", width},       {"height", std::min(21.0, available - 6)},
                {"sill_height", sill}, {"x_center_pct", *pct}, {"gable", true}};
    }
    return nullptr;
}

} // namespace

std::optional<OpeningKind> openingKindNamed(std::string_view name) {
    if (name == "door") return OpeningKind::door;
    if (name == "double_door") return OpeningKind::double_door;
    if (name == "window") return OpeningKind::window;
    return std::nullopt;
}

// The result must keep the form parseFieldPath splits, since setOpeningField takes it back apart.
std::string openingFieldPath(OpeningRef ref, std::string_view field) {
    return std::string(listKey(ref.type)) + "." + std::to_string(ref.index) + "." + std::string(field);
}

bool setOpeningField(ShedConfig& config, std::string_view path, double value) {
    std::optional<FieldPath> target = parseFieldPath(path);
    if (!target || !std::isfinite(value) || !entryAt(config, target->ref)) return false;
    const OpeningRef ref = target->ref;
    // Positions are handled before the test for positive values, so 0 or a negative percentage is
    // not refused for its sign but moved inward from the wall end.
    if (target->field == "x_center_pct") {
        std::optional<double> pct = validatePosition(config, ref, value);
        if (!pct) return false;
        editable(*entryAt(config, ref))["x_center_pct"] = *pct;
        return true;
    }
    if (value <= 0) return false; // 0 would read as "unset", a negative size frames nothing sensible
    if (target->field == "width")
        return changeWithinWall(config, ref, [&](Json& entry) { entry["width"] = value; });
    editable(*entryAt(config, ref))[target->field] = value;
    return true;
}

std::optional<OpeningRef> addOpening(ShedConfig& config, OpeningKind kind, std::string_view wall,
                                     bool gable) {
    if (!config.is_object() || !isWallName(wall) || (gable && !runsAlongWidth(wall)) ||
        openingsOnWall(config, wall).openings.size() >= MAX_OPENINGS_PER_WALL)
        return std::nullopt;
    // The entry is built before the list is touched, so a refusal leaves no empty list behind.
    Json entry = gable ? gableOpening(config, kind, wall) : wallOpening(config, kind, wall);
    if (entry.is_null()) return std::nullopt;
    const OpeningType type = kind == OpeningKind::window ? OpeningType::window : OpeningType::door;
    Json& list = config[listKey(type)];
    if (!list.is_array()) list = Json::array(); // a list that is not one holds no openings
    list.push_back(std::move(entry));
    return OpeningRef{type, static_cast<int>(list.size()) - 1};
}

bool toggleWindowOperable(ShedConfig& config, int index) {
    Json* stored = entryAt(config, {OpeningType::window, index});
    if (!stored) return false;
    Json& entry = editable(*stored);
    // The new state is the opposite of the stored one: anything but an exact false counts as
    // double hung and becomes fixed.
    const bool operable = isExactly(entry, "operable", false);
    entry["operable"] = operable;
    // Zero counts as no row count. A count already set stays, though it then means rows per sash
    // instead of rows of the whole window, or the reverse.
    if (nonZeroOr(entry, "grid_rows", 0) == 0) entry["grid_rows"] = operable ? 2 : 1;
    return true;
}

bool toggleDoubleDoor(ShedConfig& config, int index) {
    const OpeningRef ref{OpeningType::door, index};
    Json* stored = entryAt(config, ref);
    if (!stored) return false;
    const DoorSpec door = readDoor(*stored);
    if (door.isDouble()) {
        // Narrowing about the same centre brings the door no closer to a neighbour or wall end, so
        // the position is not checked again: 64 in. becomes 36, and 30 stays 30.
        Json& entry = editable(*stored);
        entry["type"] = "single";
        entry["width"] = std::min(door.width, 36.0);
        return true;
    }
    // Type and width change in one step, so a refusal puts both back. A 36 in. door becomes 64 in.
    // wide, while one of 70 in. keeps its width.
    return changeWithinWall(config, ref, [&](Json& entry) {
        entry["type"] = "double";
        entry["width"] = std::max(door.width, 64.0);
    });
}

bool setWindowType(ShedConfig& config, int index, bool operable) {
    const Json* entry = entryAt(config, {OpeningType::window, index});
    return entry && readWindow(*entry).operable != operable && toggleWindowOperable(config, index);
}

bool setDoorType(ShedConfig& config, int index, std::string_view type) {
    const Json* entry = entryAt(config, {OpeningType::door, index});
    return entry && readDoor(*entry).isDouble() != (type == "double") && toggleDoubleDoor(config, index);
}

bool setDoorSwing(ShedConfig& config, int index, std::string_view side) {
    Json* stored = entryAt(config, {OpeningType::door, index});
    const std::string_view wanted = side == "right" ? "right" : "left";
    // Both sides are reduced to left or right before comparing, so a stored text other than
    // "right" counts as left and asking for left then changes nothing.
    if (!stored || (readDoor(*stored).swing == "right" ? "right" : "left") == wanted) return false;
    editable(*stored)["swing"] = wanted;
    return true;
}

bool setWindowPreset(ShedConfig& config, int index, double width, double height) {
    if (!(std::isfinite(width) && width > 0 && std::isfinite(height) && height > 0)) return false;
    // All fields change in one step, so when the new width is refused, the height, type and grid
    // return with it.
    return changeWithinWall(config, {OpeningType::window, index}, [&](Json& entry) {
        entry["width"] = width;
        entry["height"] = height;
        // A size that is not standard keeps the window's current type and grid.
        if (const StandardWindowSize* size = findStandardWindowSize(width, height)) {
            entry["operable"] = size->operable;
            entry["grid_cols"] = 1;
            entry["grid_rows"] = 1;
        }
    });
}

std::optional<std::string> removeOpening(ShedConfig& config, OpeningRef ref) {
    if (!entryAt(config, ref)) return std::nullopt;
    // The wall is read before the erase, after which `ref` would name the next entry or none.
    // Later entries move down by one: removing index 1 of three makes the old index 2 the new 1,
    // so references to them must be renewed.
    std::string wall = placedOpening(config, ref)->wall;
    config[listKey(ref.type)].erase(static_cast<std::size_t>(ref.index));
    return wall;
}

} // namespace tc
