// The store opened for reading only: it reads what the program wrote, even while the program runs,
// and it refuses every file it cannot vouch for without changing a byte of it.
#include "read-only-key-value-store.h"
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace tc {
namespace {

namespace fs = std::filesystem;

// Creates store files in several states, opens them with openKeyValueStoreReadOnly, and checks
// what can be read, what error is given and whether the file's bytes changed. Good files come from
// openKeyValueStore, as the program would make them; foreign and damaged ones come from execSql,
// which uses SQLite directly, or from raw bytes. The order matters in the byte comparisons:
// writers must be closed before the first copy is taken, because a later checkpoint would change
// the file by itself.
void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST(ReadOnlyKeyValueStore, ReadsTheStoreWithoutWritingIt) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    {
        // The inner block closes the writing store before the bytes are copied. Closing the last
        // connection moves the write-ahead log into the database file, so the copy holds both
        // values.
        OpenedKeyValueStore opened = openKeyValueStore(file);
        ASSERT_EQ(opened.warning, "");
        ASSERT_TRUE(opened.store->set("tc_designs", "[{\"id\":\"a\"}]"));
        ASSERT_TRUE(opened.store->set("empty", ""));
    }
    const std::string before = test::readBytes(file);

    ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
    ASSERT_EQ(reader.error, "");
    ASSERT_TRUE(reader.store);
    EXPECT_EQ(reader.store->get("tc_designs"), "[{\"id\":\"a\"}]");
    EXPECT_EQ(reader.store->get("empty"), "");
    EXPECT_EQ(reader.store->get("absent"), std::nullopt);
    // Refusal is reported by the return value alone, so the value is read again below to show that
    // nothing changed.
    EXPECT_FALSE(reader.store->set("tc_designs", "[]"));
    EXPECT_FALSE(reader.store->remove("tc_designs"));
    EXPECT_EQ(reader.store->get("tc_designs"), "[{\"id\":\"a\"}]");
    // Closing the reader first brings anything it might write on closing into the comparison.
    reader.store.reset();
    EXPECT_EQ(test::readBytes(file), before);
}

TEST(ReadOnlyKeyValueStore, SeesWritesOfTheRunningProgramAndIsNotBlockedByIt) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    // Stays open to the end of the test. Closing it before the read could move the log into the
    // file, and the test would no longer show that the reader looks in the log.
    OpenedKeyValueStore running = openKeyValueStore(file);
    ASSERT_EQ(running.warning, "");
    ASSERT_TRUE(running.store->set("tc_designs", "[1]")); // in the write-ahead log, not yet in the file

    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    // Takes the write lock at once, without waiting for a first write. In write-ahead mode a
    // reader does not need that lock, so the open and the read below must succeed while it is
    // held.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
    EXPECT_EQ(reader.error, "");
    ASSERT_TRUE(reader.store);
    EXPECT_EQ(reader.store->get("tc_designs"), "[1]");
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

TEST(ReadOnlyKeyValueStore, EmptyDatabaseReadsAsEmpty) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    // SQLite treats a file of zero bytes as a valid empty database. The reader has to accept it
    // without a kv table, and must not create one, as the last check shows.
    test::writeBytes(file, "");
    ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
    ASSERT_EQ(reader.error, "");
    EXPECT_EQ(reader.store->get("tc_designs"), std::nullopt);
    EXPECT_EQ(test::readBytes(file), "");
}

TEST(ReadOnlyKeyValueStore, RefusesWhatItCannotReadAndLeavesItAlone) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make; // nothing made: no file
        const char* reason;
    };
    // The reasons are fragments searched for in the error, so the wording around them may change.
    // The foreign files each contain a fitting kv table, which shows that its presence alone is
    // not enough to accept a file.
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, "there is no such file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is not a file"},
        {"text", [](const fs::path& file) { test::writeBytes(file, std::string(4096, 'x')); },
         "file is not a database"},
        {"another program's id",
         [](const fs::path& file) {
             execSql(file, "PRAGMA application_id=42; CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
         },
         "belongs to another program (application id 42)"},
        {"another program's table",
         [](const fs::path& file) {
             execSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); CREATE TABLE notes(t)");
         },
         "holds another program's tables"},
        {"a damaged table page",
         [](const fs::path& file) {
             execSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); "
                           "INSERT INTO kv VALUES('tc_designs', '[]')");
             std::string bytes = test::readBytes(file);
             // With SQLite's default page size of 4096, page 1 holds the schema and page 2, bytes
             // 4096 to 8191, the kv table. A shorter file would mean another layout, and the
             // damage would miss its target.
             ASSERT_GE(bytes.size(), 8192u);
             bytes.replace(4096, 4096, std::string(4096, 'Z')); // the kv table's page
             test::writeBytes(file, bytes);
         },
         "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "tavish-corrow.sqlite3";
        c.make(file);
        // False for the missing file and for the folder, which have no bytes to compare. For them
        // the check after the open shows that no database file was created at that path.
        const bool isFile = fs::is_regular_file(file);
        const std::string before = isFile ? test::readBytes(file) : "";

        ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
        EXPECT_EQ(reader.store, nullptr);
        EXPECT_NE(reader.error.find("\"" + file.string() + "\""), std::string::npos) << reader.error;
        EXPECT_NE(reader.error.find(c.reason), std::string::npos) << reader.error;
        // The message has to fit on one line, whatever text from SQLite it includes.
        EXPECT_EQ(reader.error.find('\n'), std::string::npos);
        EXPECT_EQ(fs::is_regular_file(file), isFile);
        if (isFile) {
            EXPECT_EQ(test::readBytes(file), before);
        }
    }
    // An empty path gets its own message, since there is no file name to quote.
    EXPECT_EQ(openKeyValueStoreReadOnly("").error, "cannot read the design store: no data folder is known");
}

} // namespace
} // namespace tc
