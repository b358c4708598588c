/*
 * Provides the paint steps that turn a blank canvas into a texture. A recipe such as
 * drawWoodTexture fills a canvas, opens a painter on it, draws, ends the painter, adds noise and
 * converts the result. The pixel work relies on the canvas staying opaque and 32 bits per pixel
 * from the fill until the conversion.
 */
#include "texture-painting.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// Rounds half to even after clamping, as an 8-bit clamped pixel store does.
int clampedChannel(double value) {
    // Halves go to the even neighbour in the default rounding mode: 12.5 gives 12 and 13.5 gives
    // 14.
    return static_cast<int>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
}

} // namespace

QColor rgba(int r, int g, int b, double alpha) {
    QColor color(r, g, b);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QColor opaque(Rgb color) {
    return QColor(static_cast<QRgb>(0xFF000000u | color));
}

QImage filledCanvas(int width, int height, Rgb color) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(opaque(color));
    return canvas;
}

void beginPainting(QPainter& painter, QImage& canvas) {
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void fillRect(QPainter& painter, double x, double y, double width, double height, const QColor& color) {
    // A negative size is turned round rather than dropped: x 10 with width -4 covers 6 to 10.
    painter.fillRect(QRectF(x, y, width, height).normalized(), color);
}

void setStroke(QPainter& painter, const QColor& color, double width) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Without this, drawPath would also fill the area an open path encloses.
    painter.setBrush(Qt::NoBrush);
}

void addGreyNoise(QImage& canvas, double amplitude, const RandomSource& random) {
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // One draw per pixel serves all three channels, so the brightness shifts but not the
            // hue: amplitude 10 and a draw of 0.9 add 4 to each.
            double delta = (random() - 0.5) * amplitude;
            QRgb p = row[x];
            row[x] = qRgba(clampedChannel(qRed(p) + delta), clampedChannel(qGreen(p) + delta),
                           clampedChannel(qBlue(p) + delta), qAlpha(p));
        }
    }
}

QImage finishedTexture(const QImage& canvas) {
    return canvas.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace tc
