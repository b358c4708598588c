/*
 * Maps a key press to undo, redo or none from its modifiers and the type of the focused widget,
 * with no state of its own.
 */
#include "undo-keys.h"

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
// The casts accept subclasses too, so a QSpinBox counts through QAbstractSpinBox. A null widget
// fails every cast and so is no input control.
bool isInputControl(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QComboBox*>(w);
}
} // namespace

UndoKey undoKeyOf(const QKeyEvent& event, const QWidget* focus) {
    // Qt maps the Command key to ControlModifier on macOS; Meta covers the other platforms.
    bool command = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command || event.key() != Qt::Key_Z || isInputControl(focus)) return UndoKey::none;
    return event.modifiers() & Qt::ShiftModifier ? UndoKey::redo : UndoKey::undo;
}

} // namespace tc
