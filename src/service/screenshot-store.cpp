/*
 * Makes screenshot names and repairs text so that it is valid UTF-8. Repair walks a string one
 * sequence at a time, copying the well-formed ones and replacing other bytes, and a recursive pass
 * applies this throughout a JSON value. Names join the UTC second with a counter and random bits
 * from the caller, which must keep the counter itself, since nothing is remembered here.
 */
#include "screenshot-store.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tc {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the byte there starts none.
std::size_t sequenceLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;  // no overlong forms
        if (c == 0xED) high = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its later bytes are read.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so valid text right after it survives: E2 82 41 gives two
            // U+FFFD and then "A".
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

Json withValidText(const Json& value) {
    if (value.is_string()) return validUtf8(value.get<std::string>());
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value) out.push_back(withValidText(item));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        // Keys that become equal once repaired share one entry, and the later value wins.
        for (const auto& [key, item] : value.items()) out[validUtf8(key)] = withValidText(item);
        return out;
    }
    return value;
}

std::string screenshotName(std::uint64_t counter, std::uint64_t random) {
    char tail[40];
    // The mask keeps the low 32 bits, so the hex part is exactly 8 digits: counter 7 with random
    // 0x1ABCD1234 gives "-7-abcd1234".
    std::snprintf(tail, sizeof tail, "-%llu-%08llx", static_cast<unsigned long long>(counter),
                  static_cast<unsigned long long>(random & 0xffffffffu));
    return "screenshot-" + utcStamp() + tail;
}

} // namespace tc
