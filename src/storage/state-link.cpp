/*
 * Writes a design, view and camera into the query of a link and reads them back. buildStateLink
 * passes each value through formEncode. readStateLink cuts the query out of the link, splits it
 * into pairs and only then runs formDecode on them, so an encoded separator stays inside its
 * value. The config text goes on to the record reader and mergeConfig, the camera text to
 * parseCameraText. Within the length limit, a config that fails leaves the view, template and
 * camera still restored.
 */
#include "state-link.h"

#include "json-text.h"
#include "record-reader.h"

#include <charconv>
#include <cmath>

namespace tc {

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends U+FFFD, the replacement character, in UTF-8.
void appendReplacement(std::string& out) {
    out += "\xEF\xBF\xBD";
}

// Copies bytes as UTF-8, each maximal ill-formed part replaced by U+FFFD, the way browsers decode:
// overlong forms, surrogates and values beyond U+10FFFF are ill-formed.
std::string validUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t needed = 0;
        unsigned char lower = 0x80, upper = 0xBF; // allowed range of the first continuation byte
        if (lead <= 0x7F) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            // After E0 a byte below A0 would make an overlong form; after ED one above 9F would
            // make a surrogate.
            lower = lead == 0xE0 ? 0xA0 : 0x80;
            upper = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            // After F0 a byte below 90 would be overlong; after F4 one above 8F would pass
            // U+10FFFF.
            lower = lead == 0xF0 ? 0x90 : 0x80;
            upper = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            appendReplacement(out);
            ++i;
            continue;
        }
        std::size_t seen = 0;
        while (seen < needed && i + 1 + seen < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1 + seen]);
            if (next < lower || next > upper) break;
            // Only the first continuation byte has a narrowed range; later ones may be anything
            // from 80 to BF.
            lower = 0x80, upper = 0xBF;
            ++seen;
        }
        if (seen == needed)
            out.append(bytes, i, needed + 1);
        else
            appendReplacement(out); // the byte that broke the sequence is read again as a lead
        // Skips the lead and the continuation bytes accepted so far: E2 82 41 gives one U+FFFD,
        // then 41 is read as "A".
        i += 1 + seen;
    }
    return out;
}

// One number of a camera text, or nothing.
std::optional<double> cameraNumber(std::string_view piece) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would let -5 through.
    if (piece.size() > 1 && piece[0] == '+' && piece[1] != '-') piece.remove_prefix(1);
    double value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The stop check refuses trailing text such as "25ft" or "0x10", which from_chars reads only
    // in part. It also accepts "inf" and "nan", so finiteness needs its own check.
    if (piece.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The query part of a link or bare query: spaces and control characters around the link (a line
// break pasted with it) are dropped, then the fragment from "#" on, then what follows the first
// "?", if there is one, is the query.
std::string_view queryOf(std::string_view link) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    auto isSpaceOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!link.empty() && isSpaceOrControl(link.front())) link.remove_prefix(1);
    while (!link.empty() && isSpaceOrControl(link.back())) link.remove_suffix(1);
    // The fragment goes first, so a "?" inside it cannot be taken for the start of the query.
    link = link.substr(0, link.find('#'));
    if (auto question = link.find('?'); question != std::string_view::npos) link.remove_prefix(question + 1);
    return link;
}

} // namespace

std::string formEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so both halves index HEX_DIGITS within 0 to 15: byte E9 becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
            c == '-' || c == '.' || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX_DIGITS[byte >> 4];
            out += HEX_DIGITS[byte & 0xF];
        }
    }
    return out;
}

std::string formDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie within the text, so a cut-off "%4" at the end keeps its "%" as an
        // ordinary character.
        const int high = c == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += c == '+' ? ' ' : c;
        }
    }
    // Checked only once all bytes are decoded, because one character may span several escapes:
    // "%C3%A9" is a single letter.
    return validUtf8(bytes);
}

std::string buildStateLink(std::string_view base, const ShedConfig& design, std::string_view view,
                           const LinkCamera& camera) {
    std::string cam;
    // Position before target is the order parseCameraText expects when it fills its six values.
    for (const auto* point : {&camera.position, &camera.target})
        for (double value : *point) {
            if (!cam.empty()) cam += ',';
            cam += jsToFixed(value, 2);
        }
    std::string link(base);
    link += "?config=";
    link += formEncode(toJsonText(design));
    link += "&view=";
    link += formEncode(view);
    link += "&cam=";
    link += formEncode(cam);
    return link;
}

std::optional<LinkCamera> parseCameraText(std::string_view text) {
    double values[6];
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        std::optional<double> value = cameraNumber(text.substr(0, comma));
        // The count is tested before storing, so a seventh number is refused rather than written
        // past the array. A trailing comma leaves an empty last piece, which cameraNumber refuses.
        if (!value || count == 6) return std::nullopt;
        values[count++] = *value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (count != 6) return std::nullopt;
    return LinkCamera{{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
}

StateLinkContents readStateLink(std::string_view link) {
    StateLinkContents contents;
    if (link.size() > MAX_RECORD_BYTES) {
        contents.configFailed = true;
        return contents;
    }
    std::optional<std::string> config, cam;
    std::string_view query = queryOf(link);
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // Removes the pair and its "&". The last pair has no "&", so the minimum stops at the end:
        // for "a=1&b=2" it removes 4 characters, then 3.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string key = formDecode(pair.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        // A slot is filled once, so the first of repeated keys stays, even when its value is
        // empty.
        for (auto [name, slot] : {std::pair{"config", &config}, std::pair{"view", &contents.view},
                                  std::pair{"template", &contents.templateId}, std::pair{"cam", &cam}})
            if (key == name && !*slot) *slot = formDecode(value);
    }
    if (config) {
        JsonRead read = readDesignRecord(*config);
        contents.configFailed = !read.ok();
        if (read.ok()) contents.design = mergeConfig(read.value);
    }
    // A camera text that cannot be parsed just leaves camera unset; configFailed speaks only for
    // the config or an overlong link.
    if (cam) contents.camera = parseCameraText(*cam);
    return contents;
}

} // namespace tc
