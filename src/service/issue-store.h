// The issues filed through the service, kept in the service's own SQLite database. Numbers count
// up from 1 in each database without gaps, also when several threads (or several copies of the
// service on one data folder) file at once.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tc {

struct IssueRecord {
    long long number = 0;
    std::string title{};
    std::string body{};
    std::vector<std::string> labels{};
    std::string created{}; // UTC, "2026-05-04T13:02:11Z"
};

class IssueStore {
  public:
    // Opens the database at `file`, creating it and its table when missing, in write-ahead
    // logging mode. A file that cannot be opened or is not an issue database leaves the store
    // unusable, with error() saying why.
    explicit IssueStore(const std::filesystem::path& file);
    ~IssueStore();
    IssueStore(const IssueStore&) = delete;
    IssueStore& operator=(const IssueStore&) = delete;

    // Empty while the store is usable.
    const std::string& error() const { return error_; }

    // Stores an issue under the next number and returns that number. The texts are stored exactly
    // as given (they reach SQLite only as bound parameters); `number` of the record is ignored.
    // Throws std::runtime_error when the store is unusable or SQLite fails.
    long long file(const IssueRecord& issue);

    // Every issue, oldest (lowest number) first. Throws std::runtime_error as file() does.
    std::vector<IssueRecord> all();

    // The issue with this number, or nothing. Throws std::runtime_error as file() does.
    std::optional<IssueRecord> find(long long number);

  private:
    void requireUsable() const;

    std::mutex mutex_; // one connection, used by one thread at a time
    sqlite3* db_ = nullptr;
    std::string error_;
};

} // namespace tc
