#include "sqlite-key-value-store.h"

#include "sqlite-handles.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace tc {
namespace {

using sqlite::BUSY_TIMEOUT_MS;
using sqlite::Connection;
using sqlite::queryText;
using sqlite::Statement;

constexpr int TRANSACTION_BUSY_TIMEOUT_MS = 10'000;

// Returns a statement to its unbound, idle state however a call leaves it, so no read
// transaction stays open between calls.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Binds text as a copy. An empty view may carry a null pointer, which SQLite would store as NULL
// rather than as empty text.
bool bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    const char* bytes = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(stmt, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

std::string errorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Why the database cannot be used, as the window tells the user.
enum class Problem { noLocation, folder, readOnly, locked, damaged, foreign, unusable };

Problem problemOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Problem::locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Problem::readOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Problem::damaged;
    default:
        return Problem::unusable;
    }
}

std::string noticeFor(Problem problem) {
    static constexpr const char* reasons[] = {
        "no folder for them was found",      "their folder cannot be created",
        "the design store is read-only",     "the design store is in use by another program",
        "the design store is damaged",       "the design store's file belongs to another program",
        "the design store cannot be opened",
    };
    return std::string("Designs and settings are not being saved: ") + reasons[static_cast<int>(problem)] +
           ".";
}

OpenedKeyValueStore inMemory(const std::string& path, Problem problem, const std::string& reason) {
    return {std::make_unique<MemoryKeyValueStore>(),
            "cannot use the key-value store at \"" + path + "\": " + reason +
                "; keeping settings and designs in memory for this run",
            noticeFor(problem)};
}

// An SQLite failure while opening, as the fallback it leads to.
OpenedKeyValueStore inMemory(const std::string& path, sqlite3* db, int rc) {
    return inMemory(path, problemOf(rc), errorText(db, rc));
}

// The names of the tables, views, indexes and triggers in the file besides SQLite's own.
int schemaNames(sqlite3* db, std::vector<std::string>& names) {
    Statement statement;
    int rc =
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                           -1, &statement.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement.stmt)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, 0)));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks an existing file before anything is written to it: sound, ours or empty, and its kv
// table readable to the last byte. Returns the fallback when the file must be left alone.
std::optional<OpenedKeyValueStore> refusalOf(const std::string& path, sqlite3* db) {
    std::string text;
    int rc = queryText(db, "PRAGMA quick_check(1)", text);
    if (rc != SQLITE_OK) return inMemory(path, db, rc);
    if (text != "ok") return inMemory(path, Problem::damaged, "integrity check: " + text);

    rc = queryText(db, "PRAGMA application_id", text);
    if (rc != SQLITE_OK) return inMemory(path, db, rc);
    const long id = std::atol(text.c_str());
    if (id != 0 && id != STORE_APPLICATION_ID)
        return inMemory(path, Problem::foreign,
                        "the file belongs to another program (application id " + text + ")");

    std::vector<std::string> names;
    rc = schemaNames(db, names);
    if (rc != SQLITE_OK) return inMemory(path, db, rc);
    for (const std::string& name : names)
        if (name != "kv")
            return inMemory(path, Problem::foreign, "the file holds another program's table " + name);

    if (!names.empty()) {
        rc = queryText(db, "SELECT count(*) + total(length(key)) + total(length(value)) FROM kv", text);
        if (rc != SQLITE_OK) return inMemory(path, db, rc);
    }
    return std::nullopt;
}

// Switching a file to write-ahead logging needs it to itself for a moment, and SQLite answers busy
// at once, without its busy handler, while another connection reads the file. That happens when two
// copies of the program start together on a new file, so wait for the reader as for any lock.
int switchToWriteAheadLog(sqlite3* db, std::string& journalMode) {
    constexpr int RETRY_MS = 5;
    for (int waited = 0;; waited += RETRY_MS) {
        const int rc = queryText(db, "PRAGMA journal_mode=WAL", journalMode);
        if ((rc & 0xff) != SQLITE_BUSY || waited >= TRANSACTION_BUSY_TIMEOUT_MS) return rc;
        sqlite3_sleep(RETRY_MS);
    }
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(sqlite3* db, sqlite3_stmt* getStatement, sqlite3_stmt* setStatement,
                                         sqlite3_stmt* removeStatement)
    : db_(db), get_(getStatement), set_(setStatement), remove_(removeStatement) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(remove_);
    sqlite3_close_v2(db_);
}

std::optional<std::string> SqliteKeyValueStore::get(std::string_view key) const {
    ResetOnExit reset{get_};
    if (!bindText(get_, 1, key) || sqlite3_step(get_) != SQLITE_ROW) return std::nullopt;
    if (sqlite3_column_type(get_, 0) == SQLITE_NULL) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(get_, 0);
    if (text == nullptr) return std::nullopt; // out of memory converting the cell
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(get_, 0));
}

bool SqliteKeyValueStore::set(std::string_view key, std::string_view value) {
    ResetOnExit reset{set_};
    return bindText(set_, 1, key) && bindText(set_, 2, value) && sqlite3_step(set_) == SQLITE_DONE;
}

bool SqliteKeyValueStore::remove(std::string_view key) {
    ResetOnExit reset{remove_};
    return bindText(remove_, 1, key) && sqlite3_step(remove_) == SQLITE_DONE;
}

bool SqliteKeyValueStore::atomically(const std::function<bool()>& change) {
    if (inTransaction_) return change();
    // SQLite's locks keep no queue: a copy saving again and again can hold the store for a while,
    // so a change waits longer for its turn than a plain read or write does.
    sqlite3_busy_timeout(db_, TRANSACTION_BUSY_TIMEOUT_MS);
    const int begun = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    if (begun != SQLITE_OK) return false;
    inTransaction_ = true;
    bool kept = false;
    try {
        kept = change() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    } catch (...) {
        inTransaction_ = false;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    inTransaction_ = false;
    // A COMMIT that failed leaves the transaction open; nothing of it is kept.
    if (!kept && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return kept;
}

SqliteSettings SqliteKeyValueStore::settings() const {
    SqliteSettings settings;
    std::string text;
    if (queryText(db_, "PRAGMA journal_mode", text) == SQLITE_OK) settings.journalMode = text;
    if (queryText(db_, "PRAGMA synchronous", text) == SQLITE_OK)
        settings.synchronous = std::atoi(text.c_str());
    if (queryText(db_, "PRAGMA busy_timeout", text) == SQLITE_OK)
        settings.busyTimeoutMs = std::atoi(text.c_str());
    return settings;
}

OpenedKeyValueStore openKeyValueStore(const std::string& databasePath) {
    if (databasePath.empty()) return inMemory(databasePath, Problem::noLocation, "no data folder is known");

    const std::filesystem::path folder = std::filesystem::path(databasePath).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return inMemory(databasePath, Problem::folder, "cannot create the folder: " + error.message());

    Connection connection;
    int rc = sqlite3_open_v2(databasePath.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return inMemory(databasePath, connection.db, rc);
    sqlite3* db = connection.db;
    // Opening waits for the locks as a change does: another copy in a run of saves holds the
    // write lock again and again, and missing it here would put this copy's designs in memory.
    sqlite3_busy_timeout(db, TRANSACTION_BUSY_TIMEOUT_MS);
    if (sqlite3_db_readonly(db, "main") == 1)
        return inMemory(databasePath, Problem::readOnly, "the file is read-only");

    // Read and lock before changing anything: a file that is not a database, or one another
    // process holds, is found here while its bytes are still untouched. Taking the write lock
    // and dropping it writes nothing, and catches a writer that would otherwise only show up at
    // the first save.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master; BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return inMemory(databasePath, db, rc);
    if (auto refused = refusalOf(databasePath, db)) return std::move(*refused);

    std::string journalMode;
    rc = switchToWriteAheadLog(db, journalMode);
    if (rc != SQLITE_OK) return inMemory(databasePath, db, rc);
    if (journalMode != "wal")
        return inMemory(databasePath, Problem::unusable,
                        "write-ahead logging is not available (journal mode " + journalMode + ")");

    const std::string setUp =
        "PRAGMA synchronous=FULL; PRAGMA application_id=" + std::to_string(STORE_APPLICATION_ID) +
        "; CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)";
    rc = sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return inMemory(databasePath, db, rc);

    Statement get, set, remove;
    for (auto [statement, sql] : {std::pair{&get, "SELECT value FROM kv WHERE key = ?1"},
                                  std::pair{&set, "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
                                  std::pair{&remove, "DELETE FROM kv WHERE key = ?1"}}) {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement->stmt, nullptr);
        if (rc != SQLITE_OK) return inMemory(databasePath, db, rc);
    }

    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    std::unique_ptr<KeyValueStore> store(new SqliteKeyValueStore(
        std::exchange(connection.db, nullptr), get.release(), set.release(), remove.release()));
    return {std::move(store), {}, {}};
}

} // namespace tc
