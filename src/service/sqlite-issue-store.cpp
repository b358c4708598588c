/*
 * Keeps issues as rows of one SQLite table and numbers each as it is stored. The constructor opens
 * the file, refuses one with foreign tables, then creates its own; on failure it leaves db_ null
 * and the reason in error_, which requireUsable() later throws. The four operations on issues
 * share one connection, so each locks mutex_ first, then checks usability, then prepares, binds
 * and steps a statement. A failing SQLite call in them leaves as a std::runtime_error through
 * fail().
 */
#include "sqlite-issue-store.h"


#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tc {
namespace {

// Long enough to ride out another copy's write of one issue.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Finalizes the statement on every way out, exceptions included. sqlite3_finalize() ignores a null
// pointer, so a statement that failed to prepare or was finalized early needs no check.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Call it right after the failing call: sqlite3_errmsg() describes the connection's latest error,
// which another call on db may replace.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("the issue database failed to " + what + ": " + sqlite3_errmsg(db));
}

Statement prepare(sqlite3* db, const char* sql) {
    Statement statement;
    if (sqlite3_prepare_v2(db, sql, -1, &statement.stmt, nullptr) != SQLITE_OK)
        fail(db, "prepare a statement");
    return statement;
}

// Binds text as a copy; an empty view may carry a null pointer, which SQLite would store as NULL.
void bindText(sqlite3* db, sqlite3_stmt* stmt, int index, std::string_view text) {
    const char* bytes = text.data() != nullptr ? text.data() : "";
    if (sqlite3_bind_text64(stmt, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        fail(db, "bind a value");
}

// Fetches the text before its size, since the size then counts the UTF-8 bytes just fetched. Using
// that size keeps text with a zero byte in it whole. A NULL column reads as an empty string.
std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                           : std::string();
}

// Reads columns by position, so the SELECT lists in page() and find() must keep the order number,
// title, body, labels, created.
IssueRecord rowOf(sqlite3_stmt* stmt) {
    return {.number = sqlite3_column_int64(stmt, 0),
            .title = columnText(stmt, 1),
            .body = columnText(stmt, 2),
            .labels = labelsOf(columnText(stmt, 3)),
            .created = columnText(stmt, 4)};
}

// Ends a transaction left open by a failed step, so the next call starts clean.
struct RollbackUnlessCommitted {
    sqlite3* db;
    bool committed = false;
    ~RollbackUnlessCommitted() {
        if (!committed) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

// The name of a table (or index, view, trigger) that is not ours, in `name`; empty when the file
// is new or holds only the issues. Another program's database is left alone, not joined.
int foreignTable(sqlite3* db, std::string& name) {
    Statement select;
    // Prepared directly instead of through prepare(), which throws: the constructor needs the
    // result code to fill error_. The underscore is escaped because LIKE takes a bare one as any
    // character.
    int rc = sqlite3_prepare_v2(db,
                                "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                                " AND name <> 'issues' LIMIT 1",
                                -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(select.stmt);
    if (rc == SQLITE_ROW) name = columnText(select.stmt, 0);
    // SQLITE_DONE is success too: no foreign name was found and `name` stays as it was.
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

SqliteIssueStore::SqliteIssueStore(const std::filesystem::path& file) {
    const std::string path = file.string();
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string foreign;
    if (rc == SQLITE_OK) {
        // Set before the first read of the file, so a lock held by another copy is waited for
        // already while opening.
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        sqlite3_extended_result_codes(db_, 1);
        rc = foreignTable(db_, foreign);
    }
    if (rc == SQLITE_OK && !foreign.empty()) {
        error_ =
            "the issue database \"" + path + "\" cannot be used: it holds another program's table " + foreign;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_,
                          "PRAGMA journal_mode=WAL;"
                          "PRAGMA synchronous=FULL;"
                          "CREATE TABLE IF NOT EXISTS issues("
                          " number INTEGER PRIMARY KEY,"
                          " title TEXT NOT NULL,"
                          " body TEXT NOT NULL,"
                          " labels TEXT NOT NULL,"
                          " created TEXT NOT NULL);"
                          // Reading every column proves the table is ours, not one of another
                          // program that happens to share the name.
                          "SELECT number, title, body, labels, created FROM issues LIMIT 0;",
                          nullptr, nullptr, nullptr);
    }
    // A failed open usually still yields a handle that must be closed, and its message has to be
    // read before that. Without a handle only the code's general text is left.
    if (rc != SQLITE_OK) {
        error_ = "the issue database \"" + path +
                 "\" cannot be used: " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

SqliteIssueStore::~SqliteIssueStore() {
    sqlite3_close_v2(db_);
}

void SqliteIssueStore::requireUsable() const {
    if (db_ == nullptr) throw std::runtime_error(error_);
}

long long SqliteIssueStore::file(const IssueRecord& issue) {
    std::lock_guard lock(mutex_);
    requireUsable();
    // The immediate transaction takes the write lock before the largest number is read, so a copy
    // of the service on the same file cannot take the same number in between.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db_, "start a transaction");
    // Declared before the insert statement and so destroyed after it: on a throw the statement is
    // finalized first, then the transaction is rolled back.
    RollbackUnlessCommitted transaction{db_};

    // The aggregate gives one row even for an empty table, where max is NULL: coalesce makes it 0
    // and the first number 1. With 1 and 2 stored the next is 3. The number inside `issue` is not
    // used.
    Statement insert = prepare(db_, "INSERT INTO issues(number, title, body, labels, created)"
                                    " SELECT coalesce(max(number), 0) + 1, ?1, ?2, ?3, ?4 FROM issues"
                                    " RETURNING number");
    bindText(db_, insert.stmt, 1, issue.title);
    bindText(db_, insert.stmt, 2, issue.body);
    bindText(db_, insert.stmt, 3, labelsText(issue.labels));
    bindText(db_, insert.stmt, 4, issue.created);
    if (sqlite3_step(insert.stmt) != SQLITE_ROW) fail(db_, "store an issue");
    const long long number = sqlite3_column_int64(insert.stmt, 0);
    if (sqlite3_step(insert.stmt) != SQLITE_DONE) fail(db_, "store an issue");
    // No statement may be pending when COMMIT runs. The exchange leaves null behind, so the
    // destructor does not finalize it twice.
    sqlite3_finalize(std::exchange(insert.stmt, nullptr));

    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_, "commit an issue");
    // Set only after COMMIT succeeded, as a failed one can leave the transaction open.
    transaction.committed = true;
    return number;
}

std::vector<IssueRecord> SqliteIssueStore::page(long long skip, int count) {
    std::lock_guard lock(mutex_);
    requireUsable();
    Statement select = prepare(
        db_, "SELECT number, title, body, labels, created FROM issues ORDER BY number LIMIT ?1 OFFSET ?2");
    // A negative LIMIT means no limit to SQLite, so a negative count is raised to 0 and lists
    // nothing. With 105 issues, skip 100 and count 100 give 101 to 105.
    if (sqlite3_bind_int64(select.stmt, 1, std::max(0, count)) != SQLITE_OK ||
        sqlite3_bind_int64(select.stmt, 2, std::max(0LL, skip)) != SQLITE_OK)
        fail(db_, "bind a value");
    std::vector<IssueRecord> issues;
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) issues.push_back(rowOf(select.stmt));
    // The loop also ends on an error; without this check a partial list would pass for a full one.
    if (rc != SQLITE_DONE) fail(db_, "list the issues");
    return issues;
}

long long SqliteIssueStore::count() {
    std::lock_guard lock(mutex_);
    requireUsable();
    Statement select = prepare(db_, "SELECT count(*) FROM issues");
    if (sqlite3_step(select.stmt) != SQLITE_ROW) fail(db_, "count the issues");
    return sqlite3_column_int64(select.stmt, 0);
}

std::optional<IssueRecord> SqliteIssueStore::find(long long number) {
    std::lock_guard lock(mutex_);
    requireUsable();
    Statement select =
        prepare(db_, "SELECT number, title, body, labels, created FROM issues WHERE number = ?1");
    if (sqlite3_bind_int64(select.stmt, 1, number) != SQLITE_OK) fail(db_, "bind a value");
    const int rc = sqlite3_step(select.stmt);
    if (rc == SQLITE_ROW) return rowOf(select.stmt);
    if (rc != SQLITE_DONE) fail(db_, "read an issue");
    return std::nullopt;
}

} // namespace tc
