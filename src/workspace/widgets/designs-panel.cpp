/*
 * Shows the saved designs as a list that is thrown away and rebuilt on each showContents() call,
 * above a save button that is kept and only updated. Presses on the rows go out through the
 * callbacks in `actions_` with the row's id, and the panel itself changes nothing in response: a
 * new state appears when showContents() is called again.
 */
#include "designs-panel.h"

#include "compare-panel.h"
#include "library-texts.h"
#include "panel-state.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

// The title comes from the registry entry "designs", which must exist. The panel starts hidden.
DesignsPanel::DesignsPanel(Actions actions, QWidget* parent)
    : FloatingPanel(qs(findPanel("designs")->header), parent), actions_(std::move(actions)) {
    addPinButton(actions_.togglePin);
    save_ = makeButton(qs(SAVE_AS_NEW_LABEL), ButtonStyle::Outline, this);
    connect(save_, &QPushButton::clicked, this, [this] {
        if (actions_.saveAsNew) actions_.saveAsNew();
    });
    bodyLayout()->addWidget(save_);
    hide();
}

void DesignsPanel::showContents(const DesignsPanelContents& contents) {
    save_->setText(qs(contents.saveButtonLabel));
    save_->setEnabled(contents.saveButtonEnabled);
    setMarked(save_, !contents.saveButtonEnabled);

    // The old list goes later: this may run inside the press of one of its buttons.
    if (list_) {
        bodyLayout()->removeWidget(list_);
        // Until the event loop deletes it, the old list is still a child of the panel, so it is
        // hidden to keep it from showing beside the new one.
        list_->hide();
        list_->deleteLater();
    }
    list_ = new QWidget;
    auto* column = new QVBoxLayout(list_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!contents.note.empty()) column->addWidget(makeLabel(qs(contents.note), "dimmed", list_));
    for (const DesignsPanelRow& row : contents.rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        QPushButton* name = makeButton(qs(row.name), ButtonStyle::Choice, list_);
        setMarked(name, row.active);
        // The id is copied into the handler, because `contents` need not outlive this call.
        connect(name, &QPushButton::clicked, this, [this, id = row.id] {
            if (actions_.switchTo) actions_.switchTo(id);
        });
        line->addWidget(name, 1);
        line->addWidget(makeLabel(qs(row.size), "dimmed", list_));
        using Button =
            std::tuple<std::string_view, std::string_view, std::function<void(const std::string&)>*>;
        // The pointers lead to members of `actions_`, so they stay valid as long as the panel,
        // which is also the context of the connections below.
        std::vector<Button> buttons = {{RENAME_BUTTON_LABEL, RENAME_BUTTON_TOOLTIP, &actions_.rename},
                                       {DELETE_BUTTON_LABEL, DELETE_BUTTON_TOOLTIP, &actions_.remove}};
        if (!row.active)
            buttons.insert(buttons.begin(),
                           {COMPARE_BUTTON_LABEL, COMPARE_BUTTON_TOOLTIP, &actions_.compare});
        for (auto [label, tooltip, action] : buttons) {
            QPushButton* button = makeButton(qs(label), ButtonStyle::Flat, list_);
            button->setToolTip(qs(tooltip));
            button->setFixedWidth(26);
            connect(button, &QPushButton::clicked, this, [action, id = row.id] {
                if (*action) (*action)(id);
            });
            line->addWidget(button);
        }
        column->addLayout(line);
    }
    // Index 0 keeps the list above the save button.
    bodyLayout()->insertWidget(0, list_);
    list_->show();
}

} // namespace tc
