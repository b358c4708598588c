// The budget of the work made from one design: the cut list and cutting plan, comparisons,
// elevations in every format, the build plan in both forms, the exports, and whatever is made from
// a design later. The design budget bounds what the engine frames, yet a design within it (a
// thousand-foot shed at one-inch spacings) still holds some 80,000 pieces, and a document listing
// each of them, or the boards they are cut from, would take minutes and gigabytes. So each product
// measures the design's pieces before its work starts and refuses a design past these limits,
// naming the limit. Each is far above the heaviest real design (about 1,300 pieces, 400 boards,
// 90 marks), so only absurd designs meet them; under them every product takes well under 2 s and
// 512 MB.
#pragma once

#include "design-budget.h"

#include <cstddef>

namespace tc {

// Framing pieces of the cut list, a header's plies and each gusset counted: the members an
// elevation draws and dimensions, the cuts the plan places and the labels it prints: under a quarter of the boxes the
// design budget's triangles could make (12 triangles a box).
inline constexpr std::size_t MAX_WORK_PIECES = 20'000;
static_assert(MAX_WORK_PIECES * 12 * 4 < MAX_DESIGN_TRIANGLES);
// Saw cuts from stock, a piece longer than any stock counting once for each stock length it
// spans: an upper bound on the boards bought, each a bar of the cutting plan.
inline constexpr std::size_t MAX_WORK_SAW_CUTS = 20'000;
// Marks of the cut list: its rows, a table line each in the documents and the comparison.
inline constexpr std::size_t MAX_WORK_MARKS = 2'000;
// Pixels of one image drawn from the design (a view of the build plan, a rendered PNG), as many as
// a large monitor shows: each costs a colour and a depth value in the software renderer and again
// in the image read back from it, and the renderer's time grows with them.
inline constexpr long long MAX_IMAGE_PIXELS = 2560LL * 1600;

} // namespace tc
