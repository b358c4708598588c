// Running out of memory with a JSON tree alive: the tree's destructor allocates while the failure
// unwinds, and with the reserve armed that finds room, so the failure reaches its catch. It runs
// in a child process under an address-space limit, since it exhausts the memory it may use.
#include "memory-reserve.h"

#include "config-readers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace tc {
namespace {

constexpr int CAUGHT = 0, NOT_LIMITED = 3;

// The address space in use now, in bytes.
std::size_t addressSpaceInUse() {
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A tree with a wide top level, then filler until memory runs out; the tree is destroyed first on
// the way out, while the filler still holds all there is. Destroying it needs a stack of its
// 200,000 elements (several MB), far more than the last filler chunk leaves: without the reserve
// the program aborts there.
[[noreturn]] void exhaustWithATreeAlive() {
    const rlimit limit{addressSpaceInUse() + (std::size_t{256} << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(NOT_LIMITED);
    armMemoryReserve();
    try {
        std::vector<std::unique_ptr<char[]>> filler;
        filler.reserve(1'000);
        Json tree = Json::array();
        for (int i = 0; i < 200'000; ++i) tree.push_back(Json::array({i}));
        for (;;) filler.emplace_back(new char[std::size_t{1} << 20]);
    } catch (const std::bad_alloc&) {
        _exit(CAUGHT);
    }
    _exit(1);
}

TEST(MemoryReserve, AFailureWithATreeAliveReachesItsCatch) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) exhaustWithATreeAlive();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == NOT_LIMITED) << "setrlimit refused";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == CAUGHT)
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "exited with " + std::to_string(WEXITSTATUS(status)));
}

} // namespace
} // namespace tc
