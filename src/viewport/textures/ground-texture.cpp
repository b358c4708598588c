// The lettered grass under the shed: one 25 × 25 ft tile, repeated four times each way.
#include "procedural-textures.h"
#include "texture-painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace tc {

namespace {

constexpr int S = 1024;
constexpr Rgb GRASS = 0x2D5A27;

void drawGrass(QPainter& painter, const RandomSource& random) {
    for (int i = 0; i < 4000; ++i) {
        double x = random() * S, y = random() * S;
        double a = 1 + 3 * random();
        QColor blade = random() < 0.5 ? rgba(60, 110, 40, 0.15 + 0.15 * random())
                                      : rgba(20, 50, 15, 0.10 + 0.15 * random());
        setStroke(painter, blade, 0.6 + 0.6 * random());
        painter.drawLine(QPointF(x, y), QPointF(x + (random() - 0.5) * a, y + a));
    }
}

// Sixteen rows alternating the two words, three anchors a row, odd rows shifted by a sixth. Each
// anchor is also drawn one tile left and right, so a word cut by an edge goes on at the other.
void drawLettering(QPainter& painter) {
    QFont font;
    font.setFamily("sans-serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    QFontMetricsF metrics(font);
    // Centre each word on its anchor, vertically on the middle of its ink box.
    const double baselineDrop = (metrics.ascent() - metrics.descent()) / 2;

    const QColor shadow = rgba(15, 38, 12, 0.45), light = rgba(80, 140, 55, 0.18);
    for (int n = 0; n < S / 64; ++n) {
        const QString word = n % 2 == 0 ? QStringLiteral("TAVISH") : QStringLiteral("CORROW");
        const double halfWidth = metrics.horizontalAdvance(word) / 2;
        const double y = 64.0 * n + 32;
        const double shift = n % 2 == 0 ? 0 : S / 6.0;
        for (int k = 0; k < 3; ++k) {
            double anchor = std::fmod((k + 0.5) * S / 3.0 + shift, S);
            for (double x : {anchor - S, anchor, anchor + S}) {
                painter.setPen(shadow);
                painter.drawText(QPointF(x - halfWidth, y + baselineDrop), word);
                painter.setPen(light);
                painter.drawText(QPointF(x - halfWidth, y + 2 + baselineDrop), word);
            }
        }
    }
}

} // namespace

QImage drawGroundTexture(const RandomSource& random) {
    QImage canvas = filledCanvas(S, S, GRASS);
    QPainter painter;
    beginPainting(painter, canvas);
    drawGrass(painter, random);
    drawLettering(painter);
    painter.end();
    return finishedTexture(canvas);
}

} // namespace tc
