/*
 * Builds a frame with a header over a scrolling body and sizes it to its content. Owners fill
 * bodyLayout(), add the optional buttons, and call place(), which measures header and body through
 * contentHeight() and asks floatingPanelRect() for the rectangle. Nothing here places the panel
 * again when its content changes, so after a new title, subtitle or body the height follows only
 * at the next place() call.
 */
#include "floating-panel.h"

#include "icons.h"
#include "panel-state.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr int MARGIN = 14;

} // namespace

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    setRole(this, "panel");
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, MARGIN - 2, 0, MARGIN);
    frame->setSpacing(10);

    header_ = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header_);
    headerColumn->setContentsMargins(MARGIN, 0, MARGIN - 6, 0);
    headerColumn->setSpacing(2);
    titleRow_ = new QHBoxLayout;
    titleRow_->setSpacing(2);
    title_ = makeLabel(title, "heading", header_);
    // The stretch gives the title the spare width, which pushes the buttons to the right in the
    // order they are added.
    titleRow_->addWidget(title_, 1);
    headerColumn->addLayout(titleRow_);
    subtitle_ = makeLabel({}, "dimmed", header_);
    subtitle_->setWordWrap(true);
    subtitle_->hide();
    headerColumn->addWidget(subtitle_);
    frame->addWidget(header_);

    body_ = new QWidget;
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(MARGIN, 0, MARGIN, 0);
    bodyLayout_->setSpacing(8);
    scroll_ = makeScrollArea(body_, this);
    frame->addWidget(scroll_, 1);
}

void FloatingPanel::hideScrollBar() {
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FloatingPanel::setTitle(const QString& title) {
    title_->setText(title);
}

void FloatingPanel::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void FloatingPanel::addPinButton(std::function<void()> onPin) {
    pin_ = makeButton({}, ButtonStyle::Flat, header_);
    // A checkable button flips before `clicked` is sent, so the pin has already changed when
    // `onPin` runs.
    pin_->setCheckable(true);
    pin_->setIcon(glyphIcon(Glyph::Pin, theme::DIMMED, 16));
    pin_->setIconSize(QSize(16, 16));
    pin_->setFixedSize(28, 26);
    pin_->setToolTip("Pin open");
    connect(pin_, &QPushButton::clicked, this, [onPin = std::move(onPin)] {
        if (onPin) onPin();
    });
    titleRow_->addWidget(pin_);
}

void FloatingPanel::addCloseButton(std::function<void()> onClose) {
    close_ = makeButton("✕", ButtonStyle::Flat, header_);
    close_->setFixedSize(28, 26);
    connect(close_, &QPushButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    titleRow_->addWidget(close_);
}

void FloatingPanel::setPinned(bool pinned) {
    // setChecked() does not send `clicked`, so following the panel state does not run `onPin`
    // again. Without a pin button this does nothing.
    if (pin_) pin_->setChecked(pinned);
}

int FloatingPanel::contentHeight(int width) const {
    const QMargins margins = layout()->contentsMargins();
    // Adds the parts from top to bottom: a header of 40 and a body of 200 give 12 + 40 + 10 + 200
    // + 14 = 276.
    return margins.top() + heightAt(header_, width) + layout()->spacing() + heightAt(body_, width) +
           margins.bottom();
}

void FloatingPanel::place(std::string_view key, QSize window, bool sidebarExpanded) {
    const WindowSize size{window.width(), window.height()};
    // The width is needed first, because wrapped text makes the content height depend on it. The
    // height of 0 is a filler, as only the width is read from this result.
    const int width = floatingPanelRect(key, size, sidebarExpanded, 0).width;
    const ScreenRect r = floatingPanelRect(key, size, sidebarExpanded, contentHeight(width));
    setGeometry(r.left, r.top, r.width, r.height);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace tc
