// Pixel statistics for checking drawn textures without golden images.
#pragma once

#include <QColor>
#include <QImage>

namespace tc::test {

struct MeanColor {
    double r = 0, g = 0, b = 0;
    double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// Mean colour over the pixels x0 <= x < x1, y0 <= y < y1.
inline MeanColor meanColor(const QImage& image, int x0, int y0, int x1, int y1) {
    MeanColor m;
    double n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            QColor c = image.pixelColor(x, y);
            m.r += c.red(), m.g += c.green(), m.b += c.blue(), ++n;
        }
    m.r /= n, m.g /= n, m.b /= n;
    return m;
}

} // namespace tc::test
