/*
 * Cuts a request into words, numbers and marks with their byte ranges, and prepares text for
 * display. splitRequest makes one pass over a lowercase copy, using wideMarkAt for typographic
 * signs and numberValue for digits. Its results view into that copy or into a constant table, so
 * the caller owns the copy and must keep it unchanged while the words are in use. printableText
 * works on its own and returns valid UTF-8 of limited length.
 */
#include "request-words.h"

#include <charconv>

namespace tc {

namespace {

// Plain ASCII ranges, independent of the locale, so no byte of a longer UTF-8 character counts as
// a digit or a letter.
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Marks written with more than one byte in UTF-8 that people type or paste: the multiplication
// sign and the typographic quotes, read as their plain ASCII forms.
struct WideMark {
    std::string_view bytes;
    std::string_view mark;
};
constexpr WideMark WIDE_MARKS[] = {
    {"\xC3\x97", "x"},      // ×
    {"\xE2\x80\xB2", "'"},  // ′ prime
    {"\xE2\x80\xB3", "\""}, // ″ double prime
    {"\xE2\x80\x99", "'"},  // ’
    {"\xE2\x80\x98", "'"},  // ‘
    {"\xE2\x80\x9C", "\""}, // “
    {"\xE2\x80\x9D", "\""}, // ”
};

// An empty result means no mark starts at `i`, and `length` is then untouched. substr shortens its
// piece at the end of the text, so a mark cut off there does not match.
std::string_view wideMarkAt(std::string_view request, std::size_t i, std::size_t& length) {
    for (const WideMark& m : WIDE_MARKS)
        if (request.substr(i, m.bytes.size()) == m.bytes) {
            length = m.bytes.size();
            return m.mark;
        }
    return {};
}

// Other ASCII signs, such as a hyphen or a bracket, only separate words: "8-foot" gives "8" and
// "foot".
constexpr std::string_view ASCII_MARKS = "'\"/%,.;:!?";

double numberValue(std::string_view digits) {
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for a double becomes a huge but finite value, so no infinity gets into
    // later sums.
    if (error == std::errc::result_out_of_range) return 1e308;
    return end == digits.data() ? 0 : value;
}

} // namespace

std::vector<RequestWord> splitRequest(std::string_view request, std::string& lowered) {
    lowered.assign(request);
    // Changing only ASCII letters keeps the byte length, so offsets in the copy are also offsets
    // in the request.
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string_view low = lowered;
    std::vector<RequestWord> words;
    std::size_t i = 0;
    const std::size_t n = low.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(low[i]);
        std::size_t wideLength = 0;
        if (c >= 0x80) {
            if (std::string_view mark = wideMarkAt(low, i, wideLength); !mark.empty()) {
                // The text is the plain form from the table, while the range covers the bytes as
                // typed: "×" reads as "x" and spans two bytes.
                words.push_back({RequestWord::Kind::mark, mark, 0, i, i + wideLength});
                i += wideLength;
                continue;
            }
        }
        // ".5" is a number, but a point right after a digit is not a leading one: "1.2.3" reads as
        // 1.2, "." and 3.
        const bool leadingPoint =
            c == '.' && i + 1 < n && isDigit(low[i + 1]) && (i == 0 || !isDigit(low[i - 1]));
        if (isDigit(c) || leadingPoint) {
            std::size_t j = i;
            // A number takes one point at most, and only with a digit after it. In "10." the point
            // is left over and becomes a mark, so it can still end the clause.
            bool point = false;
            while (j < n) {
                if (isDigit(low[j])) {
                    ++j;
                } else if (low[j] == '.' && !point && j + 1 < n && isDigit(low[j + 1])) {
                    point = true;
                    ++j;
                } else {
                    break;
                }
            }
            std::string_view digits = low.substr(i, j - i);
            words.push_back({RequestWord::Kind::number, digits, numberValue(digits), i, j});
            i = j;
            continue;
        }
        if (isLetter(c) || c >= 0x80) {
            std::size_t j = i;
            while (j < n) {
                const auto d = static_cast<unsigned char>(low[j]);
                std::size_t ignored = 0;
                // Words stop at digits, so "12x16" gives three parts. Other non-ASCII bytes stay
                // in the word, which keeps "café" whole. The first byte has already passed this
                // test, so a word is never empty.
                if (isLetter(d) || (d >= 0x80 && wideMarkAt(low, j, ignored).empty()))
                    ++j;
                else
                    break;
            }
            words.push_back({RequestWord::Kind::word, low.substr(i, j - i), 0, i, j});
            i = j;
            continue;
        }
        if (ASCII_MARKS.find(static_cast<char>(c)) != std::string_view::npos)
            words.push_back({RequestWord::Kind::mark, low.substr(i, 1), 0, i, i + 1});
        ++i;
    }
    return words;
}

// Drops invalid bytes and turns each run of spaces and control characters into one space, with
// none at the start or end.
std::string printableText(std::string_view text, std::size_t maxCodePoints) {
    std::string out;
    std::size_t codePoints = 0;
    std::size_t i = 0;
    bool space = false;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length; 0 marks a byte that cannot start a character.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        // The length is checked against the end before the following bytes are read.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length == 2) valid = c >= 0xC2; // no overlong forms
        if (valid && length == 3) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            valid = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0); // overlong, surrogates
        }
        if (valid && length == 4) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            // Refuses overlong forms and values above U+10FFFF.
            valid = c <= 0xF4 && !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
        }
        if (!valid) {
            // Skips one byte only, so an intact character after a broken one survives.
            ++i;
            continue;
        }
        if (length == 1 && (c < 0x20 || c == 0x7F || c == ' ')) {
            // The space is only remembered here and written before the next character, so one at
            // the end never appears.
            space = !out.empty();
            ++i;
            continue;
        }
        // The waiting space counts too: with a limit of 3, "ab cd" becomes "ab…". The ellipsis
        // comes on top of the limit.
        if (codePoints + (space ? 1 : 0) >= maxCodePoints) {
            out += "\xE2\x80\xA6"; // …
            return out;
        }
        if (space) {
            out += ' ';
            ++codePoints;
            space = false;
        }
        out.append(text.substr(i, length));
        ++codePoints;
        i += length;
    }
    return out;
}

// Lowers ASCII letters only, as splitRequest does; other bytes stay as they are.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace tc
