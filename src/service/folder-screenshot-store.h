// The debug screenshots kept in one folder: <name>.png and <name>.json of the fields, two-space
// JSON.
#pragma once

#include "screenshot-store.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>

namespace tc {

class FolderScreenshotStore final : public ScreenshotStore {
  public:
    // Files go to `folder`, created on the first save when missing. The PNGs in the folder,
    // whoever wrote them, count towards maxBytes.
    explicit FolderScreenshotStore(std::filesystem::path folder,
                                   std::int64_t maxBytes = DEFAULT_SCREENSHOT_BYTES);

    // A file left half-written is removed.
    std::string save(const std::string& png, const Json& fields) override;
    std::optional<StoredScreenshot> load(const std::string& name) override;

  private:
    std::string nextName();
    std::int64_t storedBytes() const;

    std::filesystem::path folder_;
    std::int64_t maxBytes_;
    std::mutex mutex_;
    std::mt19937_64 random_;
    std::uint64_t counter_ = 0;
    std::mutex saving_; // one save at a time, from counting to writing
};

} // namespace tc
