// The request split into words, numbers and marks: the only pass over the raw bytes, so every
// later step works on a short list and no input can make it slow.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct RequestWord {
    enum class Kind { word, number, mark };
    Kind kind = Kind::word;
    // Lower-case letters of a word, the digits of a number as written, or the mark ("'", "\"", "/",
    // "%", ",", ".", ";", ":", "!", "?", "x" for the multiplication sign).
    std::string_view text{};
    double value = 0;      // numbers only; a number too large for a double is 1e308
    std::size_t begin = 0; // byte range in the request
    std::size_t end = 0;
};

// Splits `request` into words (ASCII letters, and any bytes from 0x80 up that are not a known
// mark, so foreign words stay whole and are simply not understood), numbers (digits with at most
// one decimal point) and marks. Everything else separates. Letters and digits split each other:
// "12x16" is 12, "x", 16. `lowered` receives the lower-case copy that the texts point into; it must
// outlive the result. Linear in the request's length.
std::vector<RequestWord> splitRequest(std::string_view request, std::string& lowered);

// `text` with A to Z in lower case; every other byte as it is.
std::string lowered(std::string_view text);

// `text` with invalid UTF-8 and control characters dropped, runs of spaces folded, and cut to at
// most `maxCodePoints` code points (with "…" when cut): safe to put in a JSON string and a sentence.
std::string printableText(std::string_view text, std::size_t maxCodePoints);

} // namespace tc
