/*
 * Shows a list of sheds as a popover below an anchor widget. open remembers the anchor, has
 * showRows build the rows, places the menu and starts the outside-press watch; dismiss stops the
 * watch and hides the menu. showRows can also be called alone to replace the rows in place, for
 * example after a rename. Name fields have no signal handlers: eventFilter watches them and
 * reports a finished name once per field. The rest of the presses go straight to the Actions
 * callbacks.
 */
#include "shed-dropdown.h"

#include "compare-panel.h"
#include "icons.h"
#include "library-texts.h"
#include "outside-press-watch.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tc {

namespace {

// The key that ties an opener to this menu's watch: markAsDropdownOpener and the watch in the
// constructor must use the same one.
constexpr const char* DROPDOWN_OPENER = "tcShedDropdownOpener";
constexpr int DROPDOWN_WIDTH = 300;
// The id and the committed flag of an inline name field.
constexpr const char* FIELD_ID = "tcDesignId";

QPushButton* smallButton(std::string_view label, std::string_view tooltip, QWidget* parent) {
    QPushButton* button = makeButton(qs(label), ButtonStyle::Flat, parent);
    button->setToolTip(qs(tooltip));
    // One width for all small buttons, whatever their label.
    button->setFixedWidth(26);
    return button;
}

} // namespace

// Without the exemption, a press on the opener while the menu is open would count as an outside
// press and dismiss it before the opener could do its own toggling.
void markAsDropdownOpener(QWidget* opener) {
    OutsidePressWatch::exempt(opener, DROPDOWN_OPENER);
}

ShedDropdownMenu::ShedDropdownMenu(Actions actions, QWidget* window)
    : QWidget(window), actions_(std::move(actions)) {
    applyTheme(this);
    setRole(this, "popover");
    setFixedWidth(DROPDOWN_WIDTH);
    hide();
    watch_ = new OutsidePressWatch(this, DROPDOWN_OPENER, [this] { dismiss(); });
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(8, 8, 8, 8);
}

void ShedDropdownMenu::open(const ShedDropdown& rows, const QWidget* anchor) {
    // Set before showRows, because the fit at its end already places the menu by the anchor. The
    // pointer is kept, so the anchor must live as long as rows may be shown.
    anchor_ = anchor;
    showRows(rows);
    show();
    raise();
    fit();
    // Started last, once the menu is up and in place; dismiss is its counterpart.
    watch_->start();
}

void ShedDropdownMenu::showRows(const ShedDropdown& rows) {
    // The old rows go later: this may run inside the press of one of them.
    if (content_) {
        column_->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    // Holds all rows, so the next call can drop them in one go while column_ stays.
    content_ = new QWidget;
    auto* list = new QVBoxLayout(content_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(4);

    QPushButton* newShed = makeButton(qs(NEW_SHED_ACTION), ButtonStyle::Choice, content_);
    newShed->setIcon(glyphIcon(Glyph::Plus, theme::ACCENT, 16));
    connect(newShed, &QPushButton::clicked, this, [this] {
        // Closes first, so the callback runs with the menu out of the way and may open it again.
        dismiss();
        if (actions_.newShed) actions_.newShed();
    });
    list->addWidget(newShed);
    auto* rule = new QFrame(content_);
    setRole(rule, "rule");
    list->addWidget(rule);
    if (!rows.note.empty()) {
        QLabel* note = makeLabel(qs(rows.note), "dimmed", content_);
        note->setWordWrap(true);
        list->addWidget(note);
    }
    for (const ShedDropdownRow& row : rows.rows) list->addWidget(rowWidget(row, content_));
    column_->addWidget(content_);
    content_->show();
    // Other rows may need another height, so the menu is sized and placed again.
    fit();
}

// Builds one line: the name as a field or a button, the size, an optional tag, then the small
// buttons this row calls for. The handlers copy the id and kind, since `row` is only borrowed
// during the call.
QWidget* ShedDropdownMenu::rowWidget(const ShedDropdownRow& row, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setToolTip(qs(row.tooltip));
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    if (row.nameField) {
        auto* field = new QLineEdit(qs(row.name), widget);
        field->setToolTip(qs(row.tooltip));
        // Carries the design's id to eventFilter, which gets only the field and not its row.
        field->setProperty(FIELD_ID, qs(row.id));
        field->installEventFilter(this);
        line->addWidget(field, 1);
    } else {
        QPushButton* name = makeButton(qs(row.name), ButtonStyle::Choice, widget);
        name->setToolTip(qs(row.tooltip));
        connect(name, &QPushButton::clicked, this, [this, kind = row.kind, id = row.id] {
            dismiss();
            // The working shed is restored through a callback of its own, without an id; other
            // rows are switched to by their id.
            if (kind == ShedDropdownRow::Kind::workingShed) {
                if (actions_.restoreWorkingShed) actions_.restoreWorkingShed();
            } else if (actions_.switchTo) {
                actions_.switchTo(id);
            }
        });
        line->addWidget(name, 1);
    }
    line->addWidget(makeLabel(qs(row.size), "dimmed", widget));
    if (!row.tag.empty()) line->addWidget(makeLabel(qs(row.tag), "section", widget));
    if (row.kind == ShedDropdownRow::Kind::savedDesign) {
        QPushButton* compare = smallButton(COMPARE_BUTTON_LABEL, COMPARE_BUTTON_TOOLTIP, widget);
        // Comparing closes the menu, as choosing a name does. Rename and delete leave it open, so
        // the changed rows can be shown in place.
        connect(compare, &QPushButton::clicked, this, [this, id = row.id] {
            dismiss();
            if (actions_.compare) actions_.compare(id);
        });
        line->addWidget(compare);
    }
    if (row.renameButton) {
        QPushButton* rename = smallButton(RENAME_BUTTON_LABEL, RENAME_BUTTON_TOOLTIP, widget);
        connect(rename, &QPushButton::clicked, this, [this, id = row.id] {
            if (actions_.rename) actions_.rename(id);
        });
        line->addWidget(rename);
    }
    if (row.deleteButton) {
        QPushButton* remove = smallButton(DELETE_BUTTON_LABEL, DELETE_BUTTON_TOOLTIP, widget);
        connect(remove, &QPushButton::clicked, this, [this, id = row.id] {
            if (actions_.remove) actions_.remove(id);
        });
        line->addWidget(remove);
    }
    return widget;
}

// Returns false except for Return and Enter, so the field still handles its presses, keys and
// focus changes itself.
bool ShedDropdownMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // After the field has placed its cursor for the press.
        QTimer::singleShot(0, field, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Leaving the field sends FocusOut back through this filter, so Return and a click
            // elsewhere commit on the same path. The key is then consumed.
            field->clearFocus();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !field->property("tcCommitted").toBool()) {
        // Seen once per field: the rows are rebuilt after the commit.
        field->setProperty("tcCommitted", true);
        // The committed flag is set before this call because the callback may lead to showRows,
        // and hiding the old rows can take the focus from this field again. Text that was not
        // changed is reported too.
        if (actions_.commitName)
            actions_.commitName(field->property(FIELD_ID).toString().toStdString(), field->text().toStdString());
    }
    return false;
}

// Puts the top left corner 4 pixels below the anchor's lower left one: an anchor 30 high gives the
// point (0, 34) in its own coordinates, which is then mapped through the screen to the parent.
// Does nothing before the first open.
void ShedDropdownMenu::fit() {
    if (!anchor_ || !parentWidget()) return;
    adjustSize();
    const QPoint below = parentWidget()->mapFromGlobal(anchor_->mapToGlobal(QPoint(0, anchor_->height() + 4)));
    move(below);
}

// The rows stay built while hidden; the next open replaces them.
void ShedDropdownMenu::dismiss() {
    watch_->stop();
    hide();
}

void ShedDropdownMenu::mousePressEvent(QMouseEvent* event) {
    event->accept(); // presses inside the dropdown stay out of the 3D view
}

} // namespace tc
