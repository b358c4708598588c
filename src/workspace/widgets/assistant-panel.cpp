/*
 * Takes a typed request and hands its plain text to the send callback, from the button or from
 * Enter in the box. An event filter on the box tells Enter from Shift+Enter, and each text change
 * refits the box between its starting height and a fixed maximum. When the box changes height or a
 * new status is shown, the resized callback lets the owner lay the panel out again.
 */
#include "assistant-panel.h"

#include "panel-state.h"
#include "theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr int START_LINES = 3;
// The stylesheet's vertical padding of the box, top and bottom together.
constexpr int FIELD_PADDING = 4;

// What the box adds around its text: the frame and the padding.
int chrome(const QTextEdit* field) {
    // frameWidth() is one side's width, so it counts twice; FIELD_PADDING already covers both
    // sides.
    return 2 * field->frameWidth() + FIELD_PADDING;
}

QString toneColour(AssistantTone tone) {
    switch (tone) {
    case AssistantTone::success:
        return theme::ACCENT.name();
    case AssistantTone::error:
        return theme::DANGER.name();
    case AssistantTone::neutral:
        break;
    }
    return theme::DIMMED.name();
}

} // namespace

AssistantPanel::AssistantPanel(Actions actions, QWidget* parent)
    : FloatingPanel(qs(findPanel("ai")->header), parent), actions_(std::move(actions)) {
    setSubtitle(qs(findPanel("ai")->subtitle));
    addPinButton(actions_.togglePin);

    field_ = new QTextEdit(this);
    field_->setAcceptRichText(false);
    field_->setPlaceholderText(qs(ASSISTANT_PLACEHOLDER));
    field_->setTabChangesFocus(true);
    field_->setStyleSheet(
        "QTextEdit { background: rgba(0, 0, 0, 0.35); border: 1px solid rgba(255, 255, 255, 0.25);"
        " border-radius: 4px; padding: 2px 4px; selection-background-color: #38ee7c;"
        " selection-color: #0a1018; }");
    field_->installEventFilter(this);
    // Applies the stylesheet now, so the font and frame measured next are the ones the box is
    // drawn with.
    field_->ensurePolished();
    // Three text lines plus the document's margin above and below; fitField never goes under this
    // height.
    startHeight_ = START_LINES * field_->fontMetrics().lineSpacing() +
                   int(std::ceil(2 * field_->document()->documentMargin())) + chrome(field_);
    field_->setFixedHeight(startHeight_);
    connect(field_, &QTextEdit::textChanged, this, &AssistantPanel::fitField);
    bodyLayout()->addWidget(field_);

    send_ = makeButton("BUILD IT", ButtonStyle::Primary, this);
    connect(send_, &QPushButton::clicked, this, [this] {
        if (actions_.send) actions_.send(field_->toPlainText());
    });
    bodyLayout()->addWidget(send_);

    status_ = makeLabel({}, "dimmed", this);
    status_->setWordWrap(true);
    bodyLayout()->addWidget(status_);
    // Not showStatus: that would call resized while the panel is still being built.
    paintStatus({}, AssistantTone::neutral);
    hide();
}

void AssistantPanel::showStatus(const QString& text, AssistantTone tone) {
    paintStatus(text, tone);
    // A longer text wraps onto more lines: the panel is measured again so none is cut off.
    if (actions_.resized) actions_.resized();
}

void AssistantPanel::paintStatus(const QString& text, AssistantTone tone) {
    status_->setText(text);
    status_->setStyleSheet("color: " + toneColour(tone) + ";");
    status_->setProperty("tone", tone == AssistantTone::success ? "success"
                                 : tone == AssistantTone::error ? "error"
                                                                : "neutral");
}

void AssistantPanel::setSendEnabled(bool enabled) {
    send_->setEnabled(enabled);
}

// Clearing fires textChanged, so fitField also brings a grown box back to its starting height.
void AssistantPanel::clearText() {
    field_->clear();
}

void AssistantPanel::focusInput() {
    field_->setFocus(Qt::PopupFocusReason);
}

bool AssistantPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
            // A held key repeats its press; a request goes out once per press.
            if (!key->isAutoRepeat() && actions_.send) actions_.send(field_->toPlainText());
            // Consumed even for a held key's repeats, so plain Enter never adds a line break to
            // the text.
            return true;
        }
        if (enter) {
            // Inserted by hand as an ordinary new paragraph; QTextEdit's own Shift+Enter would put
            // in a line separator character instead.
            field_->textCursor().insertText("\n");
            return true;
        }
    }
    return FloatingPanel::eventFilter(watched, event);
}

void AssistantPanel::fitField() {
    // The document's height includes its own margins; the text wraps at the box's width.
    const int wanted = int(std::ceil(field_->document()->size().height())) + chrome(field_);
    // Clamping needs startHeight_ to be no more than the maximum; text taller than that scrolls
    // inside the box.
    const int height = std::clamp(wanted, startHeight_, ASSISTANT_FIELD_MAX_HEIGHT);
    // Typing within a line leaves the height as it is, so the owner is not asked for a new layout
    // on every key.
    if (height == field_->height()) return;
    field_->setFixedHeight(height);
    if (actions_.resized) actions_.resized();
}

} // namespace tc
