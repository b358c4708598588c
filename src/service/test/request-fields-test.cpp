// The small text rules the endpoints measure and tidy client text with.
#include "request-fields.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(RequestFields, TrimmingAndCharacterCounts) {
    struct Case {
        std::string text, trimmed;
        std::size_t characters;
    };
    for (const Case& c : {Case{"", "", 0},
                          {"   \t\r\n", "", 6},
                          {"  roof leaks \n", "roof leaks", 14},
                          {"a\tb", "a\tb", 3},
                          {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", 3},         // "été"
                          {"\xF0\x9F\x8F\xA0 shed", "\xF0\x9F\x8F\xA0 shed", 6}, // a house emoji
                          {"\xFF\xFE", "\xFF\xFE", 2}}) {                        // stray bytes count one each
        EXPECT_EQ(trimmed(c.text), c.trimmed) << c.text;
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
    }
}

} // namespace
} // namespace tc
