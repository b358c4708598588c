/*
 * Builds the records that describe what is selected in the 3D view, from the design and, after an
 * edit, from the metadata of the rebuild. Walls and gables get their add buttons by asking
 * findBestPosition whether an opening of a given width would fit. Doors and windows go through
 * openingRecord, which reselectionRecord calls once it has found the opening in both the design
 * and the metadata; openingOf leads back from a record to its opening.
 */
#include "selection-record.h"

#include "json-text.h"
#include "opening-placement.h"
#include "shed-walls.h"

namespace tc {

std::string_view selectionTypeName(SelectionType type) {
    switch (type) {
    case SelectionType::wall:
        return "wall";
    case SelectionType::gable_wall:
        return "gable_wall";
    case SelectionType::roof:
        return "roof";
    case SelectionType::floor:
        return "floor";
    case SelectionType::door:
        return "door";
    case SelectionType::window:
        return "window";
    }
    return {};
}

RebuildFacts rebuildFactsOf(const FramingResult& result) {
    return {result.selectionMeta, result.zEave, result.zRidge};
}

SelectionRecord roofRecord() {
    return {.type = SelectionType::roof, .label = "Roof"};
}

SelectionRecord floorRecord(const ShedConfig& config) {
    // The area is worked out from the same fallbacks as the two sides, so a design with neither
    // key shows 10, 16 and 160.
    const double width = numberOr(config, "WIDTH", 10), depth = numberOr(config, "DEPTH", 16);
    return {.type = SelectionType::floor,
            .label = "Floor",
            .props = {{"Width", jsNumberText(width) + " ft"},
                      {"Depth", jsNumberText(depth) + " ft"},
                      {"Area", jsNumberText(width * depth) + " sq ft"}}};
}

SelectionRecord wallRecord(const ShedConfig& config, std::string_view wall) {
    // The record keeps the wall's name as passed in, since later lookups compare it with the
    // metadata; only the title uses the display word.
    SelectionRecord record{.type = SelectionType::wall,
                           .wall = std::string(wall),
                           .label = std::string(wallDisplayWord(wall)) + " Wall"};
    const struct {
        const char* label;
        double width;
        OpeningKind kind;
    } offers[] = {{"+ Single Door", 36, OpeningKind::door},
                  {"+ Double Door", 64, OpeningKind::double_door},
                  {"+ Window", 24, OpeningKind::window}};
    // Only whether a position exists matters here; the position itself is dropped. The width must
    // fit between clearances, so an empty wall needs 36 in. plus OPENING_CLEARANCE_IN at both ends
    // to offer a single door. Table order is button order.
    for (const auto& offer : offers)
        if (findBestPosition(config, wall, offer.width, false))
            record.actions.push_back({offer.label, offer.kind, false});
    return record;
}

SelectionRecord gableRecord(const ShedConfig& config, std::string_view wall, bool whereRoom) {
    SelectionRecord record{.type = SelectionType::gable_wall,
                           .wall = std::string(wall),
                           .label = std::string(wallDisplayWord(wall)) + " Gable"};
    // Without `whereRoom` the search is skipped and both buttons are offered, however full the
    // gable is.
    if (!whereRoom || findBestPosition(config, wall, 30, true))
        record.actions.push_back({"+ Add Door", OpeningKind::door, true});
    if (!whereRoom || findBestPosition(config, wall, 14, true))
        record.actions.push_back({"+ Add Window", OpeningKind::window, true});
    return record;
}

SelectionRecord openingRecord(const ShedConfig& config, OpeningRef ref, std::string_view wall,
                              WallWording wording) {
    const bool door = ref.type == OpeningType::door;
    std::optional<PlacedOpening> opening = placedOpening(config, ref);
    // An opening missing from the design still gets a record, titled as one in a wall.
    const bool gable = opening && opening->gable;
    const std::string_view word = wording == WallWording::display ? wallDisplayWord(wall) : wall;
    std::string label =
        std::string(door ? "Door (" : "Window (") + std::string(word) + (gable ? " gable)" : " wall)");
    // Filled by position, so the values must follow the order in which SelectionRecord declares
    // its fields; the two empty braces are props and actions.
    return {door ? SelectionType::door : SelectionType::window,
            std::string(wall),
            ref.index,
            std::move(label),
            {},
            {},
            true};
}

std::optional<SelectionRecord> reselectionRecord(const ShedConfig& config, const SelectionMeta& meta,
                                                 OpeningRef ref, std::string_view wall) {
    std::optional<PlacedOpening> opening = placedOpening(config, ref);
    if (!opening) return std::nullopt;
    // May view the string inside `opening`, which therefore has to outlive the loop; openingRecord
    // copies it into the record.
    const std::string_view onWall = wall.empty() ? std::string_view(opening->wall) : wall;
    // Type has to match as well as index, because DOORS and WINDOWS each count from 0.
    for (const OpeningMeta& o : meta.openings)
        if (o.type == openingTypeName(ref.type) && o.wall == onWall && o.index == ref.index)
            return openingRecord(config, ref, onWall, WallWording::compass);
    return std::nullopt;
}

std::optional<OpeningRef> openingOf(const SelectionRecord& record) {
    if (!record.index) return std::nullopt;
    if (record.type == SelectionType::door) return OpeningRef{OpeningType::door, *record.index};
    if (record.type == SelectionType::window) return OpeningRef{OpeningType::window, *record.index};
    return std::nullopt;
}

} // namespace tc
