// A stand-in for the fonts' metrics: every character (code point) half an em wide, so widths in
// the tests are easy to work out by hand.
#pragma once

#include "page-model.h"

namespace tc::test {

inline double fakeWidth(std::string_view text, FontFace, double size) {
    double characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * size / 2;
}

inline const TextMeasure FAKE_MEASURE = fakeWidth;

} // namespace tc::test
