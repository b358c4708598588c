/*
 * Collects freehand strokes from the left mouse button and paints them on the widget or onto a
 * copy of a still frame. A press starts a new polygon, moves append to the last one while drawing_
 * is set, and a release or a leave ends it. Screen and image share one drawing helper, so both
 * show the same pen and the same dots.
 */
#include "annotation-layer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tc {

namespace {

const QColor STROKE_COLOUR(0xff, 0x33, 0x33);
constexpr double STROKE_WIDTH = 3;

void drawStrokes(QPainter& painter, const std::vector<QPolygonF>& strokes) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(STROKE_COLOUR, STROKE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : strokes) {
        // A press without a move still leaves a dot where the pointer was.
        if (stroke.size() == 1)
            painter.drawPoint(stroke.front());
        else
            painter.drawPolyline(stroke);
    }
}

} // namespace

AnnotationLayer::AnnotationLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::CrossCursor);
    hide();
}

void AnnotationLayer::setActive(bool active) {
    // Cleared in both directions, so flagging starts on an empty layer and no stroke outlives it.
    clear();
    setVisible(active);
    if (active) raise();
}

void AnnotationLayer::clear() {
    strokes_.clear();
    // Without this, a move with the button still down would look like part of a stroke that is
    // gone.
    drawing_ = false;
    update();
}

QImage AnnotationLayer::composeOver(const QImage& frame) const {
    QImage image = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A layer without a size would make the scale below divide by zero; the frame then comes back
    // without strokes.
    if (width() <= 0 || height() <= 0) return image;
    QPainter painter(&image);
    // A layer of 800x600 over a frame of 1600x1200 scales by 2: a point at (100, 50) lands at
    // (200, 100), and the 3 px pen becomes 6 px wide.
    painter.scale(double(image.width()) / width(), double(image.height()) / height());
    drawStrokes(painter, strokes_);
    return image;
}

void AnnotationLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawStrokes(painter, strokes_);
}

void AnnotationLayer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    drawing_ = true;
    strokes_.push_back(QPolygonF{event->position()});
    update();
}

void AnnotationLayer::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!drawing_ || strokes_.empty()) return;
    strokes_.back().append(event->position());
    update();
}

void AnnotationLayer::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    drawing_ = false;
}

void AnnotationLayer::leaveEvent(QEvent*) {
    drawing_ = false;
}

void AnnotationLayer::wheelEvent(QWheelEvent* event) {
    // The camera stays put while a problem is circled.
    event->accept();
}

} // namespace tc
