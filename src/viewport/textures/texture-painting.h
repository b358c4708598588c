// Drawing helpers shared by the texture recipes, which are written in terms of RGBA colours with
// fractional alpha, antialiased rectangles and lines with fractional coordinates, and per-pixel noise.
#pragma once

#include "color-schemes.h"
#include "random-source.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace tc {

// rgba(r, g, b, alpha) with alpha in [0, 1].
QColor rgba(int r, int g, int b, double alpha);
QColor opaque(Rgb color);

// An opaque canvas of width × height filled with `color`, ready for QPainter.
QImage filledCanvas(int width, int height, Rgb color);

// A painter with antialiasing on, as thin lines and fractional rectangles need it.
void beginPainting(QPainter& painter, QImage& canvas);

// Fills x, y, width, height (pixels, fractional allowed).
void fillRect(QPainter& painter, double x, double y, double width, double height, const QColor& color);

// Strokes with flat ends and mitred joins at a fractional width.
void setStroke(QPainter& painter, const QColor& color, double width);

// Moves R, G and B of every pixel, row by row from the top, by the same (r - 0.5) · amplitude
// and clamps to 0..255. The canvas must be opaque (its channels are then not premultiplied).
void addGreyNoise(QImage& canvas, double amplitude, const RandomSource& random);

// The finished texture in the format the renderer uploads.
QImage finishedTexture(const QImage& canvas);

} // namespace tc
