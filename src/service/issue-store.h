// Where the issues filed through the service are kept: the service's own SQLite database in its
// data folder, or a PostgreSQL database that any number of servers share. Both keep one contract,
// tested against each: numbers count up from 1 without gaps however many threads or servers file
// at once, texts are kept exactly as given, and nothing a client sends reaches the text of a query.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    virtual ~IssueStore() = default;

    // Empty while the store can be used (its database is reachable); else why not.
    virtual std::string problem() = 0;

    // Stores an issue under the next number and returns that number; `number` of the record is
    // ignored. Throws std::runtime_error when the store is unusable or its database fails.
    virtual long long file(const IssueRecord& issue) = 0;

    // At most `count` issues, oldest (lowest number) first, skipping the first `skip`. Throws as
    // file() does.
    virtual std::vector<IssueRecord> page(long long skip, int count) = 0;

    // How many issues there are. Throws as file() does.
    virtual long long count() = 0;

    // The issue with this number, or nothing. Throws as file() does.
    virtual std::optional<IssueRecord> find(long long number) = 0;
};

// Labels as the stores keep them: a JSON list of texts in one column.
std::string labelsText(const std::vector<std::string>& labels);
// The labels of such a text; a value this program did not write reads as none.
std::vector<std::string> labelsOf(const std::string& text);

} // namespace tc
