/*
 * Turns a layer name and a shed design into tooltip text. The display name comes from a table
 * search and the size from a separate chain of name tests, so a new framing layer needs an entry
 * in both. lumberTooltipText joins the two results.
 */
#include "framing-labels.h"

#include "config-readers.h"

#include <algorithm>

namespace tc {

namespace {

bool isOneOf(std::string_view layer, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), layer) != names.end();
}

} // namespace

bool isLabelledFramingPart(std::string_view layer) {
    return std::any_of(FRAMING_PART_NAMES.begin(), FRAMING_PART_NAMES.end(),
                       [&](const auto& entry) { return entry.first == layer; });
}

std::string_view framingPartName(std::string_view layer) {
    for (const auto& [name, display] : FRAMING_PART_NAMES)
        if (name == layer) return display;
    // This view points at the caller's own characters, so it lasts no longer than they do.
    return layer;
}

std::string nominalLumberSize(std::string_view layer, const ShedConfig& design) {
    if (isOneOf(layer, {"studs", "king_studs", "jack_studs", "corner_studs", "gable_studs", "cripples", "plates",
                        "sills", "blocking", "rafter_ties", "collar_ties"}))
        return "2×4";
    if (layer == "headers") return "2×6+";
    const double width = numberOr(design, "WIDTH", 10), depth = numberOr(design, "DEPTH", 12);
    if (isOneOf(layer, {"floor_joists", "rim_joists", "beam"})) {
        // The shorter side decides: 10 by 12 gives 10, over 9 but within 12, so 2×8.
        const double span = std::min(width, depth);
        if (span <= 9) return "2×6";
        if (span <= 12) return "2×8";
        if (span <= 15) return "2×10";
        return "2×12";
    }
    if (isOneOf(layer, {"rafters", "ridge"})) {
        // Depth plays no part: a width of 18 gives exactly 9 and stays 2×6, while 20 gives 10 and
        // moves to 2×8.
        const double half = width / 2;
        if (half <= 9) return "2×6";
        if (half <= 12) return "2×8";
        return "2×10";
    }
    return {};
}

std::string lumberTooltipText(std::string_view layer, const ShedConfig& design) {
    std::string text(framingPartName(layer));
    const std::string size = nominalLumberSize(layer, design);
    if (!size.empty()) {
        text += '\n';
        text += size;
    }
    return text;
}

} // namespace tc
