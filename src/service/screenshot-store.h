// The debug screenshots clients upload: each PNG and a JSON of the fields sent with it, kept in
// one folder under names this store makes. A client never names a file, so nothing it sends can
// reach outside the folder or replace an earlier upload.
#pragma once

#include "config-readers.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>

namespace tc {

class ScreenshotStore {
  public:
    // Files go to `folder`, created on the first save when missing.
    explicit ScreenshotStore(std::filesystem::path folder);

    // Writes `png` as <name>.png and `fields` as two-space JSON <name>.json, and returns <name>:
    // "screenshot-" + the UTC time (20260504-130211) + a counter and random hex, new in the folder.
    // Text in `fields` that is not valid UTF-8 has its stray bytes replaced by U+FFFD, so the JSON
    // file always reads again. Safe to call from many threads. Throws std::runtime_error when the
    // folder or a file cannot be written; a file left half-written is removed.
    std::string save(const std::string& png, const Json& fields);

  private:
    std::string nextName();

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::mt19937_64 random_;
    std::uint64_t counter_ = 0;
};

// `text` with every byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text);

} // namespace tc
