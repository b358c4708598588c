// Splitting a text into lines that fit a width in a given font.
#pragma once

#include "page-model.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

// The lines of `text` set in `face` at `size`, each no wider than `width` points as `measure`
// gives it. Words are separated by spaces and fill each line greedily; the space at a break is
// dropped, runs of spaces inside a line are kept. A word wider than a line on its own is broken
// between characters (never inside a UTF-8 sequence); a line holds at least one character, so a
// width too small for any gives one character a line. An empty text gives one empty line.
std::vector<std::string> wrapText(std::string_view text, double width, FontFace face, double size,
                                  const TextMeasure& measure);

// `text` when it fits `width`, otherwise its longest start that fits with "…" after it (trailing
// spaces dropped), or "…" alone when not even one character fits.
std::string fitText(std::string_view text, double width, FontFace face, double size,
                    const TextMeasure& measure);

} // namespace tc
