// The store opened for reading only: it reads what the program wrote, even while the program runs,
// and it refuses every file it cannot vouch for without changing a byte of it.
#include "library-child-process.h"
#include "read-only-key-value-store.h"
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace tc {
namespace {

namespace fs = std::filesystem;

// Runs one or more statements through plain SQLite, which creates the file when it is missing, so
// a case can build databases the program's own store would not make. The ASSERT leaves only this
// function; the calling test goes on.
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
        // The inner scope closes the writing store before the bytes are taken. Closing the last
        // connection moves the write-ahead log into the main file, so `before` holds both values.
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
    // An empty value and a missing key are different answers: "" for the one, nullopt for the
    // other.
    EXPECT_EQ(reader.store->get("empty"), "");
    EXPECT_EQ(reader.store->get("absent"), std::nullopt);
    EXPECT_FALSE(reader.store->set("tc_designs", "[]"));
    EXPECT_FALSE(reader.store->remove("tc_designs"));
    EXPECT_EQ(reader.store->get("tc_designs"), "[{\"id\":\"a\"}]");
    // The reader is closed before the comparison because closing a SQLite connection can itself
    // write to the file, by moving the log into it.
    reader.store.reset();
    EXPECT_EQ(test::readBytes(file), before);
}

TEST(ReadOnlyKeyValueStore, SeesWritesOfTheRunningProgramAndIsNotBlockedByIt) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    OpenedKeyValueStore running = openKeyValueStore(file);
    ASSERT_EQ(running.warning, "");
    ASSERT_TRUE(running.store->set("tc_designs", "[1]")); // in the write-ahead log, not yet in the file

    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything. The reader must open
    // and read while another connection holds that lock, which write-ahead mode allows.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
    EXPECT_EQ(reader.error, "");
    ASSERT_TRUE(reader.store);
    EXPECT_EQ(reader.store->get("tc_designs"), "[1]");
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

// A store in a folder that takes no new files (a backup, a read-only disk): SQLite cannot make the
// shared-memory file its write-ahead mode reads through, yet the designs are listed. Root writes
// anywhere, so a root run reads as the unprivileged user "nobody" does, in a child process.
TEST(ReadOnlyKeyValueStore, ReadsAStoreInAReadOnlyFolder) {
    test::ScratchFolder scratch; // /dev/shm when there is one: "nobody" can reach it
    const fs::path folder = scratch.path() / "backup";
    const fs::path file = folder / "tavish-corrow.sqlite3";
    {
        OpenedKeyValueStore opened = openKeyValueStore(file);
        ASSERT_EQ(opened.warning, "");
        ASSERT_TRUE(opened.store->set("tc_designs", "[{\"id\":\"a\"}]"));
    }
    // SQLite deletes this file when the last connection closes. Were it still here, the reader
    // could use it and the test would not reach the case it is meant for.
    ASSERT_FALSE(fs::exists(file.string() + "-shm")) << "the store leaves its shared memory behind";
    // Others get only the execute bit on the outer folder: enough to pass through to the store by
    // its path, not to list the folder.
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without a write bit no new file can be made beside the store, while the read and execute
    // bits still let it be found and opened.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = test::readBytes(file);

    // The child's exit code is its only report to the parent, as a failed expectation in the child
    // would not reach the parent's test result.
    constexpr int READ = 0, NOT_READ = 1, NO_USER = 2;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group is changed first: once setuid has given up root, setgid to another group would
        // be refused. A run that is not root skips both calls and reads as itself.
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(NO_USER);
        ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
        if (!reader.store) std::fprintf(stderr, "%s\n", reader.error.c_str());
        // _exit skips destructors and the test framework's closing work, so the child does not
        // tear down objects copied from the parent by fork.
        _exit(reader.store && reader.store->get("tc_designs") == "[{\"id\":\"a\"}]" ? READ : NOT_READ);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write access comes back before the assertions below, which may leave the test early; without
    // it the files in the folder could not be deleted by an ordinary user.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    // Kept apart from NOT_READ so that a machine where the user cannot be changed is not taken for
    // a store that cannot be read.
    ASSERT_NE(WEXITSTATUS(status), NO_USER) << "cannot become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), READ);
    EXPECT_EQ(test::readBytes(file), before);
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
}

TEST(ReadOnlyKeyValueStore, EmptyDatabaseReadsAsEmpty) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    // SQLite takes a file of zero bytes as a valid database with no tables, so this opens without
    // an error. The last check shows that reading adds no header or table to it.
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
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, "there is no such file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is not a file"},
        {"text", [](const fs::path& file) { test::writeBytes(file, std::string(4096, 'x')); },
         "file is not a database"},
        {"another program's id",
         [](const fs::path& file) {
             // The kv table is as in the other cases, so the id 42 alone must cause the refusal.
             execSql(file, "PRAGMA application_id=42; CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
         },
         "belongs to another program (application id 42)"},
        {"another program's table",
         [](const fs::path& file) {
             // The application id stays at SQLite's default of 0 and kv is present; the extra
             // table `notes` is what gives the file away.
             execSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); CREATE TABLE notes(t)");
         },
         "holds another program's tables"},
        {"a damaged table page",
         [](const fs::path& file) {
             execSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); "
                           "INSERT INTO kv VALUES('tc_designs', '[]')");
             std::string bytes = test::readBytes(file);
             // With 4096-byte pages, page 1 holds the file header and the schema and page 2, bytes
             // 4096 to 8191, the kv rows. Only page 2 is overwritten, so the header and schema
             // still read and the damage shows only when the table itself is read.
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
        // Noted before opening and compared afterwards, so the reader may neither create the
        // missing file nor put one in place of the folder. Bytes are compared only where there is
        // a file to read.
        const bool isFile = fs::is_regular_file(file);
        const std::string before = isFile ? test::readBytes(file) : "";

        ReadOnlyKeyValueStore reader = openKeyValueStoreReadOnly(file);
        EXPECT_EQ(reader.store, nullptr);
        EXPECT_NE(reader.error.find("\"" + file.string() + "\""), std::string::npos) << reader.error;
        EXPECT_NE(reader.error.find(c.reason), std::string::npos) << reader.error;
        // The message must stay on one line, whatever text SQLite contributed to it.
        EXPECT_EQ(reader.error.find('\n'), std::string::npos);
        EXPECT_EQ(fs::is_regular_file(file), isFile);
        if (isFile) {
            EXPECT_EQ(test::readBytes(file), before);
        }
    }
    // An empty path is what userDataFolder gives when neither of its variables is set. There is no
    // file to name, so the message differs from the quoted form checked above.
    EXPECT_EQ(openKeyValueStoreReadOnly("").error, "cannot read the design store: no data folder is known");
}

} // namespace
} // namespace tc
