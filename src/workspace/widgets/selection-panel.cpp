/*
 * Turns an InspectorPanel into widgets and sends presses back through the Actions callbacks.
 * showPanel throws the old content away and builds a new column: rowWidget lays out each row,
 * pieceButton makes its pressable parts, and the add buttons and the delete button follow.
 * buttons_ is filled along the way, so its order is the order of building. A callback that is not
 * set makes its button do nothing.
 */
#include "selection-panel.h"

#include "ref-menu.h"
#include "slider-popover.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr int LABEL_WIDTH = 92;

} // namespace

SelectionPanel::SelectionPanel(Actions actions, QWidget* parent)
    : FloatingPanel({}, parent), actions_(std::move(actions)) {
    addCloseButton(actions_.close);
    hideScrollBar();
    hide();
}

void SelectionPanel::showPanel(const InspectorPanel& panel) {
    setTitle(qs(panel.title));
    // Emptied before the old content is let go, since these pointers would dangle once the
    // deferred deletion has run.
    buttons_.clear();
    // The old content goes later: this may run inside the press of one of its own buttons.
    if (content_) {
        bodyLayout()->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    // Owns every row and button below it, so a single deleteLater on it removes them together next
    // time. It gets its own parent when bodyLayout() takes it in.
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const PanelRow& row : panel.rows) column->addWidget(rowWidget(row, content_));

    if (!panel.actionButtons.empty() || panel.deleteButton) column->addSpacing(4);
    for (std::size_t i = 0; i < panel.actionButtons.size(); ++i) {
        QPushButton* add = makeButton(qs(panel.actionButtons[i]), ButtonStyle::Outline, content_);
        // Keeps the position by value: `panel` is only borrowed for this call, while the press
        // comes later.
        connect(add, &QPushButton::clicked, this, [this, i] {
            if (actions_.runAction) actions_.runAction(i);
        });
        column->addWidget(add);
        buttons_.push_back(add);
    }
    if (panel.deleteButton) {
        QPushButton* remove = makeButton(qs(DELETE_BUTTON_TEXT), ButtonStyle::Danger, content_);
        connect(remove, &QPushButton::clicked, this, [this] {
            if (actions_.deleteOpening) actions_.deleteOpening();
        });
        column->addWidget(remove);
        buttons_.push_back(remove);
    }
    bodyLayout()->addWidget(content_);
    // Shown now, not when the layout gets round to it, so the panel is measured with it.
    content_->show();
}

QWidget* SelectionPanel::rowWidget(const PanelRow& row, QWidget* parent) {
    // A divider is a bare heading: its pieces are not looked at and it adds nothing to buttons_.
    if (row.divider) return makeLabel(qs(row.label), "section", parent);
    auto* widget = new QWidget(parent);
    // The first piece decides the layout of the whole row. A row without pieces counts as text,
    // which gives the plain label-beside-value layout.
    const PieceStyle first = row.pieces.empty() ? PieceStyle::text : row.pieces.front().style;
    const bool chips = first == PieceStyle::chip, toggles = first == PieceStyle::toggle;
    // Chips stand under their label, where the whole width leaves room for a row of them.
    QBoxLayout* line = chips ? static_cast<QBoxLayout*>(new QVBoxLayout(widget)) : new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(chips ? 4 : 6);
    QLabel* label = makeLabel(qs(row.label), "rowLabel", widget);
    // One width for every label beside its value, so the values line up from row to row.
    if (!chips) label->setFixedWidth(LABEL_WIDTH);
    line->addWidget(label);

    auto* pieces = new QHBoxLayout;
    // Toggle buttons join into one control; a value and its unit text stand close.
    pieces->setSpacing(toggles ? 0 : chips ? 4 : 2);
    for (const PanelPiece& piece : row.pieces) {
        if (piece.style == PieceStyle::text || piece.style == PieceStyle::hint) {
            pieces->addWidget(makeLabel(qs(piece.text), piece.style == PieceStyle::text ? "value" : "dimmed", widget));
            continue;
        }
        QAbstractButton* button = pieceButton(piece, widget);
        // Toggles share the row's spare width through an equal stretch; other buttons get none of
        // it.
        pieces->addWidget(button, piece.style == PieceStyle::toggle ? 1 : 0);
        buttons_.push_back(button);
    }
    // Takes up the spare width so that the pieces stay at the left. Toggles are meant to fill it
    // instead.
    if (!toggles) pieces->addStretch();
    line->addLayout(pieces);
    return widget;
}

// Expects a pressable style. rowWidget turns text and hint pieces into labels before it gets here,
// so `button` is set when setMarked and connect use it.
QAbstractButton* SelectionPanel::pieceButton(const PanelPiece& piece, QWidget* parent) {
    QPushButton* button = nullptr;
    switch (piece.style) {
    case PieceStyle::value:
        button = makeButton(qs(piece.text), ButtonStyle::Boxed, parent);
        // Exempts the button from the slider popover's outside-press watch, so pressing it reaches
        // SliderPopover::open, which decides between opening and closing.
        markAsValueBox(button);
        break;
    case PieceStyle::toggle:
        button = makeButton(qs(piece.text), ButtonStyle::Segment, parent);
        break;
    case PieceStyle::chip:
        button = makeButton(qs(piece.text), ButtonStyle::Chip, parent);
        break;
    case PieceStyle::reference:
        button = makeButton(qs(piece.text), ButtonStyle::Flat, parent);
        markAsRefDropdown(button);
        break;
    case PieceStyle::text:
    case PieceStyle::hint:
        break;
    }
    setMarked(button, piece.active);
    // The action is copied because the piece may be gone by the time of the press. The button
    // passes itself along as the anchor.
    connect(button, &QPushButton::clicked, this, [this, button, action = piece.action] {
        if (actions_.press) actions_.press(action, button);
    });
    return button;
}

} // namespace tc
