// The key-value store on disk: one SQLite database holding one table kv(key, value), marked as
// ours with STORE_APPLICATION_ID. Several running copies of the program may share the file; every
// write is its own short transaction, or part of one atomic read-modify-write.
#pragma once

#include "key-value-store.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tc {

// The SQLite application id that marks the database as this program's ("TCsh"). A file carrying
// another id is never adopted.
inline constexpr int STORE_APPLICATION_ID = 0x54437368;

// Journal settings a connection actually runs with, read back from SQLite.
struct SqliteSettings {
    std::string journalMode; // "wal"
    int synchronous = -1;    // 2 is FULL
    int busyTimeoutMs = -1;
};

struct OpenedKeyValueStore;

// The store on an open connection; made only by openKeyValueStore, which checks the file first.
class SqliteKeyValueStore final : public KeyValueStore {
  public:
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // A NULL value written by another program counts as absent, like any unreadable record.
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    // In one write transaction taken before the first read (BEGIN IMMEDIATE), so another copy
    // of the program saving at the same moment waits for it (up to the busy timeout) and then
    // reads what it wrote.
    bool atomically(const std::function<bool()>& change) override;

    // The settings in force on this connection; for start-up logs and tests.
    SqliteSettings settings() const;

  private:
    friend OpenedKeyValueStore openKeyValueStore(const std::string& databasePath);
    SqliteKeyValueStore(sqlite3* db, sqlite3_stmt* getStatement, sqlite3_stmt* setStatement,
                        sqlite3_stmt* removeStatement);

    sqlite3* db_;
    sqlite3_stmt* get_;
    sqlite3_stmt* set_;
    sqlite3_stmt* remove_;
    bool inTransaction_ = false;
};

// The outcome of opening the store: always a usable store; when the database could not be used
// and the store lives in memory for this run, a warning for the log and a notice for the window.
struct OpenedKeyValueStore {
    std::unique_ptr<KeyValueStore> store;
    std::string warning; // empty when the store is the database on disk; names the path and reason
    std::string notice;  // empty then too; one short sentence for the user, without the path
};

// Opens (creating it and its missing parent folders when absent) the database at databasePath.
// Falls back to a MemoryKeyValueStore when the folder cannot be created; when the file cannot be
// opened or written, is read-only, is not a database, fails a quick integrity check or a read of
// the kv table (damaged), or is locked by another process; and when it belongs to another program
// (another application id, or tables of its own besides kv). An existing file is never deleted,
// truncated or rewritten on the way to that fallback. A database of ours from before the id was
// set, holding only kv, is adopted and marked. Waits at most about two seconds for another
// process's lock.
OpenedKeyValueStore openKeyValueStore(const std::string& databasePath);

} // namespace tc
