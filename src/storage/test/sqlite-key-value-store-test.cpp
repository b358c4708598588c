// The database on disk: persistence, the journal settings, and the fallbacks that must leave a
// user's file exactly as it was.
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

namespace tc {
namespace {

namespace fs = std::filesystem;

bool isInMemory(const OpenedKeyValueStore& opened) {
    return dynamic_cast<const MemoryKeyValueStore*>(opened.store.get()) != nullptr;
}

// A second connection, as another running copy of the program (or another tool) would hold.
class RawConnection {
  public:
    explicit RawConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~RawConnection() { sqlite3_close_v2(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    std::string queryText(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string text = "<no row>";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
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

    // Other tools see the plain kv table.
    RawConnection raw(file);
    EXPECT_EQ(raw.queryText("SELECT value FROM kv WHERE key = '_tc_units'"), "in");
}

TEST(SqliteKeyValueStore, RunsWithWriteAheadLogAndFullSync) {
    test::TempFolder folder;
    OpenedKeyValueStore opened = openKeyValueStore(folder.path() / "store.sqlite3");
    auto* store = dynamic_cast<SqliteKeyValueStore*>(opened.store.get());
    ASSERT_NE(store, nullptr) << opened.warning;
    SqliteSettings settings = store->settings();
    EXPECT_EQ(settings.journalMode, "wal");
    EXPECT_EQ(settings.synchronous, 2);
    EXPECT_EQ(settings.busyTimeoutMs, 2000);
}

TEST(SqliteKeyValueStore, DatabaseLockedByAnotherConnectionFallsBackAndIsLeftAlone) {
    struct Case {
        const char* name;
        const char* journalMode;
        const char* lock;
    };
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
        const std::string before = test::readBytes(file);
        holder.exec(c.lock);
        {
            OpenedKeyValueStore opened = openKeyValueStore(file);
            EXPECT_TRUE(isInMemory(opened));
            EXPECT_NE(opened.warning.find(file.string()), std::string::npos) << opened.warning;
            EXPECT_NE(opened.warning.find("locked"), std::string::npos) << opened.warning;
            EXPECT_TRUE(opened.store->set("_tc_units", "m"));
            EXPECT_EQ(opened.store->get("_tc_units"), "m");
        }
        EXPECT_EQ(test::readBytes(file), before);
        holder.exec("ROLLBACK");

        OpenedKeyValueStore afterwards = openKeyValueStore(file);
        ASSERT_EQ(afterwards.warning, "");
        EXPECT_EQ(afterwards.store->get("tc_designs"), "[{\"name\":\"Keep me\"}]");
    }
}

TEST(SqliteKeyValueStore, FileThatIsNotADatabaseFallsBackAndIsLeftAlone) {
    std::mt19937 random(20240611);
    std::string noise(8192, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string bytes;
    };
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
        EXPECT_TRUE(opened.store->set("_tc_seen", "1"));
        opened.store.reset();

        EXPECT_EQ(test::readBytes(file), c.bytes);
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
    };
    const Case cases[] = {
        {"parent is a file", (plainFile / "data" / "tavish-corrow.sqlite3").string()},
        {"database path is a folder", folderInTheWay.string()},
        {"no location", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedKeyValueStore opened = openKeyValueStore(c.path);
        EXPECT_TRUE(isInMemory(opened));
        EXPECT_NE(opened.warning.find("\"" + c.path + "\""), std::string::npos) << opened.warning;
        EXPECT_TRUE(opened.store->set("_tc_units", "ft"));
        EXPECT_EQ(opened.store->get("_tc_units"), "ft");
    }
    EXPECT_EQ(test::readBytes(plainFile), "not a folder");
    EXPECT_TRUE(fs::is_empty(folderInTheWay));
}

} // namespace
} // namespace tc
