// The key-value store's database opened for reading only, for tools that must never change a
// user's data (the command-line tool's `designs`). Nothing is created, migrated or written: a
// missing, foreign or damaged file is an error, not a fallback. SQLite may leave its two small
// shared-memory and log files beside a database in write-ahead mode, as any reader does; the
// database file itself is never written.
#pragma once

#include "key-value-store.h"

#include <memory>
#include <string>

namespace tc {

struct ReadOnlyKeyValueStore {
    std::unique_ptr<KeyValueStore> store; // null when the database cannot be read
    std::string error;                    // one line naming the path and the reason; empty when read
};

// Opens the database at databasePath for reading. The store's set and remove always fail. Errors:
// no path, no file (or a folder), not a database, another program's database (another application
// id, or tables besides kv), a failed quick integrity check or read of the kv table. A database
// without the kv table yet reads as empty. Waits at most about two seconds for another process's
// lock. In a folder that takes no new files, where write-ahead logging cannot make its shared-memory
// file, the database is read as it lies: no program can be changing it there.
ReadOnlyKeyValueStore openKeyValueStoreReadOnly(const std::string& databasePath);

} // namespace tc
