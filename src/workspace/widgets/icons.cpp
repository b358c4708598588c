/*
 * Draws line icons from code: glyphIcon() wraps glyphPixmap(), which prepares a transparent
 * pixmap, a scale and a pen, and leaves the shape to drawGlyph(). The drawing code sets no colour
 * or pen of its own and works in grid units, so the same coordinates serve different sizes. A
 * glyph that changes the painter's transform has to build on the scale already set there.
 */
#include "icons.h"

#include <QPainter>
#include <array>
#include <QPainterPath>

namespace tc {

namespace {

constexpr qreal PIXEL_RATIO = 2.0;

// Each glyph is drawn on a 24 × 24 grid with a 1.8 unit stroke.
void drawGlyph(QPainter& p, Glyph glyph) {
    // There is no default case, so a Glyph without a case here draws nothing and gives a
    // transparent icon.
    switch (glyph) {
    case Glyph::Undo:
    case Glyph::Redo: {
        // Redo is Undo mirrored by x' = 24 - x, which moves the arrow tip from x = 8 to 16. The
        // `true` combines the mirror with the current transform; without it the scale set by
        // glyphPixmap() would be lost.
        if (glyph == Glyph::Redo) p.setTransform(QTransform(-1, 0, 0, 1, 24, 0), true);
        QPainterPath path;
        path.moveTo(9, 9);
        path.lineTo(15, 9);
        path.cubicTo(18.5, 9, 20, 11.5, 20, 14);
        path.cubicTo(20, 16.5, 18.5, 19, 15, 19);
        path.lineTo(8, 19);
        p.drawPath(path);
        p.drawPolyline(QPolygonF({{12, 5}, {8, 9}, {12, 13}}));
        break;
    }
    case Glyph::Layers:
        p.drawPolygon(QPolygonF({{12, 4}, {21, 8.5}, {12, 13}, {3, 8.5}}));
        p.drawPolyline(QPolygonF({{3, 12.5}, {12, 17}, {21, 12.5}}));
        p.drawPolyline(QPolygonF({{3, 16.5}, {12, 21}, {21, 16.5}}));
        break;
    case Glyph::Help: {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        QPainterPath hook;
        hook.moveTo(9.2, 9.5);
        hook.cubicTo(9.2, 6.5, 14.8, 6.5, 14.8, 9.5);
        hook.cubicTo(14.8, 11.5, 12, 11.5, 12, 14);
        p.drawPath(hook);
        // The round cap of the pen turns a point into a dot as wide as the stroke.
        p.drawPoint(QPointF(12, 17.2));
        break;
    }
    case Glyph::Sliders:
        for (auto [y, knob] : {std::pair{6.0, 15.0}, {12.0, 8.0}, {18.0, 13.0}}) {
            // The track stops at the rim of the knob, whose radius is 2, because the knob is not
            // filled and would show the line inside it: a knob at 15 gives lines from 3 to 13 and
            // from 17 to 21.
            p.drawLine(QPointF(3, y), QPointF(knob - 2, y));
            p.drawLine(QPointF(knob + 2, y), QPointF(21, y));
            p.drawEllipse(QPointF(knob, y), 2, 2);
        }
        break;
    case Glyph::Sparkles: {
        // Four curves that share the centre as their control point bend inwards, which makes the
        // points of the star.
        auto star = [&p](QPointF c, qreal r) {
            QPainterPath s;
            s.moveTo(c.x(), c.y() - r);
            s.quadTo(c, QPointF(c.x() + r, c.y()));
            s.quadTo(c, QPointF(c.x(), c.y() + r));
            s.quadTo(c, QPointF(c.x() - r, c.y()));
            s.quadTo(c, QPointF(c.x(), c.y() - r));
            p.drawPath(s);
        };
        star({10, 13}, 7.5);
        star({18.5, 5.5}, 3.2);
        break;
    }
    case Glyph::Select:
        p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
        p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
        break;
    case Glyph::Bug:
        p.drawEllipse(QRectF(7.5, 7, 9, 13));
        p.drawLine(QPointF(7.5, 12.5), QPointF(16.5, 12.5));
        p.drawLine(QPointF(12, 12.5), QPointF(12, 20));
        // Mirrors the legs about x = 12: `12 + side * 4.5` gives 7.5 and 16.5, the left and right
        // extremes of the body.
        for (qreal side : {-1.0, 1.0}) {
            p.drawLine(QPointF(12 + side * 4.5, 10), QPointF(12 + side * 8, 8));
            p.drawLine(QPointF(12 + side * 4.5, 14), QPointF(12 + side * 8.5, 14));
            p.drawLine(QPointF(12 + side * 4.5, 17.5), QPointF(12 + side * 8, 20));
            p.drawLine(QPointF(12 + side * 2, 7.5), QPointF(12 + side * 3.5, 4));
        }
        break;
    case Glyph::Gear:
        p.drawEllipse(QPointF(12, 12), 3, 3);
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        for (int i = 0; i < 8; ++i) {
            // Saved and restored for each tooth, so that the translations and rotations don't add
            // up.
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45.0);
            p.drawLine(QPointF(0, -6.5), QPointF(0, -9.5));
            p.restore();
        }
        break;
    case Glyph::Pin:
        p.drawPolygon(QPolygonF({{9, 3}, {15, 3}, {14, 10}, {17.5, 14}, {6.5, 14}, {10, 10}}));
        p.drawLine(QPointF(12, 14), QPointF(12, 21));
        break;
    case Glyph::ChevronLeft:
        p.drawPolyline(QPolygonF({{15, 5}, {8, 12}, {15, 19}}));
        break;
    case Glyph::ChevronDown:
        p.drawPolyline(QPolygonF({{6, 9}, {12, 15}, {18, 9}}));
        break;
    case Glyph::Designs:
        p.drawPolygon(QPolygonF({{3, 6}, {9, 6}, {11, 8.5}, {21, 8.5}, {21, 19}, {3, 19}}));
        p.drawLine(QPointF(3, 11), QPointF(21, 11));
        break;
    case Glyph::Plus:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case Glyph::House:
        p.drawPolygon(QPolygonF({{3, 11}, {12, 3.5}, {21, 11}, {19, 11}, {19, 20.5}, {5, 20.5}, {5, 11}}));
        p.drawRect(QRectF(10, 14, 4, 6.5));
        break;
    case Glyph::FrameShed:
        // `dx` and `dy` point inwards from each corner: (21, 3) with -1 and 1 draws (21, 8), (21,
        // 3), (16, 3).
        for (auto [x, y, dx, dy] : {std::array{3.0, 3.0, 1.0, 1.0}, {21.0, 3.0, -1.0, 1.0}, {3.0, 21.0, 1.0, -1.0},
                                    {21.0, 21.0, -1.0, -1.0}})
            p.drawPolyline(QPolygonF({{x, y + dy * 5}, {x, y}, {x + dx * 5, y}}));
        p.drawPolygon(QPolygonF({{8, 12}, {12, 8.5}, {16, 12}, {16, 16}, {8, 16}}));
        break;
    case Glyph::StudFrame:
        p.drawRect(QRectF(3.5, 4, 17, 16.5));
        for (qreal x : {9.2, 14.8}) p.drawLine(QPointF(x, 4), QPointF(x, 20.5));
        p.drawLine(QPointF(3.5, 6.5), QPointF(20.5, 6.5));
        break;
    }
}

} // namespace

QPixmap glyphPixmap(Glyph glyph, const QColor& colour, int size) {
    // At size 18 the pixmap has 36 × 36 pixels but counts as 18 × 18 for the painter, so the scale
    // below is 18 / 24 = 0.75 and the stroke is 1.8 × 0.75 = 1.35 logical pixels wide.
    QPixmap pixmap(QSize(size, size) * PIXEL_RATIO);
    pixmap.setDevicePixelRatio(PIXEL_RATIO);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    drawGlyph(p, glyph);
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor& colour, int size) {
    return QIcon(glyphPixmap(glyph, colour, size));
}

} // namespace tc
