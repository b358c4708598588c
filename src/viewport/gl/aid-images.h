// The label images of the view's aids, painted once with QPainter.
#pragma once

#include <QImage>
#include <string_view>

namespace tc {

// 512 × 128: the text centred at (256, 68), light 64 px sans-serif, outlined in black at 35 %
// with a 3 px round-joined stroke, then filled white at 55 %.
QImage wallLabelImage(std::string_view text);

// 256 × 64: a rounded rectangle (inset 4 px, radius 8) in rgba(20, 20, 40, 0.85) outlined 2 px in
// #ffdd44, the text centred in bold 28 px sans-serif in #ffee88.
QImage measurementLabelImage(std::string_view text);

} // namespace tc
