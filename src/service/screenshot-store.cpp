#include "screenshot-store.h"

#include "json-text.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>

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
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Valid UTF-8 throughout, for every string of a JSON value.
Json withValidText(const Json& value) {
    if (value.is_string()) return validUtf8(value.get<std::string>());
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value) out.push_back(withValidText(item));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) out[validUtf8(key)] = withValidText(item);
        return out;
    }
    return value;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Creates `file` only when nothing of that name exists ("x": fails on an existing file, and on a
// link planted in its place), and writes all of bytes. False when the name is taken; throws when
// the file cannot be written.
bool writeNew(const std::filesystem::path& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    if (out == nullptr) {
        std::error_code ignored;
        if (std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found)
            return false;
        throw std::runtime_error("cannot create " + file.filename().string());
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw std::runtime_error("cannot write " + file.filename().string());
    }
    return true;
}

} // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

ScreenshotStore::ScreenshotStore(std::filesystem::path folder)
    : folder_(std::move(folder)), random_(std::random_device{}()) {}

std::string ScreenshotStore::nextName() {
    std::lock_guard lock(mutex_);
    char tail[32];
    std::snprintf(tail, sizeof tail, "-%llu-%08llx", static_cast<unsigned long long>(++counter_),
                  static_cast<unsigned long long>(random_() & 0xffffffffu));
    return "screenshot-" + utcStamp() + tail;
}

std::string ScreenshotStore::save(const std::string& png, const Json& fields) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) throw std::runtime_error("cannot create the screenshot folder: " + error.message());

    const std::string text = toJsonText(withValidText(fields), 2) + "\n";
    // A name is taken only by another copy of the service on the same folder; a few fresh tries
    // find a free one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = nextName();
        if (!writeNew(folder_ / (name + ".png"), png)) continue;
        try {
            if (!writeNew(folder_ / (name + ".json"), text)) throw std::runtime_error("the name is taken");
        } catch (...) {
            std::filesystem::remove(folder_ / (name + ".png"), error);
            throw;
        }
        return name;
    }
    throw std::runtime_error("cannot find a free name for the screenshot");
}

} // namespace tc
