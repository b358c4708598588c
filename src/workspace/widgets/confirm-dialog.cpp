#include "confirm-dialog.h"

#include "popover-placement.h"
#include "theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

const QString BULLET = QStringLiteral("• ");

} // namespace

ConfirmDialog::ConfirmDialog(QWidget* window) : QWidget(window) {
    applyTheme(this);
    setRole(this, "overlay");
    hide();

    box_ = new QWidget(this);
    setRole(box_, "dialog");
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);

    title_ = makeLabel({}, "heading", box_);
    title_->setWordWrap(true);
    layout->addWidget(title_);

    body_ = new QWidget(box_);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(6);
    layout->addWidget(body_);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 0);
    actions->setSpacing(10);
    actions->addStretch();
    cancel_ = makeButton({}, ButtonStyle::Outline, box_);
    confirm_ = makeButton({}, ButtonStyle::Primary, box_);
    actions->addWidget(cancel_);
    actions->addWidget(confirm_);
    layout->addLayout(actions);

    connect(cancel_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(confirm_, &QPushButton::clicked, this, [this] { answer(true); });
    window->installEventFilter(this);
}

void ConfirmDialog::ask(const QString& title, const QString& body, const QString& confirmLabel,
                        const QString& cancelLabel, std::function<void(bool)> answer) {
    if (answer_) this->answer(false);
    answer_ = std::move(answer);
    title_->setText(title);
    while (QLayoutItem* item = bodyLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& line : body.split('\n')) {
        const bool item = line.startsWith(BULLET);
        QLabel* label = makeLabel(item ? line.mid(BULLET.size()) : line, item ? "bullet" : "dimmed", body_);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        bodyLayout_->addWidget(label);
    }
    cancel_->setText(cancelLabel.isEmpty() ? QStringLiteral("Cancel") : cancelLabel);
    confirm_->setText(confirmLabel.isEmpty() ? QStringLiteral("OK") : confirmLabel);
    place();
    show();
    raise();
    confirm_->setFocus();
}

void ConfirmDialog::answer(bool confirmed) {
    hide();
    // Taken out first: the answer may ask the next question.
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(confirmed);
}

void ConfirmDialog::place() {
    const QSize window = parentWidget()->size();
    setGeometry(0, 0, window.width(), window.height());
    const int width = confirmDialogRect({window.width(), window.height()}, 0).width;
    box_->setFixedWidth(width);
    box_->layout()->activate();
    const ScreenRect r = confirmDialogRect({window.width(), window.height()}, heightAt(box_, width));
    box_->setGeometry(r.left, r.top, r.width, r.height);
}

bool ConfirmDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return false;
}

void ConfirmDialog::mousePressEvent(QMouseEvent* event) {
    // Presses inside the box that no control took arrive here too; only the dimmed area cancels.
    event->accept();
    if (!box_->geometry().contains(event->position().toPoint())) answer(false);
}

void ConfirmDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        answer(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tc
