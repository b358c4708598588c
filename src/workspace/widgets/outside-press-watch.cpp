/*
 * Filters the events of the whole application while running and reports a press that lands outside
 * both the popover and the exempt widgets. The running_ flag makes a repeated start or stop do
 * nothing. One report ends the watch, so it must be started again for the next opening.
 */
#include "outside-press-watch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tc {

OutsidePressWatch::OutsidePressWatch(QWidget* popover, const char* exemptProperty,
                                     std::function<void()> onOutsidePress)
    : QObject(popover), popover_(popover), exemptProperty_(exemptProperty),
      onOutsidePress_(std::move(onOutsidePress)) {}

OutsidePressWatch::~OutsidePressWatch() {
    stop();
}

void OutsidePressWatch::start() {
    if (running_) return;
    running_ = true;
    qApp->installEventFilter(this);
}

void OutsidePressWatch::stop() {
    if (!running_) return;
    running_ = false;
    qApp->removeEventFilter(this);
}

void OutsidePressWatch::exempt(QWidget* widget, const char* property) {
    widget->setProperty(property, true);
}

bool OutsidePressWatch::eventFilter(QObject* watched, QEvent* event) {
    // The press also passes through the native window object, which is no widget; the type test
    // skips it and makes the cast below valid.
    if (!running_ || event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (popover_->rect().contains(popover_->mapFromGlobal(global))) return false;
    for (QWidget* w = target; w; w = w->parentWidget())
        if (w->property(exemptProperty_).toBool()) return false;
    // Stopped before the callback, so a start made inside it stays in force.
    stop();
    onOutsidePress_();
    return false; // the press still reaches what it landed on
}

} // namespace tc
