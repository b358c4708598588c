// The issues kept in the service's own SQLite database in its data folder: numbers count up
// without gaps also when several copies of the service on one folder file at once.
#pragma once

#include "issue-store.h"

#include <filesystem>
#include <mutex>

struct sqlite3;

namespace tc {

class SqliteIssueStore final : public IssueStore {
  public:
    // Opens the database at `file`, creating it and its table when missing, in write-ahead
    // logging mode. A file that cannot be opened or is not an issue database leaves the store
    // unusable, with error() saying why.
    explicit SqliteIssueStore(const std::filesystem::path& file);
    ~SqliteIssueStore() override;
    SqliteIssueStore(const SqliteIssueStore&) = delete;
    SqliteIssueStore& operator=(const SqliteIssueStore&) = delete;

    // Empty while the store is usable; fixed once opened.
    const std::string& error() const { return error_; }

    std::string problem() override { return error_; }
    long long file(const IssueRecord& issue) override;
    std::vector<IssueRecord> page(long long skip, int count) override;
    long long count() override;
    std::optional<IssueRecord> find(long long number) override;

  private:
    void requireUsable() const;

    std::mutex mutex_; // one connection, used by one thread at a time
    sqlite3* db_ = nullptr;
    std::string error_;
};

} // namespace tc
