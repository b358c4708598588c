/*
 * Keeps issues in PostgreSQL through a shared PostgresDatabase, each operation a single
 * parameterised statement, so this class needs no lock or cache of its own. Filing takes a number
 * from a counter row and inserts the issue with it. Paging and lookup share one column list and
 * turn rows into records by position. Issue text is sent and read as bytes, while numbers travel
 * as decimal text.
 */
#include "postgres-issue-store.h"

#include <algorithm>
#include <stdexcept>

namespace tc {
namespace {

// Read as bytes: the number as its text, the other columns as they were stored.
constexpr const char* COLUMNS = "SELECT number::text, title, body, labels, created FROM tc_issues";

SqlValue text(std::string value) {
    return {.bytes = std::move(value), .binary = false};
}

SqlValue bytes(std::string value) {
    return {.bytes = std::move(value), .binary = true};
}

const std::string& valueOf(const std::optional<std::string>& value) {
    static const std::string none;
    return value ? *value : none;
}

// The indexes follow the column order of COLUMNS, so change both together. A null text column
// becomes empty, but a null number makes std::stoll throw.
IssueRecord issueOf(const std::vector<std::optional<std::string>>& row) {
    return {.number = std::stoll(valueOf(row.at(0))),
            .title = valueOf(row.at(1)),
            .body = valueOf(row.at(2)),
            .labels = labelsOf(valueOf(row.at(3))),
            .created = valueOf(row.at(4))};
}

} // namespace

PostgresIssueStore::PostgresIssueStore(std::shared_ptr<PostgresDatabase> database)
    : database_(std::move(database)) {
    if (!database_) throw std::invalid_argument("PostgresIssueStore: no database");
}

std::string PostgresIssueStore::problem() {
    return database_->problem();
}

long long PostgresIssueStore::file(const IssueRecord& issue) {
    // One statement, so one transaction: the counter's row lock orders servers filing at once,
    // and an insert that fails takes the counter back with it.
    const SqlRows rows = database_->run(
        "WITH next AS (UPDATE tc_issue_counter SET last = last + 1 RETURNING last)"
        " INSERT INTO tc_issues(number, title, body, labels, created)"
        " SELECT last, $1, $2, $3, $4 FROM next RETURNING number",
        {bytes(issue.title), bytes(issue.body), bytes(labelsText(issue.labels)), bytes(issue.created)});
    // Without a counter row the UPDATE yields nothing, so nothing is inserted and no row returns.
    if (rows.size() != 1) throw std::runtime_error("the database did not number the issue");
    return std::stoll(valueOf(rows[0].at(0)));
}

std::vector<IssueRecord> PostgresIssueStore::page(long long skip, int count) {
    // The sort names tc_issues.number because a bare number would mean the text output column,
    // putting 10 before 9. Negative arguments become 0, as PostgreSQL refuses a negative LIMIT or
    // OFFSET.
    const SqlRows rows = database_->run(
        std::string(COLUMNS) + " ORDER BY tc_issues.number LIMIT $1 OFFSET $2",
        {text(std::to_string(std::max(0, count))), text(std::to_string(std::max(0LL, skip)))}, true);
    std::vector<IssueRecord> issues;
    issues.reserve(rows.size());
    for (const auto& row : rows) issues.push_back(issueOf(row));
    return issues;
}

long long PostgresIssueStore::count() {
    return std::stoll(valueOf(database_->run("SELECT count(*) FROM tc_issues").at(0).at(0)));
}

std::optional<IssueRecord> PostgresIssueStore::find(long long number) {
    const SqlRows rows = database_->run(std::string(COLUMNS) + " WHERE tc_issues.number = $1",
                                        {text(std::to_string(number))}, true);
    if (rows.empty()) return std::nullopt;
    return issueOf(rows[0]);
}

} // namespace tc
