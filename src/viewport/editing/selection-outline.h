// The outline box drawn around a selected wall, door or window.
#pragma once

#include "bounds.h"
#include "color-schemes.h"
#include "selection-record.h"

namespace tc {

// Drawn as the box's 12 edges, 2 pixels wide.
inline constexpr Rgb SELECTION_OUTLINE_COLOR = 0x00AAFF;

// The box in feet: a wall's band from the floor up by the wall height, reaching 0.1 ft outside its
// outer face; a door or window's rectangle from its metadata entry, 0.1 ft beyond both wall faces.
// Nothing for the roof, the floor and gables, and for an opening the metadata does not hold.
std::optional<Bounds> selectionOutline(const SelectionRecord& record, const ShedConfig& design,
                                       const SelectionMeta& meta);

} // namespace tc
