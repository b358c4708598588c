// A child process that works on the design library as the running program does, and what the
// parent needs to start, watch and kill it. For the tests of the library on a real database file.
#pragma once

#include "design-library.h"
#include "fake-library-host.h"
#include "sqlite-key-value-store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tc::test {

namespace fs = std::filesystem;

// Exit codes of a child that stopped by itself rather than being killed.
constexpr int CHILD_STORE_IN_MEMORY = 10;
constexpr int CHILD_OPERATION_FAILED = 11;

// Beyond this many designs a child only renames and switches, so the list (rewritten whole by
// every operation) stays small and a round stays short.
constexpr std::size_t MAX_DESIGNS = 25;

// The lines a child writes to its report pipe: once its store is open, then one for each operation
// done, a save's carrying the new design's id after SAVED_PREFIX.
constexpr const char* READY_LINE = "ready";
constexpr const char* DONE_LINE = "done";
constexpr std::string_view SAVED_PREFIX = "saved ";

// A scratch folder in memory when the system has one: a killed process's finished writes are in
// the kernel's page cache whatever the file system, and the locks between processes work the same,
// so memory proves as much as a disk here, and without a disk's flushes hundreds of rounds take
// seconds rather than minutes.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        std::string pattern = (base / "tc-durability-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "cannot create a folder from " << pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The seed of the operations and kill times; TC_DURABILITY_SEED replays a failing run's seed.
inline unsigned seedOfRun() {
    if (const char* given = std::getenv("TC_DURABILITY_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

inline void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) _exit(CHILD_OPERATION_FAILED);
        done += static_cast<std::size_t>(wrote);
    }
}

inline std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

// What a running program does to the library, forever or for `operations` steps: edits, saves
// (newDesign and name commits), renames, switches, working-shed snapshots and restores. Writes
// READY_LINE to `reportFd` once the store is open, then a line for each operation as it returns:
// SAVED_PREFIX and the id for a save, DONE_LINE for the others. Exits the process with 0 when done, or with a
// code above when something failed.
[[noreturn]] inline void runLibrary(const fs::path& file, unsigned seed, std::int64_t clockStart,
                                    int reportFd, int operations) {
    OpenedKeyValueStore opened = openKeyValueStore(file);
    if (!opened.warning.empty()) {
        std::fprintf(stderr, "child: %s\n", opened.warning.c_str());
        _exit(CHILD_STORE_IN_MEMORY);
    }
    writeAll(reportFd, std::string(READY_LINE) + "\n");
    FakeLibraryHost host;
    host.now = clockStart;
    DesignLibrary library(*opened.store, host);
    std::mt19937 random(seed);
    for (int step = 0; operations < 0 || step < operations; ++step) {
        ++host.now;
        host.nextDigit = static_cast<int>(random() % 36);
        const std::vector<SavedDesign> designs = library.designs().designs;
        const auto pick = [&]() -> const SavedDesign& { return designs[random() % designs.size()]; };
        LibraryOutcome outcome;
        std::string savedId;
        switch (random() % 8) {
        case 0:
        case 1:
        case 2:
            if (designs.size() >= MAX_DESIGNS) break;
            library.markDirty();
            host.live["WIDTH"] = 6 + static_cast<int>(random() % 20);
            outcome = random() % 2 ? library.newDesign("Shed " + std::to_string(step))
                                   : library.commitShedName("Named " + std::to_string(step));
            if (outcome.ok() && !outcome.id.empty()) savedId = outcome.id;
            break;
        case 3:
            if (!designs.empty())
                outcome = library.renameDesign(pick().id, "Renamed " + std::to_string(step));
            break;
        case 4:
        case 5:
            if (!designs.empty()) outcome = library.switchDesign(pick().id);
            break;
        case 6:
            library.markDirty();
            host.live["DEPTH"] = 8 + static_cast<int>(random() % 20);
            library.snapshotWorkingShed();
            break;
        case 7:
            library.restoreWorkingShed();
            break;
        }
        if (!outcome.ok()) _exit(CHILD_OPERATION_FAILED);
        writeAll(reportFd, savedId.empty() ? std::string(DONE_LINE) + "\n"
                                           : std::string(SAVED_PREFIX) + savedId + "\n");
    }
    _exit(0);
}

inline std::string describeStatus(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// Reads one line from the pipe, byte by byte so nothing after it is taken; "" at the end of input.
inline std::string readLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

} // namespace tc::test
