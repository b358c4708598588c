// The database on disk: persistence, the journal settings, and the fallbacks that must leave a
// user's file exactly as it was.
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>

namespace tc {
namespace {

namespace fs = std::filesystem;

// Opens stores on scratch files in various states and checks which kind of store comes back.
// openKeyValueStore returns a store together with a warning and a notice: on success the warning
// is empty and the data is in SQLite, otherwise a memory store takes over and both texts say why.
// RawConnection plays the outside party that prepares, locks or inspects the same file. The
// fallback tests share one order: prepare the file, copy its bytes, open the store, use it,
// release it, then compare the bytes.
bool isInMemory(const OpenedKeyValueStore& opened) {
    return dynamic_cast<const MemoryKeyValueStore*>(opened.store.get()) != nullptr;
}

// A second connection, as another running copy of the program (or another tool) would hold.
class RawConnection {
  public:
    // A failed open is reported with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    explicit RawConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~RawConnection() { sqlite3_close_v2(db_); }
    // The connection handle has one owner; a copy would close it twice.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // A failed ASSERT here leaves only this method: the calling test is marked as failed but runs
    // on.
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // Gives the first column of the first row. "<no row>" stands for an empty result and also for
    // SQL that does not compile, so a missing table shows up as a mismatch in the caller's
    // comparison.
    std::string queryText(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string text = "<no row>";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The column text belongs to the statement, so it has to be copied into the string before
        // this call. Finalizing a null statement, as after a failed prepare, does nothing.
        sqlite3_finalize(stmt);
        return text;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST(SqliteKeyValueStore, KeepsValuesAcrossReopenInNewNestedFolders) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "not" / "yet" / "there" / "tavish-corrow.sqlite3";
    {
        // The store is closed at the end of this block, so the values read below come from the
        // file and not from an open connection. The removed key checks that a deletion lasts as
        // well.
        OpenedKeyValueStore opened = openKeyValueStore(file);
        ASSERT_EQ(opened.warning, "");
        ASSERT_FALSE(isInMemory(opened));
        ASSERT_TRUE(opened.store->set("_tc_units", "in"));
        ASSERT_TRUE(opened.store->set("_tc_device_id", "dev_lx3k9z_a1b2c3"));
        ASSERT_TRUE(opened.store->set("_aq", "[]"));
        ASSERT_TRUE(opened.store->remove("_aq"));
    }
    OpenedKeyValueStore reopened = openKeyValueStore(file);
    ASSERT_EQ(reopened.warning, "");
    EXPECT_EQ(reopened.store->get("_tc_units"), "in");
    EXPECT_EQ(reopened.store->get("_tc_device_id"), "dev_lx3k9z_a1b2c3");
    EXPECT_EQ(reopened.store->get("_aq"), std::nullopt);

    // Other tools see the plain kv table, in a file marked as ours.
    RawConnection raw(file);
    EXPECT_EQ(raw.queryText("SELECT value FROM kv WHERE key = '_tc_units'"), "in");
    EXPECT_EQ(raw.queryText("PRAGMA application_id"), std::to_string(STORE_APPLICATION_ID));
}

TEST(SqliteKeyValueStore, RunsWithWriteAheadLogAndFullSync) {
    test::TempFolder folder;
    OpenedKeyValueStore opened = openKeyValueStore(folder.path() / "store.sqlite3");
    // The cast gives access to settings() and also proves that the open did not fall back; if it
    // did, the warning is printed.
    auto* store = dynamic_cast<SqliteKeyValueStore*>(opened.store.get());
    ASSERT_NE(store, nullptr) << opened.warning;
    SqliteSettings settings = store->settings();
    EXPECT_EQ(settings.journalMode, "wal");
    // SQLite numbers this setting 0 to 3, and 2 is FULL: with a write-ahead log, the log is synced
    // at every commit, so a committed value survives a power cut.
    EXPECT_EQ(settings.synchronous, 2);
    EXPECT_EQ(settings.busyTimeoutMs, 2000);
}

TEST(SqliteKeyValueStore, DatabaseLockedByAnotherConnectionFallsBackAndIsLeftAlone) {
    struct Case {
        const char* name;
        const char* journalMode;
        const char* lock;
    };
    // The two locks block in different ways. An exclusive lock on a rollback journal keeps others
    // from even reading, while in write-ahead mode reading still works and only a second writer is
    // held off. The store has to fall back in both.
    const Case cases[] = {
        {"rollback journal, exclusive lock", "PRAGMA journal_mode=DELETE", "BEGIN EXCLUSIVE"},
        {"write-ahead log, writer mid-transaction", "PRAGMA journal_mode=WAL",
         "BEGIN IMMEDIATE; INSERT INTO kv VALUES('pending', 'x')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "tavish-corrow.sqlite3";
        RawConnection holder(file);
        holder.exec(c.journalMode);
        holder.exec("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT);"
                    "INSERT INTO kv VALUES('tc_designs', '[{\"name\":\"Keep me\"}]')");
        // Must come before the lock is taken: on POSIX systems, closing any descriptor of a file
        // drops the locks the process holds on it, and readBytes opens and closes the file.
        const std::string before = test::readBytes(file);
        holder.exec(c.lock);
        {
            OpenedKeyValueStore opened = openKeyValueStore(file);
            EXPECT_TRUE(isInMemory(opened));
            EXPECT_NE(opened.warning.find(file.string()), std::string::npos) << opened.warning;
            EXPECT_NE(opened.warning.find("locked"), std::string::npos) << opened.warning;
            EXPECT_EQ(
                opened.notice,
                "Designs and settings are not being saved: the design store is in use by another program.");
            // The memory store has to work normally, so the program stays usable for the session
            // although nothing is saved.
            EXPECT_TRUE(opened.store->set("_tc_units", "m"));
            EXPECT_EQ(opened.store->get("_tc_units"), "m");
        }
        EXPECT_EQ(test::readBytes(file), before);
        // Ending the transaction frees the file, and the same path then opens as a store on disk.
        // In the write-ahead case the committed row can still sit in the log beside the file, so
        // the equal bytes above do not prove it survived; reading it back does.
        holder.exec("ROLLBACK");

        OpenedKeyValueStore afterwards = openKeyValueStore(file);
        ASSERT_EQ(afterwards.warning, "");
        EXPECT_EQ(afterwards.store->get("tc_designs"), "[{\"name\":\"Keep me\"}]");
    }
}

TEST(SqliteKeyValueStore, FileThatIsNotADatabaseFallsBackAndIsLeftAlone) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string noise(8192, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The JSON text is shorter than SQLite's 100-byte file header, the other two are longer. None
    // is empty, because SQLite takes a zero-length file for a new database.
    const Case cases[] = {
        {"random bytes", noise},
        {"a page of text", std::string(4096, 'x')},
        {"a short JSON file", "{\"WIDTH\": 10, \"DEPTH\": 16}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "tavish-corrow.sqlite3";
        test::writeBytes(file, c.bytes);

        OpenedKeyValueStore opened = openKeyValueStore(file);
        EXPECT_TRUE(isInMemory(opened));
        EXPECT_NE(opened.warning.find(file.string()), std::string::npos) << opened.warning;
        EXPECT_NE(opened.warning.find("not a database"), std::string::npos) << opened.warning;
        EXPECT_EQ(opened.notice, "Designs and settings are not being saved: the design store is damaged.");
        EXPECT_TRUE(opened.store->set("_tc_seen", "1"));
        opened.store.reset();

        EXPECT_EQ(test::readBytes(file), c.bytes);
        // The one entry allowed is the file itself; a leftover -journal, -wal or -shm file would
        // raise the count.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
            << "no journal or log files were left beside the file";
    }
}

TEST(SqliteKeyValueStore, UnusableLocationFallsBack) {
    test::TempFolder folder;
    const fs::path plainFile = folder.path() / "plain-file";
    test::writeBytes(plainFile, "not a folder");
    const fs::path folderInTheWay = folder.path() / "folder-in-the-way";
    fs::create_directory(folderInTheWay);

    struct Case {
        const char* name;
        std::string path;
        const char* notice;
    };
    // Each case fails at a different step: creating the parent folder, opening the database, and
    // having a path at all. Each has its own notice.
    const Case cases[] = {
        {"parent is a file", (plainFile / "data" / "tavish-corrow.sqlite3").string(),
         "Designs and settings are not being saved: their folder cannot be created."},
        {"database path is a folder", folderInTheWay.string(),
         "Designs and settings are not being saved: the design store cannot be opened."},
        {"no location", "", "Designs and settings are not being saved: no folder for them was found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedKeyValueStore opened = openKeyValueStore(c.path);
        EXPECT_TRUE(isInMemory(opened));
        // The quotes are part of the search because a bare empty path would be found in any text;
        // for the last case this looks for a pair of quotes.
        EXPECT_NE(opened.warning.find("\"" + c.path + "\""), std::string::npos) << opened.warning;
        EXPECT_EQ(opened.notice, c.notice);
        EXPECT_TRUE(opened.store->set("_tc_units", "ft"));
        EXPECT_EQ(opened.store->get("_tc_units"), "ft");
    }
    EXPECT_EQ(test::readBytes(plainFile), "not a folder");
    EXPECT_TRUE(fs::is_empty(folderInTheWay));
}

// A store of ours, written and closed, then damaged the way a failing disk or a crashed copying
// tool damages it: the header still valid, the kv table's page not.
TEST(SqliteKeyValueStore, DamagedTablePageFallsBackAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(std::string& page)> damage;
    };
    // Each change keeps the page's length. On a leaf page, two-byte cell pointers follow an 8-byte
    // header, so replacing 4 bytes at offset 8 sends both rows to 0xfff0, or 65520, far outside a
    // 4096-byte page. The byte just before the key's text ends the row's header and holds the type
    // of its last column; SQLite reserves type 10.
    const Case cases[] = {
        {"page overwritten", [](std::string& page) { page.assign(page.size(), 'Z'); }},
        {"cell pointers out of range", [](std::string& page) { page.replace(8, 4, "\xff\xf0\xff\xf0"); }},
        {"a reserved column type", [](std::string& page) { page[page.find("_tc_units") - 1] = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "tavish-corrow.sqlite3";
        {
            // Closing the last connection moves the write-ahead log into the main file. Otherwise
            // the page might be missing from the file, or a good copy in the log might hide the
            // damage.
            OpenedKeyValueStore opened = openKeyValueStore(file);
            ASSERT_TRUE(opened.store->set("_tc_units", "in"));
            ASSERT_TRUE(opened.store->set("tc_designs", "[]"));
        }
        std::size_t pageSize = 0, root = 0;
        {
            RawConnection raw(file);
            pageSize = std::stoul(raw.queryText("PRAGMA page_size"));
            root = std::stoul(raw.queryText("SELECT rootpage FROM sqlite_master WHERE name = 'kv'"));
        }
        std::string bytes = test::readBytes(file);
        ASSERT_GE(bytes.size(), root * pageSize);
        // SQLite counts pages from 1, hence root - 1: with root 2 and 4096-byte pages, the table's
        // page is bytes 4096 to 8191.
        std::string page = bytes.substr((root - 1) * pageSize, pageSize);
        c.damage(page);
        bytes.replace((root - 1) * pageSize, pageSize, page);
        test::writeBytes(file, bytes);

        OpenedKeyValueStore opened = openKeyValueStore(file);
        EXPECT_TRUE(isInMemory(opened));
        EXPECT_NE(opened.warning.find(file.string()), std::string::npos) << opened.warning;
        EXPECT_EQ(opened.notice, "Designs and settings are not being saved: the design store is damaged.");
        // The memory store starts empty; nothing is carried over from the damaged file.
        EXPECT_EQ(opened.store->get("_tc_units"), std::nullopt);
        opened.store.reset();
        EXPECT_EQ(test::readBytes(file), bytes);
    }
}

// Another program's SQLite file is never adopted, whatever it holds; a store of ours from before the
// files were marked is.
TEST(SqliteKeyValueStore, AnotherProgramsDatabaseIsLeftAlone) {
    struct Case {
        const char* name;
        const char* schema;
        bool adopted;
    };
    // A kv table alone is not enough: a foreign application id or any extra table or view rules
    // the file out. The last case has the kv table by itself and no id, and is adopted.
    const Case cases[] = {
        {"another application id", "PRAGMA application_id = 305419896; CREATE TABLE kv(key TEXT, value TEXT)",
         false},
        {"a table of its own", "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); CREATE TABLE users(name)",
         false},
        {"only a table of its own", "CREATE TABLE settings(key, value)", false},
        {"a view of its own", "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); CREATE VIEW v AS SELECT 1",
         false},
        {"our store before it was marked", "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "tavish-corrow.sqlite3";
        {
            RawConnection raw(file);
            raw.exec(c.schema);
            if (c.adopted) raw.exec("INSERT INTO kv VALUES('_tc_units', 'm')");
        }
        const std::string before = test::readBytes(file);

        OpenedKeyValueStore opened = openKeyValueStore(file);
        EXPECT_EQ(isInMemory(opened), !c.adopted) << opened.warning;
        if (c.adopted) {
            EXPECT_EQ(opened.warning, "");
            EXPECT_EQ(opened.store->get("_tc_units"), "m");
            // The store is closed before the file is read again, to show that adopting it wrote
            // the application id into the file itself.
            opened.store.reset();
            EXPECT_EQ(RawConnection(file).queryText("PRAGMA application_id"),
                      std::to_string(STORE_APPLICATION_ID));
            continue;
        }
        EXPECT_EQ(
            opened.notice,
            "Designs and settings are not being saved: the design store's file belongs to another program.");
        EXPECT_NE(opened.warning.find("another program"), std::string::npos) << opened.warning;
        opened.store.reset();
        // The application id and the journal mode are both kept in the file's header, so equal
        // bytes also show that the file was neither marked nor switched to a write-ahead log.
        EXPECT_EQ(test::readBytes(file), before);
    }
}

// A write the database refuses reports false, and the value before it stays in force.
TEST(SqliteKeyValueStore, FailedWriteReportsFalseAndKeepsTheEarlierValue) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    OpenedKeyValueStore opened = openKeyValueStore(file);
    ASSERT_EQ(opened.warning, "");
    ASSERT_TRUE(opened.store->set("_tc_units", "in"));

    RawConnection other(file);
    other.exec("BEGIN IMMEDIATE"); // another copy of the program in the middle of its own write
    // Both connections live in this one thread, so the lock cannot be released while the store
    // waits; the write and the removal each have to give up by themselves.
    EXPECT_FALSE(opened.store->set("_tc_units", "m"));
    EXPECT_FALSE(opened.store->remove("_tc_units"));
    other.exec("ROLLBACK");
    EXPECT_EQ(opened.store->get("_tc_units"), "in");
    // The same store writes again once the lock is gone, so a refused write does not leave it
    // stuck.
    EXPECT_TRUE(opened.store->set("_tc_units", "m"));
    EXPECT_EQ(opened.store->get("_tc_units"), "m");
}

} // namespace
} // namespace tc
