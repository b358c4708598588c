// The one selection of the 3D view: at most one record, the position references of the selected
// opening, and what the last rebuild handed over.
#pragma once

#include "position-references.h"
#include "selection-record.h"

namespace tc {

struct SelectionState {
    std::optional<RebuildFacts> facts; // none before the first rebuild: clicks select nothing
    std::optional<SelectionRecord> record;
    PositionReferences references;
};

// Makes `record` current. The window references return to "from the left" unless the same window
// (type, wall and index) is selected again, and the door reference likewise, so the re-selection
// after an edit keeps them while selecting another opening starts afresh.
void setSelection(SelectionState& state, SelectionRecord record);

} // namespace tc
