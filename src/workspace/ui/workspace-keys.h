// The workspace's keys: Ctrl or Command with Z for undo (Shift for redo), F to frame the shed, and
// Delete (or Backspace, the Mac's delete key) to remove the selected door or window.
// None of them is taken while an input control has the keyboard focus, which keeps the key for
// its own editing.
#pragma once

class QKeyEvent;
class QWidget;

namespace tc {

enum class WorkspaceKey { none, undo, redo, frameShed, deleteSelection };

// What a key press asks of the workspace, given the widget that has the focus (may be null).
WorkspaceKey workspaceKeyOf(const QKeyEvent& event, const QWidget* focus);

} // namespace tc
