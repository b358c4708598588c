// Lumber labels: which layers name their framing members under the pointer, by what name, and the
// nominal lumber size the tooltip gives them.
#pragma once

#include "shed-templates.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tc {

// The framing layers that answer to the lumber labels, with their display names.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 17> FRAMING_PART_NAMES{{
    {"rim_joists", "Rim Joists"},
    {"floor_joists", "Floor Joists"},
    {"beam", "Beam"},
    {"blocking", "Blocking"},
    {"plates", "Plates"},
    {"studs", "Studs"},
    {"king_studs", "King Studs"},
    {"jack_studs", "Jack Studs"},
    {"headers", "Headers"},
    {"cripples", "Cripples"},
    {"sills", "Sill Plates"},
    {"corner_studs", "Corner Studs"},
    {"gable_studs", "Gable Studs"},
    {"rafters", "Rafters"},
    {"ridge", "Ridge Board"},
    {"rafter_ties", "Rafter Ties"},
    {"collar_ties", "Collar Ties"},
}};

// True for a layer of FRAMING_PART_NAMES (LABELLED_FRAMING_PARTS).
bool isLabelledFramingPart(std::string_view layer);

// The display name of a layer, or the bare layer name when it has none.
std::string_view framingPartName(std::string_view layer);

// The nominal size the label gives a layer's lumber ("2×4", "2×6+", "2×8", ...), from the design's
// WIDTH and DEPTH (10 and 12 when unset); empty for a layer that has none. A label rule of its
// own: the engine sizes its members separately.
std::string nominalLumberSize(std::string_view layer, const ShedConfig& design);

// The tooltip: the name, then the size on its own line when there is one.
std::string lumberTooltipText(std::string_view layer, const ShedConfig& design);

} // namespace tc
