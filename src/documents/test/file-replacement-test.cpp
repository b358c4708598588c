/*
 * Runs writeFileReplacing against real files in a temporary folder and checks both the message it
 * returns, empty on success, and what is left on disk. The cases cover new and existing files, a
 * symbolic link, paths that cannot be written, a write that breaks off halfway and devices.
 * Listing the folder afterwards shows whether a temporary file stayed behind.
 */
#include "file-replacement.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tc {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so the tests share no folder and can run in any
// order.
class FileReplacement : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tc-documents-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the folder's name can be taken
        // from the pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot turn into a
        // test failure.
        fs::remove_all(folder, ignored);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& file, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file when write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The names in the folder, so a temporary file left behind shows.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& entry : fs::directory_iterator(folder))
            list.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no particular order, so they are sorted before
        // being compared.
        std::sort(list.begin(), list.end());
        return list;
    }
    fs::path folder;
};

TEST_F(FileReplacement, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const fs::path plan = folder / "plan.pdf";
    EXPECT_EQ(writeFileReplacing(plan.string(), "first"), "");
    EXPECT_EQ(read(plan), "first");
    // The process's mask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat created {};
    ASSERT_EQ(::stat(plan.c_str(), &created), 0);
    // With a mask of 022 this expects 0644, the mode of an ordinarily created file; the 0600 of a
    // private temporary file would fail.
    EXPECT_EQ(created.st_mode & 0777, 0666 & ~mask);

    ASSERT_EQ(::chmod(plan.c_str(), 0640), 0);
    EXPECT_EQ(writeFileReplacing(plan.string(), std::string(100000, 'x')), "");
    EXPECT_EQ(read(plan), std::string(100000, 'x'));
    struct stat replaced {};
    ASSERT_EQ(::stat(plan.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 0777, 0640u);
    EXPECT_EQ(names(), std::vector<std::string>{"plan.pdf"});
}

TEST_F(FileReplacement, ASymbolicLinkIsFollowedAndStaysALink) {
    write(folder / "real.pdf", "old");
    // The link's target is relative and so is looked up in the link's own folder, not in the
    // working directory.
    fs::create_symlink("real.pdf", folder / "link.pdf");
    EXPECT_EQ(writeFileReplacing((folder / "link.pdf").string(), "new"), "");
    // Renaming a new file over the link's own path would leave a plain file here.
    EXPECT_TRUE(fs::is_symlink(folder / "link.pdf"));
    EXPECT_EQ(read(folder / "real.pdf"), "new");
}

TEST_F(FileReplacement, APathThatCannotBeWrittenIsReportedAndLeavesNothing) {
    write(folder / "plain-file", "keep");
    fs::create_directory(folder / "a-folder");
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {(folder / "missing" / "plan.pdf").string(), ": No such file or directory"},
        {(folder / "plain-file" / "plan.pdf").string(), ": Not a directory"},
        {(folder / "a-folder").string(), ": it is a folder"},
        {(folder / "a-folder").string() + "/", ": it is a folder"},
    };
    for (const Case& c : cases) {
        const std::string error = writeFileReplacing(c.path, "bytes");
        // The message repeats the path just as it was passed, including a trailing slash.
        EXPECT_EQ(error, "cannot write " + c.path + c.message);
    }
    EXPECT_EQ(writeFileReplacing("", "bytes"), "cannot write a file without a name");
    EXPECT_EQ(read(folder / "plain-file"), "keep");
    EXPECT_EQ(names(), (std::vector<std::string>{"a-folder", "plain-file"}));
    EXPECT_TRUE(fs::is_empty(folder / "a-folder"));
}

TEST_F(FileReplacement, AWriteThatFailsHalfwayKeepsTheOldContentAndLeavesNoTemporaryFile) {
    const fs::path plan = folder / "plan.pdf";
    write(plan, "the old plan");
    // A file size limit makes the write fail after the first kilobyte, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowering just the soft limit lets the process raise it again; an ordinary process could not
    // undo a lowered hard limit.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = writeFileReplacing(plan.string(), std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process. The limit holds for the whole process, so it is lifted before the results are
    // examined.
    EXPECT_EQ(error, "cannot write " + plan.string() + ": File too large");
    EXPECT_EQ(read(plan), "the old plan");
    EXPECT_EQ(names(), std::vector<std::string>{"plan.pdf"});
}

TEST_F(FileReplacement, DevicesAreWrittenDirectly) {
    EXPECT_EQ(writeFileReplacing("/dev/null", "bytes"), "");
    // Linux fails each write to /dev/full as if the disk had no room, so the error of the write
    // itself must be reported.
    EXPECT_EQ(writeFileReplacing("/dev/full", "bytes"), "cannot write /dev/full: No space left on device");
    // The path must still be a device, not a regular file put in its place.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

} // namespace
} // namespace tc
