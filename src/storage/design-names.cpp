#include "design-names.h"

#include "json-text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace tc {

namespace {

std::string sizePart(const ShedConfig& design, std::string_view key, double substitute, MissingSize missing) {
    const std::optional<double> value = numberAt(design, key);
    // Zero counts as missing, and so does negative zero, which compares equal to it; a negative
    // size is printed as it stands.
    if (value && *value != 0) return plainNumberText(*value);
    return missing == MissingSize::substitute ? plainNumberText(substitute) : "?";
}

bool isJsWhiteSpace(std::uint32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 || c == 0x2028 || c == 0x2029 ||
        c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF)
        return true;
    return c >= 0x2000 && c <= 0x200A;
}

// The code point that starts at `at` and its length in bytes, or nothing for a byte that does not
// start a well-formed UTF-8 sequence of up to three bytes (no white space needs four).
std::optional<std::pair<std::uint32_t, std::size_t>> codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return std::pair{std::uint32_t{lead}, std::size_t{1}};
    // Continuation bytes and the lead bytes of four-byte sequences match neither pattern, so they
    // get length 0 and yield nothing.
    std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    std::uint32_t c = lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C2 A0 starts with 0x02, then (0x02 << 6) | 0x20
        // gives 0xA0, the no-break space.
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return std::pair{c, length};
}

// The length of the well-formed UTF-8 sequence that starts at `at` (Unicode's table of well-formed
// byte sequences: no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
std::size_t wellFormedLengthAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would spell a value under U+0800, which fits in two
        // bytes; after ED, one above 9F would spell a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would stay under U+10000, which needs only three bytes;
        // after F4, one above 8F would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test must come first, as it keeps byte(1) and the loop below inside the text.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

// The length of the white space character that ends at `end`, or 0.
std::size_t whiteSpaceEndingAt(std::string_view text, std::size_t end) {
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        auto c = codePointAt(text, end - length);
        // The sequence must end exactly at `end`. For a text ending in E3 80 80 (U+3000), lengths
        // 1 and 2 start on a continuation byte and decode to nothing, and length 3 matches.
        if (c && c->second == length) return isJsWhiteSpace(c->first) ? length : 0;
    }
    return 0;
}

} // namespace

std::string shedSizeText(const ShedConfig& design, MissingSize missing, std::string_view separator) {
    std::string text = sizePart(design, "WIDTH", 10, missing);
    text += separator;
    text += sizePart(design, "DEPTH", 16, missing);
    return text;
}

std::string defaultShedName(const ShedConfig& design, MissingSize missing) {
    return shedSizeText(design, missing, SIZE_PLAIN_X) + " Shed";
}

std::string shedNameOrDefault(const ShedConfig& design, MissingSize missing) {
    std::string name = textOr(design, "NAME", "");
    return name.empty() ? defaultShedName(design, missing) : name;
}

std::string trimName(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        auto c = codePointAt(text, begin);
        if (!c || !isJsWhiteSpace(c->first)) break;
        begin += c->second;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t length = whiteSpaceEndingAt(text, end);
        // A character that reaches back past `begin` ends the loop, so end - begin cannot wrap
        // below zero.
        if (length == 0 || end - length < begin) break;
        end -= length;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string wellFormedName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = wellFormedLengthAt(text, at);
        if (length == 0) {
            // One byte is consumed per replacement, so scanning resumes right after it: E2 82
            // followed by "a" gives two replacement characters and then "a".
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

bool isBlankName(std::string_view text) {
    return trimName(text).empty();
}

std::string uniqueDesignName(const std::string& name, const std::vector<std::string>& taken) {
    auto isTaken = [&taken](const std::string& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) != taken.end();
    };
    if (name.empty()) return name; // nameless records are shown by their default names
    std::string candidate = name;
    // At most taken.size() + 1 candidates: one of them is free.
    for (std::size_t n = 2; isTaken(candidate); ++n) candidate = name + " (" + std::to_string(n) + ")";
    return candidate;
}

} // namespace tc
