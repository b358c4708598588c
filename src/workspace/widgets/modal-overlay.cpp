#include "modal-overlay.h"

#include "theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tc {

namespace {
constexpr int WINDOW_MARGIN = 16; // between the box and the window's edges
} // namespace

ModalOverlay::ModalOverlay(QWidget* window, int boxWidth, int boxHeight)
    : QWidget(window), box_(new QWidget(this)), boxLayout_(new QVBoxLayout(box_)), boxWidth_(boxWidth),
      boxHeight_(boxHeight) {
    applyTheme(this);
    setRole(this, "overlay");
    hide();
    setRole(box_, "dialog");
    boxLayout_->setContentsMargins(22, 20, 22, 18);
    boxLayout_->setSpacing(10);
    window->installEventFilter(this);
}

void ModalOverlay::showOverlay() {
    place();
    show();
    raise();
}

void ModalOverlay::place() {
    const QSize window = parentWidget()->size();
    setGeometry(0, 0, window.width(), window.height());
    box_->setGeometry(boxGeometry(window));
}

QRect ModalOverlay::boxGeometry(QSize window) {
    const int width = std::min(boxWidth_, window.width() - 2 * WINDOW_MARGIN);
    const int height =
        std::min(boxHeight_ > 0 ? boxHeight_ : fittedHeight(width), window.height() - 2 * WINDOW_MARGIN);
    return {(window.width() - width) / 2, std::max(WINDOW_MARGIN, (window.height() - height) / 2), width, height};
}

int ModalOverlay::fittedHeight(int width) {
    box_->setFixedWidth(width);
    // A section shown or hidden while the overlay was hidden has its new size only once its own
    // layout ran: without this the box kept the height of a section since closed.
    const QList<QWidget*> inside = box_->findChildren<QWidget*>();
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if ((*it)->layout()) (*it)->layout()->activate();
    boxLayout_->invalidate();
    boxLayout_->activate();
    return heightAt(box_, width);
}

void ModalOverlay::dismiss() {
    hide();
}

bool ModalOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return false;
}

void ModalOverlay::mousePressEvent(QMouseEvent* event) {
    // Presses inside the box that no control took arrive here too; only the dimmed area dismisses.
    event->accept();
    if (!box_->geometry().contains(event->position().toPoint())) dismiss();
}

void ModalOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return dismiss();
    QWidget::keyPressEvent(event);
}

} // namespace tc
