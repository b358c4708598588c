// The design library on a real database file, killed at random moments as a crash or a forced
// quit would: no save that had returned is lost, and the store left behind opens and reads.
#include "library-child-process.h"

#include <signal.h>

#include <set>
#include <sstream>

namespace tc {
namespace {

using namespace tc::test;

TEST(DesignLibraryDurability, KilledAtRandomMomentsLosesNoReturnedSave) {
    constexpr int ROUNDS = 200;
    constexpr int ROUNDS_PER_FILE = 10; // then a fresh file, so the list stays short
    const unsigned seed = seedOfRun();
    SCOPED_TRACE("TC_DURABILITY_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    // One round in four kills while the child opens (or creates) the store. The others let it
    // finish some operations first, then kill it a moment later: during one of the next few
    // operations however fast they run (a sanitizer build runs them many times slower).
    std::bernoulli_distribution killWhileOpening(0.25);
    std::uniform_int_distribution<int> openingKillUs(0, 3'000);
    std::uniform_int_distribution<int> operationsBeforeKill(0, 12);
    std::uniform_int_distribution<int> workingKillUs(0, 2'000);

    ScratchFolder folder;
    std::set<std::string> returned; // ids of saves that returned, in this file
    fs::path file;
    std::size_t savesSeen = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % ROUNDS_PER_FILE == 0) {
            file = folder.path() / ("store-" + std::to_string(round) + ".sqlite3");
            returned.clear();
        }
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const unsigned childSeed = static_cast<unsigned>(random());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            runLibrary(file, childSeed, 1'700'000'000'000 + round * 1'000'000LL, report[1], -1);
        }
        close(report[1]);
        std::string reported;
        if (killWhileOpening(random)) {
            usleep(static_cast<useconds_t>(openingKillUs(random)));
        } else {
            ASSERT_EQ(readLine(report[0]), READY_LINE) << "the child stopped before its store was open";
            for (int done = operationsBeforeKill(random); done > 0; --done)
                reported += readLine(report[0]) + "\n";
            usleep(static_cast<useconds_t>(workingKillUs(random)));
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        reported += readAll(report[0]);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describeStatus(status);
        std::istringstream lines(reported);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(SAVED_PREFIX)) {
                returned.insert(line.substr(SAVED_PREFIX.size()));
                ++savesSeen;
            }
        }

        OpenedKeyValueStore opened = openKeyValueStore(file);
        ASSERT_EQ(opened.warning, "") << "the killed process left a store that does not open";
        const SavedDesignList list = readSavedDesigns(opened.store->get(DESIGNS_KEY));
        ASSERT_NE(list.state, SavedDesignList::State::unreadable) << list.problem;
        EXPECT_EQ(list.skipped, 0u);
        for (const std::string& id : returned) EXPECT_TRUE(list.find(id)) << "lost the returned save " << id;
        if (std::optional<std::string> working = opened.store->get(WORKING_SHED_KEY)) {
            EXPECT_TRUE(isReadableWorkingShed(*working)) << *working;
        }
    }
    // Saves must have returned before many of the kills, or the rounds proved little.
    EXPECT_GT(savesSeen, static_cast<std::size_t>(ROUNDS));
}

} // namespace
} // namespace tc
