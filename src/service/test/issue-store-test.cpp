// The issue database: numbering, verbatim storage and what happens with a file that is not ours.
#include "sqlite-issue-store.h"
#include "issue-records.h"
#include "temp-folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace tc {
namespace {

using testing::HasSubstr;

using test::issueTitled;

// Eight threads file 25 issues each, so the numbers together must be exactly 1 to 200: a duplicate
// or a gap across the two connections shows in the comparison.
TEST(IssueStore, NumbersCountUpFromOneWithoutGapsWhenFiledConcurrently) {
    test::TempFolder folder;
    const auto file = folder.path() / "issues.db";
    // Two connections on one file stand for two copies of the service; four threads share each.
    SqliteIssueStore first(file), second(file);
    // Checked before any thread starts, because filing into an unusable store throws, and an
    // exception that leaves a thread's function ends the whole test program.
    ASSERT_EQ(first.error(), "");
    ASSERT_EQ(second.error(), "");

    constexpr int THREADS = 8, EACH = 25;
    std::vector<std::vector<long long>> numbers(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // Even threads use the first connection and odd ones the second. Each thread appends
            // only to its own vector, and the outer vector has its full size beforehand, so the
            // results need no lock.
            SqliteIssueStore& store = t % 2 == 0 ? first : second;
            for (int i = 0; i < EACH; ++i)
                numbers[t].push_back(
                    store.file(issueTitled("thread " + std::to_string(t) + " issue " + std::to_string(i))));
        });
    for (std::thread& thread : threads) thread.join();

    std::vector<long long> all;
    for (const auto& some : numbers) {
        // Sorted order alone would let equal neighbours pass; the comparison with the expected
        // numbers below catches those.
        EXPECT_TRUE(std::is_sorted(some.begin(), some.end())) << "one thread's issues count up";
        all.insert(all.end(), some.begin(), some.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<long long> expected(THREADS * EACH);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<long long>(i) + 1;
    EXPECT_EQ(all, expected);

    // The limit of 1000 is well above the 200 issues filed, so one page holds them all.
    const std::vector<IssueRecord> listed = first.page(0, 1000);
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].number, expected[i]) << "oldest first";
}

TEST(IssueStore, KeepsSqlLookingAndOddTextVerbatimAcrossReopening) {
    test::TempFolder folder;
    // The body is built with its length of 48 because it has a zero byte in it; made from the bare
    // literal it would end at that byte, after 43, and the tail would go untested.
    const IssueRecord hostile{.number = 99,
                              .title = "'); DROP TABLE issues; --",
                              .body = std::string("Robert\"); DELETE FROM issues WHERE 1=1; --\n\0tail", 48),
                              .labels = {"x' OR '1'='1", "\"quoted\"", ""},
                              .created = "2026-02-03T04:05:06Z"};
    {
        // The inner block closes this store before the next one opens the file, so what is found
        // later was read from disk.
        SqliteIssueStore store(folder.path() / "issues.db");
        EXPECT_EQ(store.file(issueTitled("first")), 1);
        EXPECT_EQ(store.file(hostile), 2) << "the number is the store's, not the caller's";
    }
    SqliteIssueStore reopened(folder.path() / "issues.db");
    ASSERT_EQ(reopened.error(), "");
    const std::optional<IssueRecord> found = reopened.find(2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->title, hostile.title);
    EXPECT_EQ(found->body, hostile.body);
    EXPECT_EQ(found->labels, hostile.labels);
    EXPECT_EQ(found->created, hostile.created);
    EXPECT_EQ(reopened.page(0, 1000).size(), 2u);
    EXPECT_EQ(reopened.file(issueTitled("third")), 3) << "numbering goes on after reopening";
    // Three issues exist by now, so these ask for the number before the first, the one after the
    // last and a negative one; each is simply not found, without an exception.
    EXPECT_FALSE(reopened.find(0));
    EXPECT_FALSE(reopened.find(4));
    EXPECT_FALSE(reopened.find(-1));
}

TEST(IssueStore, AFileThatIsNoDatabaseLeavesTheStoreUnusableAndUntouched) {
    test::TempFolder folder;
    const auto file = folder.path() / "issues.db";
    const std::string text = "not a database, just a note the user keeps here\n";
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the store opens it.
    std::ofstream(file, std::ios::binary) << text;

    // Construction does not throw on a bad file: the reason is kept in error(), problem() repeats
    // it, and the calls that need the database throw.
    SqliteIssueStore store(file);
    EXPECT_THAT(store.error(), HasSubstr("cannot be used"));
    EXPECT_THROW(store.file(issueTitled("t")), std::runtime_error);
    EXPECT_THROW(store.page(0, 10), std::runtime_error);
    EXPECT_EQ(store.problem(), store.error());
    EXPECT_EQ(test::readBytes(file), text);
}

TEST(IssueStore, AnotherProgramsDatabaseIsLeftAlone) {
    test::TempFolder folder;
    const auto file = folder.path() / "issues.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A failure here does not end the test at once, so the connection is still closed below.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE photos(id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    SqliteIssueStore store(file);
    EXPECT_THAT(store.error(), HasSubstr("another program's table photos"));
    EXPECT_THROW(store.find(1), std::runtime_error);

    // Looks at the file through a connection of its own, since the refusing store cannot be asked
    // what it left there.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = 'issues'", -1, &stmt,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0) << "no table of ours was added";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace
} // namespace tc
