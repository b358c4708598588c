// The split of raw request bytes: numbers and marks as the parser reads them, and text that is
// safe to quote back whatever bytes arrived.
#include "request-words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tc {
namespace {

std::string shape(std::string_view request) {
    std::string lowered, out;
    for (const RequestWord& w : splitRequest(request, lowered)) {
        if (!out.empty()) out += ' ';
        out += w.kind == RequestWord::Kind::number ? "#" + std::string(w.text)
               : w.kind == RequestWord::Kind::mark ? "<" + std::string(w.text) + ">"
                                                   : std::string(w.text);
    }
    return out;
}

TEST(RequestWords, splitsWordsNumbersAndMarks) {
    struct Case {
        std::string request;
        std::string shape;
    };
    // Some literals are broken in two because a \x escape takes every hex digit after it: "\x97"
    // followed directly by 16 would be one oversized escape. The length 5 keeps the bytes after
    // the NUL in the string.
    const Case cases[] = {
        {"12x16", "#12 x #16"},
        {"12' X 16'", "#12 <'> x #16 <'>"},
        {"12\xC3\x97"
         "16",
         "#12 <x> #16"},
        {"8\xE2\x80\xB2 6\xE2\x80\xB3", "#8 <'> #6 <\">"},
        {"6/12 Roof", "#6 </> #12 roof"},
        {"7.5 ft.", "#7.5 ft <.>"},
        {".5 and 1.", "#.5 and #1 <.>"},
        {"lean-to, T1-11", "lean to <,> t #1 #11"},
        {"gr\xC3\xB6\xC3\x9F"
         "er",
         "gr\xC3\xB6\xC3\x9F"
         "er"},
        {std::string("a\0b\x01\x7f", 5), "a b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shape(c.request), c.shape) << c.request;
}

TEST(RequestWords, readsHugeNumbersAsLargeFiniteValues) {
    std::string lowered;
    std::vector<RequestWord> words = splitRequest(std::string(400, '9'), lowered);
    // ASSERT ends the test here on a wrong count, so words[0] is not read from an empty vector.
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].value, 1e308);
}

TEST(RequestWords, printableTextKeepsValidTextAndCutsAtTheLimit) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string printable;
    };
    // The limit does not count the added ellipsis: with 5, "abcdefgh" keeps five letters and gains
    // the mark.
    const Case cases[] = {
        {"make it  bigger\n\tplease", 60, "make it bigger please"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0", 60, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0"},
        {"bad \xFF\xC0\xAF\xED\xA0\x80 bytes \xE2\x82", 60, "bad bytes"},
        {"abcdefgh", 5, "abcde\xE2\x80\xA6"},
        {"  \x01 ", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(printableText(c.text, c.limit), c.printable) << c.text;
}

} // namespace
} // namespace tc
