/*
 * Asks a yes or no question in an overlay and passes the reply to a callback. The title, body area
 * and buttons are built once; ask() refills them and stores the callback, and answer() hides the
 * box and runs it. A callback in answer_ means that a question is still open.
 */
#include "confirm-dialog.h"

#include "popover-placement.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

const QString BULLET = QStringLiteral("• ");

} // namespace

ConfirmDialog::ConfirmDialog(QWidget* window) : ModalOverlay(window, 0, 0) {
    QWidget* frame = box();
    QVBoxLayout* layout = boxLayout();
    layout->setSpacing(12);

    title_ = makeLabel({}, "heading", frame);
    title_->setWordWrap(true);
    layout->addWidget(title_);

    body_ = new QWidget(frame);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(6);
    layout->addWidget(body_);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 0);
    actions->setSpacing(10);
    actions->addStretch();
    cancel_ = makeButton({}, ButtonStyle::Outline, frame);
    confirm_ = makeButton({}, ButtonStyle::Primary, frame);
    actions->addWidget(cancel_);
    actions->addWidget(confirm_);
    layout->addLayout(actions);

    connect(cancel_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(confirm_, &QPushButton::clicked, this, [this] { answer(true); });
}

void ConfirmDialog::ask(const QString& title, const QString& body, const QString& confirmLabel,
                        const QString& cancelLabel, std::function<void(bool)> answer) {
    // `this->` is needed because the parameter hides the method of the same name.
    if (answer_) this->answer(false);
    answer_ = std::move(answer);
    title_->setText(title);
    while (QLayoutItem* item = bodyLayout_->takeAt(0)) {
        // The labels can go at once, as no press comes from them; the buttons stay from question
        // to question, so an answer that asks again does not delete the button being pressed.
        delete item->widget();
        delete item;
    }
    // "Remove?\n• Shed A" gives a dimmed paragraph and a bullet reading "Shed A". An empty line
    // still gets a label, and so does an empty body.
    for (const QString& line : body.split('\n')) {
        const bool item = line.startsWith(BULLET);
        QLabel* label = makeLabel(item ? line.mid(BULLET.size()) : line, item ? "bullet" : "dimmed", body_);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        bodyLayout_->addWidget(label);
    }
    cancel_->setText(cancelLabel.isEmpty() ? QStringLiteral("Cancel") : cancelLabel);
    confirm_->setText(confirmLabel.isEmpty() ? QStringLiteral("OK") : confirmLabel);
    showOverlay();
    confirm_->setFocus();
}

void ConfirmDialog::answer(bool confirmed) {
    hide();
    // Taken out first: the answer may ask the next question.
    std::function<void(bool)> answer = std::move(answer_);
    // A moved-from std::function may hold anything, so it is emptied explicitly; a second answer
    // then finds no callback to run.
    answer_ = nullptr;
    if (answer) answer(confirmed);
}

QRect ConfirmDialog::boxGeometry(QSize window) {
    // The height depends on how the text wraps, so a first call with height 0 yields only the
    // width, and the second places the box with the height fitted to it.
    const int width = confirmDialogRect({window.width(), window.height()}, 0).width;
    const ScreenRect r = confirmDialogRect({window.width(), window.height()}, fittedHeight(width));
    return {r.left, r.top, r.width, r.height};
}

} // namespace tc
