/*
 * Replaces the current selection and resets position references according to how the new record
 * compares with the old one.
 */
#include "selection-state.h"

namespace tc {

void setSelection(SelectionState& state, SelectionRecord record) {
    const std::optional<SelectionRecord>& current = state.record;
    // Decided before the move below overwrites the record that `current` refers to; the label
    // takes no part.
    const bool same = current && current->type == record.type && current->index == record.index &&
                      current->wall == record.wall;
    PositionReferences& references = state.references;
    if (record.type != SelectionType::window || !same) {
        references.window = WindowReference::left;
        references.doorSide = DoorSide::after;
        references.doorIndex.reset();
    }
    if (record.type != SelectionType::door || !same) references.door = DoorReference::left;
    state.record = std::move(record);
}

} // namespace tc
