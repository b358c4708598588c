// The contract both kinds of store keep, run against the data folder's SQLite database and
// screenshot folder, and against PostgreSQL when TC_TEST_POSTGRES names a database to use
// (scripts/with-postgres starts one). Each PostgreSQL case works in a schema of its own.
#include "folder-screenshot-store.h"
#include "issue-records.h"
#include "postgres-issue-store.h"
#include "postgres-screenshot-store.h"
#include "service-replies.h"
#include "sqlite-issue-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace tc {
namespace {

// Two stores on one place stand for two servers on one database.
struct Stores {
    // Both members of a pair see the same data, so a test can write through one and read through
    // the other.
    std::unique_ptr<IssueStore> issues, otherIssues;
    std::unique_ptr<ScreenshotStore> screenshots, otherScreenshots;
};

// One row of the test parameters. A test asks unavailable() first and calls make() only when the
// answer is empty, so make() may count on a database being there.
struct StoreKind {
    const char* name;
    // Empty when the kind can be tested here; else why not.
    std::function<std::string()> unavailable;
    // The folder matters to the data folder kind only; the size is the limit on the total of the
    // screenshots kept.
    std::function<Stores(const std::filesystem::path& folder, std::int64_t maxScreenshotBytes)> make;
};

// An unset variable and an empty one both come back as empty text, which makes the PostgreSQL kind
// unavailable.
std::string postgresAddress() {
    const char* address = std::getenv("TC_TEST_POSTGRES");
    return address != nullptr ? address : "";
}

// A new schema on the test database, and the address of a connection that works in it.
std::string freshSchemaAddress() {
    // The process id keeps test programs running side by side apart, and the counter keeps the
    // cases within one program apart: process 4321 makes contract_4321_1, then contract_4321_2.
    static std::atomic<int> made = 0;
    const std::string schema = "contract_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    PostgresDatabase(postgresAddress()).run("CREATE SCHEMA " + schema); // a name of the test's own making
    const std::string base = postgresAddress();
    // The option sets the search path of each connection opened with this address, so table names
    // without a schema fall in the new one. The %3D is an equals sign, encoded because it stands
    // inside a parameter's value. An address that already has parameters is continued with an
    // ampersand.
    return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

const StoreKind KINDS[] = {
    {"DataFolder", [] { return std::string(); },
     [](const std::filesystem::path& folder, std::int64_t maxBytes) {
         return Stores{std::make_unique<SqliteIssueStore>(folder / "issues.db"),
                       std::make_unique<SqliteIssueStore>(folder / "issues.db"),
                       std::make_unique<FolderScreenshotStore>(folder / "shots", maxBytes),
                       std::make_unique<FolderScreenshotStore>(folder / "shots", maxBytes)};
     }},
    {"PostgreSQL",
     [] {
         // The text returned here becomes the message of the skipped test.
         return postgresAddress().empty()
                    ? std::string("TC_TEST_POSTGRES is not set: run the tests under scripts/with-postgres")
                    : std::string();
     },
     [](const std::filesystem::path&, std::int64_t maxBytes) {
         // Asked for once and used for both connections; a second call would make another schema,
         // and the two stores would not see each other's records.
         const std::string address = freshSchemaAddress();
         // One connection for each imagined server, shared by its issue store and its screenshot
         // store.
         auto one = std::make_shared<PostgresDatabase>(address),
              other = std::make_shared<PostgresDatabase>(address);
         return Stores{std::make_unique<PostgresIssueStore>(one), std::make_unique<PostgresIssueStore>(other),
                       std::make_unique<PostgresScreenshotStore>(one, maxBytes),
                       std::make_unique<PostgresScreenshotStore>(other, maxBytes)};
     }},
};

class StoreContract : public testing::TestWithParam<StoreKind> {
  protected:
    // A skip in SetUp keeps the test body from running, so make() is not reached without a
    // database.
    void SetUp() override {
        if (const std::string why = GetParam().unavailable(); !why.empty()) GTEST_SKIP() << why;
    }
    Stores make(std::int64_t maxScreenshotBytes = DEFAULT_SCREENSHOT_BYTES) {
        return GetParam().make(folder.path(), maxScreenshotBytes);
    }
    // The tests hold their stores as locals, which are destroyed before this member, so the files
    // are closed by the time the folder is removed.
    test::TempFolder folder;
};

using test::issueTitled;

// Eight threads file 15 issues each, half through either store, so the numbers must be exactly 1
// to 120.
TEST_P(StoreContract, IssueNumbersCountUpFromOneWithoutGapsAcrossStoresAndPagesReadInOrder) {
    Stores stores = make();
    ASSERT_EQ(stores.issues->problem(), "");
    constexpr int THREADS = 8, EACH = 15;
    std::vector<std::vector<long long>> numbers(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            IssueStore& store = t % 2 == 0 ? *stores.issues : *stores.otherIssues;
            for (int i = 0; i < EACH; ++i)
                numbers[t].push_back(store.file(issueTitled("t" + std::to_string(t))));
        });
    for (std::thread& thread : threads) thread.join();
    std::vector<long long> all;
    for (const auto& some : numbers) all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    std::vector<long long> expected(THREADS * EACH);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = (long long)i + 1;
    EXPECT_EQ(all, expected);
    EXPECT_EQ(stores.otherIssues->count(), THREADS * EACH);

    struct Page {
        long long skip;
        int count;
        std::vector<long long> numbers;
    };
    // Of 120 issues, skipping 117 leaves three although ten are asked for, and skipping 120 leaves
    // none. A negative skip counts as zero, so -4 with a count of 2 gives issues 1 and 2; a count
    // of zero or less gives an empty page.
    const Page pages[] = {
        {0, 3, {1, 2, 3}}, {117, 10, {118, 119, 120}}, {120, 10, {}}, {5, 0, {}}, {-4, 2, {1, 2}},
        {2, -1, {}},
    };
    for (const Page& page : pages) {
        std::vector<long long> got;
        for (const IssueRecord& issue : stores.issues->page(page.skip, page.count))
            got.push_back(issue.number);
        EXPECT_EQ(got, page.numbers) << "skip " << page.skip << ", count " << page.count;
    }
}

TEST_P(StoreContract, IssueTextsAreKeptVerbatimWhateverTheyLookLike) {
    // The title holds parameter marks in several SQL styles, and the body has both a written-out
    // \x00 and a real zero byte, which must not be confused. The explicit length carries the body
    // past that zero byte.
    const IssueRecord hostile{
        .number = 99,
        .title = "'); DROP TABLE tc_issues; -- $1 ?1 :name",
        .body = std::string("Robert\"); DELETE FROM issues; --\n\\x00 é 🏚️ \0tail", 53),
        .labels = {"x' OR '1'='1", "\"quoted\"", ""},
        .created = "2026-02-03T04:05:06Z"};
    Stores stores = make();
    EXPECT_EQ(stores.issues->file(issueTitled("first")), 1);
    EXPECT_EQ(stores.issues->file(hostile), 2) << "the number is the store's, not the caller's";
    // Read through the other store, so the record must come from the shared place and not from
    // something the first store remembers.
    const std::optional<IssueRecord> found = stores.otherIssues->find(2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->title, hostile.title);
    EXPECT_EQ(found->body, hostile.body);
    EXPECT_EQ(found->labels, hostile.labels);
    EXPECT_EQ(found->created, hostile.created);
    for (const long long absent : {0LL, 3LL, -1LL}) EXPECT_FALSE(stores.issues->find(absent)) << absent;
    EXPECT_EQ(stores.otherIssues->file(issueTitled("third")), 3);
}

TEST_P(StoreContract, ScreenshotsComeBackAsKeptUnderNewNames) {
    Stores stores = make();
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // As 131 is odd, any 256 steps in a row give each byte value once, so the 5000 bytes hold
    // every value, zero and line breaks among them.
    for (int i = 0; i < 5000; ++i) png.push_back(char(i * 131 % 256));
    const Json fields = {{"description", "bad \xff byte"}, {"config", "{\"WIDTH\":12}"}};
    const std::string first = stores.screenshots->save(png, fields);
    // Empty image bytes and an empty set of fields are a valid save and still get a name of their
    // own.
    const std::string second = stores.otherScreenshots->save("", Json::object());
    EXPECT_NE(first, second);
    const std::optional<StoredScreenshot> kept = stores.otherScreenshots->load(first);
    ASSERT_TRUE(kept);
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(kept->png == png) << "the PNG's bytes changed";
    EXPECT_EQ(kept->fields["description"], "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(kept->fields["config"], "{\"WIDTH\":12}");
    // A name that was not given out, one that climbs out of the folder and one with an SQL quote
    // added are all just absent.
    for (const std::string& absent :
         {std::string("screenshot-none"), std::string("../issues"), first + "'--"})
        EXPECT_FALSE(stores.screenshots->load(absent)) << absent;
}

// The limit covers what both stores kept together: 600 and 400 bytes through different stores fill
// the 1000 exactly. The fields do not count, or the second save would already be too much.
TEST_P(StoreContract, ScreenshotsStopAtTheTotalSizeWith507) {
    Stores stores = make(1000);
    EXPECT_NO_THROW(stores.screenshots->save(std::string(600, 'a'), Json::object()));
    EXPECT_NO_THROW(stores.otherScreenshots->save(std::string(400, 'b'), Json::object())) << "exactly full";
    // Both stores must refuse, including the one that did not make the last save. An exception of
    // another type is not caught here and fails the test.
    for (ScreenshotStore* store : {stores.screenshots.get(), stores.otherScreenshots.get()}) {
        try {
            store->save("c", Json::object());
            ADD_FAILURE() << "a byte past the total was kept";
        } catch (const RequestRefused& refused) {
            EXPECT_EQ(refused.status(), 507);
        }
    }
    EXPECT_NO_THROW(stores.screenshots->save("", Json::object())) << "nothing more is nothing past the total";
}

// The kind's name ends the test's name, where GoogleTest accepts letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreContract, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

} // namespace
} // namespace tc
