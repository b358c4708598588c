// Wood grain for the lumber: the grain runs down the image, which the meshes lay along each piece.
#include "procedural-textures.h"
#include "texture-painting.h"

#include <QPainterPath>

namespace tc {

QImage drawWoodTexture(const RandomSource& random) {
    constexpr int W = 256, H = 512, LINES = 28;
    QImage canvas = filledCanvas(W, H, WOOD_TEXTURE_COLOR);
    QPainter painter;
    beginPainting(painter, canvas);

    for (int k = 0; k < LINES; ++k) {
        double x0 =
            static_cast<double>(k) / LINES * W + (random() - 0.5) * (static_cast<double>(W) / LINES) * 0.6;
        double width = 0.5 + 1.5 * random();
        double a = 0.06 + 0.1 * random();
        QColor grain = random() > 0.35 ? rgba(0, 0, 0, a) : rgba(255, 255, 255, 0.5 * a);
        QPainterPath line(QPointF(x0, 0));
        for (int y = 0; y <= H; y += 32) line.lineTo(x0 + (random() - 0.5) * 2, y);
        setStroke(painter, grain, width);
        painter.drawPath(line);
    }
    painter.end();
    addGreyNoise(canvas, 10, random);
    return finishedTexture(canvas);
}

} // namespace tc
