// Small owners of SQLite handles and the one-cell query both key-value stores run. Internal to the
// SQLite stores; nothing outside this folder sees SQLite.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>

namespace tc::sqlite {

// Long enough to ride out another running copy's write, short enough not to stall start-up.
inline constexpr int BUSY_TIMEOUT_MS = 2000;

// Owns a connection until it is handed on, so every early return closes it.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

// Owns a prepared statement until it is handed on.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
    sqlite3_stmt* release() { return std::exchange(stmt, nullptr); }
};

// Runs a fixed statement that yields one text cell; the SQLite result code comes back (SQLITE_OK
// when a row came), the cell in `result`.
inline int queryText(sqlite3* db, const char* sql, std::string& result) {
    Statement statement;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.stmt);
    if (rc != SQLITE_ROW) return rc;
    const unsigned char* text = sqlite3_column_text(statement.stmt, 0);
    result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
}

} // namespace tc::sqlite
