// The transparent drawing surface over the 3D view while a problem is flagged: red freehand
// strokes, 3 px wide with round caps and joins, in the layer's own coordinates.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QWidget>

#include <vector>

namespace tc {

class AnnotationLayer : public QWidget {
  public:
    explicit AnnotationLayer(QWidget* parent = nullptr);

    // Active: takes every pointer event over the view and draws. Inactive: hidden and empty.
    void setActive(bool active);
    void clear();
    const std::vector<QPolygonF>& strokes() const { return strokes_; }

    // `frame` with the strokes stretched over the whole of it: the layer's size maps onto the
    // frame's, so strokes land where they were drawn over the view at any pixel ratio.
    QImage composeOver(const QImage& frame) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    std::vector<QPolygonF> strokes_;
    bool drawing_ = false;
};

} // namespace tc
