// `designs`: the saved designs of a data folder, found as the desktop program finds its store,
// listed and exported without changing a byte of it; a store or list it cannot read is refused in
// one line.
#include "data-location.h"
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tc {
namespace {

namespace fs = std::filesystem;

// What one run of the tool left behind. A status of -1 means the shell did not exit normally,
// which matches no status the tests expect.
struct Outcome {
    int status;
    std::string out, err;
};

class DesignsCommand : public testing::Test {
  protected:
    test::TempFolder scratch;

    // A data folder whose store holds `designs` under tc_designs (nothing when it is empty text).
    fs::path dataFolder(const fs::path& folder, const std::string& designs) {
        // The opened store is local to this helper, so it is released before a test runs the tool
        // or reads the file's bytes.
        OpenedKeyValueStore opened = openKeyValueStore(databasePathIn(folder.string()));
        EXPECT_EQ(opened.warning, "");
        if (!designs.empty()) {
            EXPECT_TRUE(opened.store->set("tc_designs", designs));
        }
        return folder;
    }

    // Runs the tool in an environment without the data-folder variables, plus `environment`
    // ("NAME=value" each).
    Outcome run(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
        // Drops what the tester's own session sets, so the folder found depends only on the case.
        // The settings added next come after the -u options and therefore take effect.
        std::string command = "env -u TC_DATA_DIR -u XDG_DATA_HOME -u HOME";
        for (const std::string& setting : environment) command += " '" + setting + "'";
        // Single quotes keep spaces and JSON characters away from the shell, so no setting,
        // argument or path used here may contain a single quote itself.
        command += " '" TC_CLI_PATH "' designs";
        for (const std::string& arg : args) command += " '" + arg + "'";
        const fs::path out = scratch.path() / "stdout", err = scratch.path() / "stderr";
        command += " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readBytes(out), test::readBytes(err)};
    }
};

// Three kinds of entry: a complete design, one without WIDTH and template but with an unknown key,
// and a number that is no design at all.
const std::string STORED = R"([
    {"id":"m4ukxpsb0123","name":"Potting shed","config":{"WIDTH":8,"DEPTH":6.5,"DOORS":[]},"template":"garden-shed"},
    {"id":"b","name":"","config":{"DEPTH":12},"extra":true},
    7
])";

TEST_F(DesignsCommand, ListsAndExportsWithoutChangingTheStore) {
    const fs::path folder = dataFolder(scratch.path() / "data", STORED);
    const fs::path file = databasePathIn(folder.string());
    // Taken after the store is filled and before the first run, so the comparison at the end
    // covers both the listing and the export.
    const std::string before = test::readBytes(file);

    const Outcome listed = run({}, {"--data-dir", folder.string()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // The second entry shows the fallbacks: its missing WIDTH becomes "?" in the size, and its
    // missing template is listed as garden-shed.
    EXPECT_EQ(listed.out, R"([
  {
    "id": "m4ukxpsb0123",
    "name": "Potting shed",
    "size": "8x6.5",
    "template": "garden-shed"
  },
  {
    "id": "b",
    "name": "",
    "size": "?x12",
    "template": "garden-shed"
  }
]
)");
    // The skipped 7 is mentioned on stderr only, so stdout stays valid JSON and the status stays
    // 0.
    EXPECT_EQ(listed.err, "left out 1 stored entries that are not designs (no text id)\n");

    const Outcome exported = run({}, {"--export", "b", "--data-dir", folder.string()});
    EXPECT_EQ(exported.status, 0) << exported.err;
    // An export gives the record as stored: the unknown key is kept, and the template fallback
    // seen in the listing is not added.
    EXPECT_EQ(exported.out, R"({
  "id": "b",
  "name": "",
  "config": {
    "DEPTH": 12
  },
  "extra": true
}
)");
    EXPECT_EQ(exported.err, "");
    EXPECT_EQ(test::readBytes(file), before);

    // This store exists but has no tc_designs entry, which counts as an empty list. A folder
    // without a store is refused instead, as the last test checks.
    const fs::path empty = dataFolder(scratch.path() / "empty", "");
    const Outcome none = run({}, {"--data-dir", empty.string()});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "[]\n");
}

TEST_F(DesignsCommand, FindsTheStoreAsTheDesktopProgramDoes) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        std::vector<std::string> args;
        fs::path folder; // where the store named after the case is made
    };
    const fs::path root = scratch.path();
    // Where a row sets two sources, the first must win: --data-dir over TC_DATA_DIR, and
    // TC_DATA_DIR or XDG_DATA_HOME over HOME. The losing folder has no store, so choosing it would
    // fail. The first two sources name the data folder itself, while the other two name a parent
    // of it.
    const Case cases[] = {
        {"--data-dir",
         {"TC_DATA_DIR=" + (root / "elsewhere").string()},
         {"--data-dir", (root / "a").string()},
         root / "a"},
        {"TC_DATA_DIR",
         {"TC_DATA_DIR=" + (root / "b").string(), "HOME=" + (root / "h").string()},
         {},
         root / "b"},
        {"XDG_DATA_HOME",
         {"XDG_DATA_HOME=" + (root / "x").string(), "HOME=" + (root / "h2").string()},
         {},
         root / "x" / "Tavish Corrow"},
        {"HOME",
         {"HOME=" + (root / "home").string()},
         {},
         root / "home" / ".local" / "share" / "Tavish Corrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The design is named after its case, so the name in the output proves which store was
        // opened.
        dataFolder(c.folder, R"([{"id":"i","name":")" + std::string(c.what) + R"(","config":{}}])");
        const Outcome outcome = run(c.environment, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("\"name\": \"" + std::string(c.what) + "\""), std::string::npos)
            << outcome.out;
    }
}

TEST_F(DesignsCommand, RefusesInOneLineAndChangesNothing) {
    const fs::path root = scratch.path();
    const fs::path garbage = dataFolder(root / "garbage", "designs go here");
    // Valid JSON, but a single object where a list is expected, so it gets past the parser and
    // fails on its shape.
    const fs::path object = dataFolder(root / "object", R"({"id":"a"})");
    // A readable store, so the cases that use it can only be refused because of their other
    // arguments.
    const fs::path good = dataFolder(root / "good", STORED);
    fs::create_directories(root / "not-a-database");
    // Written directly rather than through dataFolder, which would create a real database.
    test::writeBytes(databasePathIn((root / "not-a-database").string()), std::string(4096, 'x'));
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {"no store in the folder", {}, {"--data-dir", (root / "nothing").string()}, "there is no such file"},
        {"no folder known", {}, {}, "no data folder is known"},
        {"a list that is not JSON",
         {},
         {"--data-dir", garbage.string()},
         "cannot be read: not valid JSON at byte 0"},
        {"a list that is an object", {}, {"--data-dir", object.string()}, "cannot be read: not a JSON array"},
        {"not a database", {}, {"--data-dir", (root / "not-a-database").string()}, "not a database"},
        {"an unknown id",
         {},
         {"--data-dir", good.string(), "--export", "nope"},
         "no saved design has the id nope"},
        {"a FILE", {}, {"--data-dir", good.string(), "design.json"}, "designs takes no FILE"},
        {"an unknown option", {}, {"--data-dir", good.string(), "--all"}, "unknown option --all"},
        {"an empty folder name", {}, {"--data-dir", ""}, "option --data-dir needs a value"},
    };
    // The bytes of all four stores are recorded before any case runs and compared after the last
    // one, so a change made by any refusal shows up.
    std::vector<std::pair<fs::path, std::string>> files;
    for (const fs::path& folder : {garbage, object, good, root / "not-a-database"}) {
        const fs::path file = databasePathIn(folder.string());
        files.emplace_back(file, test::readBytes(file));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(c.environment, c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        // The first newline must also be the last character, so "a\n" passes and "a\nb\n" does
        // not. The empty check is needed because for empty text size() - 1 wraps round to npos,
        // which is also what find returns.
        EXPECT_TRUE(!outcome.err.empty() && outcome.err.find('\n') == outcome.err.size() - 1) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }
    for (const auto& [file, bytes] : files) EXPECT_EQ(test::readBytes(file), bytes) << file;
    EXPECT_FALSE(fs::exists(root / "nothing")) << "no folder or store was created";
}

} // namespace
} // namespace tc
