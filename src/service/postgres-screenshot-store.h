// The debug screenshots kept in a PostgreSQL database that several servers share, the PNG as bytea.
#pragma once

#include "postgres-database.h"
#include "screenshot-store.h"

#include <memory>
#include <mutex>
#include <random>

namespace tc {

class PostgresScreenshotStore final : public ScreenshotStore {
  public:
    // database must not be null.
    explicit PostgresScreenshotStore(std::shared_ptr<PostgresDatabase> database,
                                     std::int64_t maxBytes = DEFAULT_SCREENSHOT_BYTES);

    std::string save(const std::string& png, const Json& fields) override;
    std::optional<StoredScreenshot> load(const std::string& name) override;

  private:
    std::string nextName();

    std::shared_ptr<PostgresDatabase> database_;
    std::int64_t maxBytes_;
    std::mutex mutex_;
    std::mt19937_64 random_;
    std::uint64_t counter_ = 0;
};

} // namespace tc
