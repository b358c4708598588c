/*
 * Shows a name as a flat button and swaps it for a line edit while it is edited. editName makes
 * the swap, eventFilter watches the field for the keys and the focus loss that end it, and
 * finishEditing swaps back and hands the text to the commit action. The label keeps its old text
 * until showName is called.
 */
#include "name-bar.h"

#include "icons.h"
#include "library-texts.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tc {

NameBar::NameBar(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    label_ = makeButton(qs(NAME_FIELD_PLACEHOLDER), ButtonStyle::Flat, this);
    label_->setObjectName("shedName");
    label_->setToolTip("Click to name and save this shed");
    connect(label_, &QPushButton::clicked, this, &NameBar::editName);
    row->addWidget(label_, 1);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(qs(NAME_FIELD_PLACEHOLDER));
    field_->hide();
    field_->installEventFilter(this);
    row->addWidget(field_, 1);
    caret_ = makeButton({}, ButtonStyle::Flat, this);
    caret_->setIcon(glyphIcon(Glyph::ChevronDown, theme::DIMMED, 16));
    caret_->setFixedSize(28, 28);
    caret_->setToolTip("Saved designs");
    connect(caret_, &QPushButton::clicked, this, [this] {
        if (actions_.toggleDropdown) actions_.toggleDropdown(this);
    });
    row->addWidget(caret_);
}

// Touches the label alone, so text being typed in an open field is kept.
void NameBar::showName(const QString& name) {
    if (label_->text() != name) label_->setText(name);
}

void NameBar::editName() {
    field_->setText(label_->text());
    label_->hide();
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

bool NameBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape commits too, but with the live name: typing "Barn" over a live "Shed" and
        // pressing Escape commits "Shed". Without liveName the typed text stays and is committed.
        if (key == Qt::Key_Escape && actions_.liveName) field_->setText(QString::fromStdString(actions_.liveName()));
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            finishEditing();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        finishEditing();
    }
    return false;
}

void NameBar::finishEditing() {
    // Leaving the field is seen once: by the key that leaves it or by the focus moving away.
    if (field_->isHidden()) return;
    const std::string text = field_->text().toStdString();
    // Hiding the focused field sends it a FocusOut, which enters this method again; the field
    // already counts as hidden, so the check above returns and commit runs once.
    field_->hide();
    label_->show();
    if (actions_.commit) actions_.commit(text);
}

} // namespace tc
