// Where the debug screenshots clients upload are kept: each PNG with a JSON of the fields sent
// with it, under a name the store makes, in the data folder or in a shared PostgreSQL database.
// A client never names what is stored, so nothing it sends can reach outside the store or replace
// an earlier upload; and the store as a whole has a size it will not grow past.
#pragma once

#include "config-readers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tc {

// What all stored screenshots together may take by default.
inline constexpr std::int64_t DEFAULT_SCREENSHOT_BYTES = 1LL << 30;

struct StoredScreenshot {
    std::string png{};
    Json fields{};
};

class ScreenshotStore {
  public:
    virtual ~ScreenshotStore() = default;

    // Keeps `png` and `fields` and returns the name they are kept under: "screenshot-" + the UTC
    // time (20260504-130211) + a counter and random hex. Text in `fields` that is not valid UTF-8
    // has its stray bytes replaced by U+FFFD. Safe to call from many threads. Throws
    // RequestRefused 507 when the store would grow past its size, std::runtime_error when it
    // cannot keep them (nothing is left half-kept).
    virtual std::string save(const std::string& png, const Json& fields) = 0;

    // What was kept under `name`, or nothing. Throws std::runtime_error when it cannot be read.
    virtual std::optional<StoredScreenshot> load(const std::string& name) = 0;
};

// `text` with every byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text);

// `value` with validUtf8 applied to every string and key in it.
Json withValidText(const Json& value);

// A new screenshot name: "screenshot-" + the UTC time + "-" + counter + "-" + 8 random hex digits.
std::string screenshotName(std::uint64_t counter, std::uint64_t random);

} // namespace tc
