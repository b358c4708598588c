/*
 * Styles a label that ignores the mouse and resizes itself to its text when that changes.
 */
#include "dimension-overlay.h"

#include "theme.h"

#include <QGraphicsDropShadowEffect>

namespace tc {

DimensionOverlay::DimensionOverlay(QWidget* parent) : QLabel(parent) {
    applyTheme(this);
    setRole(this, "dimension");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);
}

bool DimensionOverlay::setDimensions(const QString& text) {
    if (text == this->text()) return false;
    setText(text);
    // The top left corner stays put while the size changes, so a caller that anchors another edge
    // has to move the label again.
    adjustSize();
    return true;
}

} // namespace tc
