// The undo and redo keys: Ctrl or Command with Z (Shift for redo), except while an input control
// has the keyboard focus, which keeps the key for its own editing.
#pragma once

class QKeyEvent;
class QWidget;

namespace tc {

enum class UndoKey { none, undo, redo };

// What a key press asks of the design history, given the widget that has the focus (may be null).
UndoKey undoKeyOf(const QKeyEvent& event, const QWidget* focus);

} // namespace tc
