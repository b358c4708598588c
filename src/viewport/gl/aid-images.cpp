/*
 * Paints text into transparent, premultiplied RGBA images. The wall label turns its text into a
 * path, which can be outlined and filled separately, while the measurement label draws text
 * directly over a framed box. Both read the text as UTF-8 of the given length, so it needs no
 * terminating null.
 */
#include "aid-images.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tc {

namespace {

QFont sansFont(int pixelSize, int weight) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The text's path with its centre at `center`.
QPainterPath centredText(const QString& text, const QFont& font, QPointF center) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The box encloses the glyph outlines themselves, so the visible shapes are centred, not the
    // line height: text without descenders sits as centrally as text with them.
    const QRectF box = path.boundingRect();
    path.translate(center - box.center());
    return path;
}

} // namespace

QImage wallLabelImage(std::string_view text) {
    QImage image(512, 128, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path =
        centredText(QString::fromUtf8(text.data(), qsizetype(text.size())), sansFont(64, 300), {256, 68});
    // The stroke straddles the outline, so the fill has to come second to lie over its inner half.
    painter.strokePath(path, QPen(QColor(0, 0, 0, int(0.35 * 255)), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(255, 255, 255, int(0.55 * 255)));
    return image;
}

QImage measurementLabelImage(std::string_view text) {
    QImage image(256, 64, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0xdd, 0x44), 2));
    painter.setBrush(QColor(20, 20, 40, int(0.85 * 255)));
    painter.drawRoundedRect(QRectF(4, 4, 248, 56), 8, 8);
    painter.setPen(QColor(0xff, 0xee, 0x88));
    // A long metric or many-digit text steps down from 28 px until it fits inside the frame.
    const QString label = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // The frame is 248 px wide, so a limit of 236 leaves 6 px on either side. The search stops at
    // 12 px even when the text is still wider.
    int size = 28;
    while (size > 12 && QFontMetricsF(sansFont(size, 700)).horizontalAdvance(label) > 236) --size;
    painter.setFont(sansFont(size, 700));
    painter.drawText(QRectF(0, 0, 256, 64), Qt::AlignCenter, label);
    return image;
}

} // namespace tc
