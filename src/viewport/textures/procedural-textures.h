// The procedural textures, drawn with QPainter. Each call draws a new image; `random` supplies
// every random value of the recipe in order. Images are Format_RGBA8888, opaque, with row 0 at the
// top, and all of them tile seamlessly when repeated.
#pragma once

#include "color-schemes.h"
#include "random-source.h"

#include <QImage>

namespace tc {

inline constexpr Rgb DEFAULT_SIDING_TEXTURE_COLOR = 0xC8A06A;
inline constexpr Rgb DEFAULT_SHINGLE_TEXTURE_COLOR = 0x2A2A2A;
inline constexpr Rgb WOOD_TEXTURE_COLOR = 0x6F4B26;

// One 4 × 8 ft sheet of grooved plywood in `color`, 512 × 1024: grain lines, five grooves (every
// 8 in.) with a highlight, dark sheet edges on both sides.
QImage drawSidingTexture(Rgb color, const RandomSource& random);

// Seven courses of three-tab shingles in `color`, 1024 × 1024 (one 3 × 3 ft tile): jittered tabs,
// course shadows, slots, per-pixel noise.
QImage drawShingleTexture(Rgb color, const RandomSource& random);

// Wood grain in #6F4B26 running down the image, 256 × 512 (1.2 ft across × 4 ft along a piece).
QImage drawWoodTexture(const RandomSource& random);

// Grass with the lettered rows "TAVISH" / "CORROW", 1024 × 1024; words cut by an edge continue on
// the opposite edge.
QImage drawGroundTexture(const RandomSource& random);

} // namespace tc
