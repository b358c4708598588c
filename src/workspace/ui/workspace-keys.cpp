/*
 * Sorts a key press into one workspace command or none, keeping no state. The focus test runs
 * first, then the plain keys, then the Z combinations, so a press yields at most one command.
 */
#include "workspace-keys.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace tc {

namespace {
bool isInputControl(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QComboBox*>(w);
}
} // namespace

WorkspaceKey workspaceKeyOf(const QKeyEvent& event, const QWidget* focus) {
    if (isInputControl(focus)) return WorkspaceKey::none;
    // Qt maps the Command key to ControlModifier on macOS; Meta covers the other platforms.
    const Qt::KeyboardModifiers command = Qt::ControlModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift does not count against a plain key: Shift+F still frames the shed, while Ctrl+F and
    // Alt+Delete fall through to none.
    const bool plain = !(modifiers & (command | Qt::AltModifier));
    if (event.key() == Qt::Key_F && plain) return WorkspaceKey::frameShed;
    if ((event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace) && plain)
        return WorkspaceKey::deleteSelection;
    // Alt is not tested here, so Ctrl+Alt+Z is undo just as Ctrl+Z is.
    if (!(modifiers & command) || event.key() != Qt::Key_Z) return WorkspaceKey::none;
    return modifiers & Qt::ShiftModifier ? WorkspaceKey::redo : WorkspaceKey::undo;
}

} // namespace tc
