/*
 * Builds a titled grid of card buttons and keeps it in step with the list the owner passes in. A
 * press only reports the card's id; the mark moves when the owner calls showCards again with the
 * new choice. Buttons are rebuilt only when the ids or their order change, and cards_ holds them
 * in the order of the list.
 */
#include "card-picker.h"

#include "face-button.h"
#include "theme.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

// The text column takes the stretch beside the swatch. With a detail or a swatch, a stretch below
// keeps the text at the top of a card made taller by its row.
QPushButton* makeCard(const PickerCard& card, QWidget* parent) {
    auto* button = new FaceButton(parent);
    styleButton(button, ButtonStyle::Choice);
    if (!card.swatch.empty()) button->face()->addWidget(makeSwatch(card.swatch, 18, button), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    QLabel* title = makeLabel(qs(card.title), "value", button);
    text->addWidget(title);
    if (!card.detail.empty()) {
        QLabel* detail = makeLabel(qs(card.detail), "dimmed", button);
        detail->setWordWrap(true);
        text->addWidget(detail);
        text->addStretch();
    } else if (card.swatch.empty()) {
        // A title alone on its card (the roof types) stands in the middle of it.
        title->setAlignment(Qt::AlignCenter);
    } else {
        text->addStretch();
    }
    button->face()->addLayout(text, 1);
    button->finishFace();
    return button;
}

} // namespace

// `columns` must be at least 1, since showCards divides by it.
CardPicker::CardPicker(const QString& title, int columns, std::function<void(std::string_view)> onPick,
                       QWidget* parent)
    : QWidget(parent), onPick_(std::move(onPick)), columns_(columns) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(makeLabel(title, "section", this));
    grid_ = new QGridLayout;
    grid_->setSpacing(6);
    for (int c = 0; c < columns; ++c) grid_->setColumnStretch(c, 1);
    column->addLayout(grid_);
}

void CardPicker::showCards(const std::vector<PickerCard>& cards) {
    // Only ids and their order are compared, so a new title, detail or swatch under the same ids
    // does not reach the buttons. The ids are kept as views, so their text must outlive the cards.
    const bool sameCards =
        std::equal(cards.begin(), cards.end(), cards_.begin(), cards_.end(),
                   [](const PickerCard& card, const auto& shown) { return card.id == shown.first; });
    if (!sameCards) {
        for (auto& [id, button] : cards_) {
            button->hide();
            button->deleteLater(); // it may be the card whose press led here
        }
        cards_.clear();
        for (const PickerCard& card : cards) {
            QPushButton* button = makeCard(card, this);
            connect(button, &QPushButton::clicked, this, [this, id = card.id] {
                if (onPick_) onPick_(id);
            });
            const int index = static_cast<int>(cards_.size());
            // The last card fills what is left of its row, so an odd card out is not left orphaned.
            const bool last = cards_.size() + 1 == cards.size();
            // With 2 columns and 3 cards, the last has index 2, starts at column 0 and spans 2;
            // with 4 cards it starts at column 1 and spans 1.
            const int span = last ? columns_ - index % columns_ : 1;
            grid_->addWidget(button, index / columns_, index % columns_, 1, span);
            cards_.emplace_back(card.id, button);
        }
    }
    // Both lists have the same length and order by now, whether rebuilt or not, so one index
    // serves both.
    for (std::size_t i = 0; i < cards.size(); ++i) setMarked(cards_[i].second, cards[i].marked);
}

// The pointer holds until showCards next rebuilds the cards.
QPushButton* CardPicker::card(std::string_view id) const {
    for (const auto& [cardId, button] : cards_)
        if (cardId == id) return button;
    return nullptr;
}

} // namespace tc
