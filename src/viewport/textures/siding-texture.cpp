// Grooved plywood siding: one 4 × 8 ft sheet per tile.
#include "procedural-textures.h"
#include "texture-painting.h"

namespace tc {

QImage drawSidingTexture(Rgb color, const RandomSource& random) {
    constexpr int W = 512, H = 1024;
    QImage canvas = filledCanvas(W, H, color);
    QPainter painter;
    beginPainting(painter, canvas);

    for (int i = 0; i < 300; ++i) {
        double y = random() * H;
        double a = 0.03 + 0.06 * random();
        QColor grain = random() < 0.5 ? rgba(255, 255, 255, a) : rgba(0, 0, 0, 1.5 * a);
        setStroke(painter, grain, 1 + 2 * random());
        painter.drawLine(QPointF(0, y), QPointF(W, y + (random() - 0.5) * 4));
    }

    // Six groove spacings per 4 ft sheet: a groove every 8 inches, with a lit edge beside it.
    for (int k = 1; k <= 5; ++k) {
        double x = k * W / 6.0;
        fillRect(painter, x - 2, 0, 4, H, rgba(0, 0, 0, 0.55));
        fillRect(painter, x + 2, 0, 1, H, rgba(255, 255, 255, 0.25));
    }

    // Both sheet edges darken, so repeated tiles show a joint every 4 ft.
    fillRect(painter, 0, 0, 2, H, rgba(0, 0, 0, 0.35));
    fillRect(painter, W - 2, 0, 2, H, rgba(0, 0, 0, 0.35));
    painter.end();
    return finishedTexture(canvas);
}

} // namespace tc
