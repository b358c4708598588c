// Screenshots are kept under names the store makes, with their fields in a JSON file beside them.
#include "folder-screenshot-store.h"
#include "record-reader.h"
#include "temp-folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace tc {
namespace {

using testing::MatchesRegex;

// Four threads make ten saves each on one store, so 40 names are drawn at close to the same time
// and must all differ.
TEST(ScreenshotStore, EverySaveGetsANewNameOfItsOwnMaking) {
    test::TempFolder folder;
    FolderScreenshotStore store(folder.path() / "shots");
    constexpr int THREADS = 4, EACH = 10;
    std::vector<std::vector<std::string>> names(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // Each PNG ends in a number of its own, t * 10 + i, so the contents can be told apart.
            // The description looks like a path to show that client text has no part in the name.
            for (int i = 0; i < EACH; ++i)
                names[t].push_back(store.save("\x89PNG\r\n\x1a\n" + std::to_string(t * EACH + i),
                                              Json{{"description", "../../etc/passwd"}}));
        });
    for (std::thread& thread : threads) thread.join();

    std::set<std::string> distinct;
    for (const auto& some : names)
        for (const std::string& name : some) {
            // The pattern must match the whole name, which leaves no room for a slash or a dot
            // from the description.
            EXPECT_THAT(name, MatchesRegex("screenshot-[0-9]{8}-[0-9]{6}-[0-9]+-[0-9a-f]{8}"));
            distinct.insert(name);
        }
    EXPECT_EQ(distinct.size(), std::size_t{THREADS * EACH});
    // One folder and two files for each of the 40 saves make 81 entries, so a stray temporary file
    // would be noticed too.
    EXPECT_EQ(test::treeOf(folder.path()).size(), 1u + 2u * THREADS * EACH)
        << "the folder and two files each";

    // The first save of thread 0 has the number 0, hence the single digit after the PNG signature.
    const std::string& name = names[0][0];
    EXPECT_EQ(test::readBytes(folder.path() / "shots" / (name + ".png")), "\x89PNG\r\n\x1a\n0");
    const JsonRead fields = readJsonText(test::readBytes(folder.path() / "shots" / (name + ".json")));
    ASSERT_TRUE(fields.ok()) << fields.error;
    EXPECT_EQ(fields.value["description"], "../../etc/passwd");
}

TEST(ScreenshotStore, StrayBytesInTextBecomeReplacementCharacters) {
    struct Case {
        std::string text, valid;
    };
    const std::string R = "\xEF\xBF\xBD";
    // Each byte that cannot be part of a valid character gets a replacement of its own: the three
    // bytes of a surrogate become three, not one. The literal with FF is split because b is a hex
    // digit and would otherwise be read into the escape.
    for (const Case& c : {Case{"", ""},
                          {"plain", "plain"},
                          {"\xC3\xA9", "\xC3\xA9"},
                          {"\xF0\x9F\x8F\xA0", "\xF0\x9F\x8F\xA0"},
                          {"a\xFF"
                           "b",
                           "a" + R + "b"},
                          {"\xC3", R},                          // cut short
                          {"\xC0\xAF", R + R},                  // overlong '/'
                          {"\xED\xA0\x80", R + R + R},          // a surrogate
                          {"\xF4\x90\x80\x80", R + R + R + R}}) // above U+10FFFF
        EXPECT_EQ(validUtf8(c.text), c.valid) << c.text;
}

} // namespace
} // namespace tc
