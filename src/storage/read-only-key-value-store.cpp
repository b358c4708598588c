#include "read-only-key-value-store.h"

#include "sqlite-handles.h"
#include "sqlite-key-value-store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace tc {

namespace {

// Copying is disabled because a second owner would release the same handles again.
class ReadOnlySqliteStore final : public KeyValueStore {
  public:
    // `get` is null for a database without the kv table: every key is absent.
    ReadOnlySqliteStore(sqlite3* db, sqlite3_stmt* get) : db_(db), get_(get) {}
    ~ReadOnlySqliteStore() override {
        // The statement goes first: sqlite3_close_v2 defers the real close for as long as a
        // statement is left unfinalized.
        sqlite3_finalize(get_);
        sqlite3_close_v2(db_);
    }
    ReadOnlySqliteStore(const ReadOnlySqliteStore&) = delete;
    ReadOnlySqliteStore& operator=(const ReadOnlySqliteStore&) = delete;

    // Although const, a lookup binds and steps the one shared statement, so two lookups must not
    // overlap.
    std::optional<std::string> get(std::string_view key) const override {
        if (get_ == nullptr) return std::nullopt;
        // A null pointer would bind SQL NULL, which equals no key, so a view without data is bound
        // as empty text.
        const char* bytes = key.data() != nullptr ? key.data() : "";
        std::optional<std::string> value;
        if (sqlite3_bind_text64(get_, 1, bytes, key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK &&
            sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_type(get_, 0) != SQLITE_NULL) {
            // The text is fetched before its byte count, because a conversion to UTF-8 can change
            // the size. Using the count keeps zero bytes inside a value.
            if (const unsigned char* text = sqlite3_column_text(get_, 0))
                value.emplace(reinterpret_cast<const char*>(text), sqlite3_column_bytes(get_, 0));
        }
        // The reset ends the read, so no lock is held between lookups, and it readies the
        // statement for the next key.
        sqlite3_reset(get_);
        sqlite3_clear_bindings(get_);
        return value;
    }
    bool set(std::string_view, std::string_view) override { return false; }
    bool remove(std::string_view) override { return false; }

  private:
    sqlite3* db_;
    sqlite3_stmt* get_;
};

// Runs a statement that yields one text cell; false with the error in `text` when it fails.
bool readCell(sqlite3* db, const char* sql, std::string& text) {
    const int rc = sqlite::queryText(db, sql, text);
    if (rc != SQLITE_OK) text = rc == SQLITE_DONE ? "no result" : sqlite3_errmsg(db);
    return rc == SQLITE_OK;
}

// The error stays one line: SQLite's own reasons (an integrity check's findings) may span several.
ReadOnlyKeyValueStore failure(const std::string& path, std::string reason) {
    for (char& c : reason)
        if (c == '\n' || c == '\r') c = ' ';
    return {nullptr, "cannot read the design store \"" + path + "\": " + reason};
}

// The database as an SQLite file address that says nobody changes it (immutable=1). Every byte
// that could be read as a part of the address is escaped, so the path names only that file.
std::string immutableUri(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path).string();
    std::string uri = "file:";
    constexpr const char* HEX = "0123456789ABCDEF";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Whether the folder holding the database takes no new files: a reader there cannot make the
// shared-memory file that write-ahead logging needs, and no program can be writing the database.
bool folderIsReadOnly(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    return access(folder.c_str(), W_OK) != 0;
}

ReadOnlyKeyValueStore openChecked(const std::string& databasePath, bool immutable) {
    sqlite::Connection connection;
    const std::string address = immutable ? immutableUri(databasePath) : databasePath;
    int rc = sqlite3_open_v2(address.c_str(), &connection.db,
                             SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    if (rc != SQLITE_OK)
        return failure(databasePath, connection.db ? sqlite3_errmsg(connection.db) : sqlite3_errstr(rc));
    sqlite3* db = connection.db;
    sqlite3_busy_timeout(db, sqlite::BUSY_TIMEOUT_MS);

    std::string text;
    if (!readCell(db, "PRAGMA quick_check(1)", text)) return failure(databasePath, text);
    if (text != "ok") return failure(databasePath, "the file is damaged (" + text + ")");
    if (!readCell(db, "PRAGMA application_id", text)) return failure(databasePath, text);
    const long id = std::atol(text.c_str());
    if (id != 0 && id != STORE_APPLICATION_ID)
        return failure(databasePath, "the file belongs to another program (application id " + text + ")");
    if (!readCell(db, "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                  text))
        return failure(databasePath, text);
    const long objects = std::atol(text.c_str());
    sqlite3_stmt* get = nullptr;
    if (objects > 0) {
        // Anything besides kv is another program's; reading kv to the last byte finds damage the
        // quick check may not.
        if (!readCell(db,
                      "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                      "AND name <> 'kv'",
                      text))
            return failure(databasePath, text);
        if (text != "0") return failure(databasePath, "the file holds another program's tables");
        if (!readCell(db, "SELECT count(*) + total(length(key)) + total(length(value)) FROM kv", text))
            return failure(databasePath, text);
        rc = sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &get, nullptr);
        if (rc != SQLITE_OK) return failure(databasePath, sqlite3_errmsg(db));
    }
    return {std::make_unique<ReadOnlySqliteStore>(std::exchange(connection.db, nullptr), get), {}};
}

} // namespace

ReadOnlyKeyValueStore openKeyValueStoreReadOnly(const std::string& databasePath) {
    if (databasePath.empty()) return {nullptr, "cannot read the design store: no data folder is known"};
    std::error_code error;
    const auto status = std::filesystem::status(databasePath, error);
    if (!std::filesystem::exists(status)) return failure(databasePath, "there is no such file");
    if (!std::filesystem::is_regular_file(status)) return failure(databasePath, "it is not a file");
    ReadOnlyKeyValueStore opened = openChecked(databasePath, false);
    // A store in write-ahead mode in a read-only folder (a backup, a mounted disk) cannot be read
    // the usual way; nobody can be changing it there, so it is read as it lies.
    if (!opened.store && folderIsReadOnly(databasePath)) {
        ReadOnlyKeyValueStore asItLies = openChecked(databasePath, true);
        if (asItLies.store) return asItLies;
    }
    return opened;
}

} // namespace tc
