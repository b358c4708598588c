// Two running copies of the program on one data folder: starting together on a new folder, both
// get the store on disk; saving into it at once, both see every write through, keep every design
// either saved and leave it sound.
#include "library-child-process.h"

namespace tc {
namespace {

using namespace tc::test;

// Waits for a child and says how it ended when that was not a clean exit.
std::string endOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "not waited for";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    return describeStatus(status) + " (" + std::to_string(CHILD_STORE_IN_MEMORY) +
           ": the store could not be opened and fell back to memory; " +
           std::to_string(CHILD_OPERATION_FAILED) + ": a write failed)";
}

TEST(SharedDataFolder, TwoCopiesStartingTogetherOnANewFolderBothOpenTheStore) {
    constexpr int ROUNDS = 30;
    ScratchFolder folder;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path file = folder.path() / std::to_string(round) / "tavish-corrow.sqlite3";
        // Both children wait on `start` and run the moment the parent closes it, so their opening
        // steps overlap as closely as two processes can make them.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t children[2];
        for (pid_t& child : children) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(start[1]);
                char byte;
                if (read(start[0], &byte, 1) != 0) _exit(CHILD_OPERATION_FAILED);
                const int devNull = open("/dev/null", O_WRONLY);
                runLibrary(file, 1, 1'800'000'000'000, devNull, 1);
            }
        }
        close(start[0]);
        close(start[1]);
        for (pid_t child : children) EXPECT_EQ(endOf(child), "");
    }
}

TEST(SharedDataFolder, TwoProcessesSavingAtOnceLeaveTheFolderSound) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    constexpr int OPERATIONS = 100;
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            const int devNull = open("/dev/null", O_WRONLY);
            runLibrary(file, 7u + static_cast<unsigned>(i), 1'800'000'000'000 + i * 1'000'000LL, devNull,
                       OPERATIONS);
        }
    }
    for (pid_t child : children) EXPECT_EQ(endOf(child), "");

    OpenedKeyValueStore opened = openKeyValueStore(file);
    ASSERT_EQ(opened.warning, "");
    const SavedDesignList list = readSavedDesigns(opened.store->get(DESIGNS_KEY));
    ASSERT_EQ(list.state, SavedDesignList::State::readable) << list.problem;
    EXPECT_EQ(list.skipped, 0u);
    EXPECT_FALSE(list.designs.empty());
    if (std::optional<std::string> working = opened.store->get(WORKING_SHED_KEY)) {
        EXPECT_TRUE(isReadableWorkingShed(*working)) << *working; // a name commit may have removed it
    }
}

// Two copies saving new designs at the same moments, 100 each, from a common start: each save
// re-reads the list inside its transaction, so no save overwrites the other copy's, and all 200
// designs are listed afterwards, each under the id its save returned.
TEST(SharedDataFolder, TwoCopiesSavingAtOnceKeepEveryDesign) {
    constexpr int SAVES = 100;
    ScratchFolder folder;
    const fs::path file = folder.path() / "tavish-corrow.sqlite3";
    ASSERT_EQ(openKeyValueStore(file).warning, ""); // made before, so neither child waits on its creation
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2];
    int reports[2];
    for (int i = 0; i < 2; ++i) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            close(start[1]);
            close(report[0]);
            OpenedKeyValueStore opened = openKeyValueStore(file);
            if (!opened.warning.empty()) _exit(CHILD_STORE_IN_MEMORY);
            char byte;
            if (read(start[0], &byte, 1) != 0) _exit(CHILD_OPERATION_FAILED);
            FakeLibraryHost host;
            host.now = 1'800'000'000'000 + i * 1'000'000LL;
            host.nextDigit = 18 * i;
            DesignLibrary library(*opened.store, host);
            for (int n = 0; n < SAVES; ++n) {
                ++host.now;
                LibraryOutcome saved =
                    library.newDesign("Copy " + std::to_string(i) + " shed " + std::to_string(n));
                if (!saved.ok()) _exit(CHILD_OPERATION_FAILED);
                writeAll(report[1], saved.id + "\n");
            }
            _exit(0);
        }
        close(report[1]);
        reports[i] = report[0];
    }
    close(start[0]);
    close(start[1]);
    std::vector<std::string> ids;
    for (int report : reports) {
        for (std::string id = readLine(report); !id.empty(); id = readLine(report)) ids.push_back(id);
        close(report);
    }
    for (pid_t child : children) EXPECT_EQ(endOf(child), "");

    OpenedKeyValueStore opened = openKeyValueStore(file);
    ASSERT_EQ(opened.warning, "");
    const SavedDesignList list = readSavedDesigns(opened.store->get(DESIGNS_KEY));
    ASSERT_EQ(list.state, SavedDesignList::State::readable) << list.problem;
    EXPECT_EQ(ids.size(), 2u * SAVES);
    EXPECT_EQ(list.designs.size(), 2u * SAVES);
    for (const std::string& id : ids) EXPECT_NE(list.find(id), nullptr) << "lost design " << id;
}

} // namespace
} // namespace tc
