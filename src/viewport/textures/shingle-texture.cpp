// Three-tab asphalt shingles: seven courses per 3 × 3 ft tile, tabs one foot wide, alternate
// courses offset by half the tile.
#include "procedural-textures.h"
#include "texture-painting.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

double wrap(double x, double size) {
    return std::fmod(std::fmod(x, size) + size, size);
}

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

QImage drawShingleTexture(Rgb color, const RandomSource& random) {
    constexpr int S = 1024;
    const int R = color >> 16 & 0xFF, G = color >> 8 & 0xFF, B = color & 0xFF;
    const double course = S / 7.0, tab = S / 3.0;
    QImage canvas = filledCanvas(S, S, color);
    QPainter painter;
    beginPainting(painter, canvas);

    for (int e = 0; e < 7; ++e) {
        const double y = S - (e + 1) * course;
        const double offset = e % 2 == 0 ? 0 : S / 2.0;

        // Tabs with a little brightness jitter; the 2-pixel gaps show the base colour.
        for (int j = -1; j <= 3; ++j) {
            double x = wrap(offset + j * tab, S);
            int d = static_cast<int>(std::floor(random() * 16)) - 8;
            QColor shade(clampByte(R + d), clampByte(G + d), clampByte(B + d));
            fillRect(painter, x, y, tab - 2, course, shade);
            if (x + tab > S) fillRect(painter, 0, y, x + tab - S - 2, course, shade);
        }

        // Shadow under the course above.
        const double bottom = y + course;
        fillRect(painter, 0, bottom - 3, S, 3, rgba(0, 0, 0, 0.6));
        fillRect(painter, 0, bottom - 5, S, 2, rgba(60, 60, 62, 0.4));

        // Slots between the tabs, over the upper part of the course.
        for (int j = -1; j <= 3; ++j) {
            double x = wrap(offset + j * tab, S);
            fillRect(painter, x - 1, y, 3, 0.55 * course, rgba(0, 0, 0, 0.55));
            if (x < 3) fillRect(painter, S - 3 + x, y, 3, 0.55 * course, rgba(0, 0, 0, 0.55));
        }
    }
    painter.end();
    addGreyNoise(canvas, 12, random);
    return finishedTexture(canvas);
}

} // namespace tc
