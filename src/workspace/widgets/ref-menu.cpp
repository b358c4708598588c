#include "ref-menu.h"

#include "outside-press-watch.h"
#include "popover-placement.h"
#include "theme.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr const char* REF_DROPDOWN = "tcRefDropdown";

} // namespace

void markAsRefDropdown(QWidget* dropdown) {
    OutsidePressWatch::exempt(dropdown, REF_DROPDOWN);
}

RefMenu::RefMenu(QWidget* window) : QWidget(window) {
    applyTheme(this);
    setRole(this, "popover");
    hide();
    watch_ = new OutsidePressWatch(this, REF_DROPDOWN, [this] { dismiss(); });
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(6, 6, 6, 6);
    column_->setSpacing(3);
}

void RefMenu::open(const std::vector<RefMenuItem>& items, std::function<void(const std::string&)> onPick,
                   const QWidget* anchor) {
    dismiss();
    // The pick of the old menu may be what opens this one: its buttons go once it has returned.
    for (QPushButton* button : buttons_) {
        button->hide();
        button->deleteLater();
    }
    buttons_.clear();
    onPick_ = std::move(onPick);
    for (const RefMenuItem& item : items) {
        QPushButton* button = makeButton(QString::fromStdString(item.label), ButtonStyle::Choice, this);
        setMarked(button, item.active);
        button->setEnabled(!item.disabled);
        connect(button, &QPushButton::clicked, this, [this, value = item.value] {
            // Taken out first: the pick may open the next menu.
            auto pick = onPick_;
            dismiss();
            if (pick) pick(value);
        });
        column_->addWidget(button);
        buttons_.push_back(button);
    }
    adjustSize();
    const QSize window = parentWidget()->size();
    const QPoint topLeft = parentWidget()->mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)));
    const ScreenRect r = refMenuRect({topLeft.x(), topLeft.y(), anchor->width(), anchor->height()},
                                     {window.width(), window.height()}, width(), height());
    setGeometry(r.left, r.top, r.width, r.height);
    show();
    raise();
    watch_->start();
}

void RefMenu::dismiss() {
    watch_->stop();
    hide();
}

void RefMenu::mousePressEvent(QMouseEvent* event) {
    event->accept(); // presses inside the menu stay out of the 3D view
}

} // namespace tc
