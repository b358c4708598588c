/*
 * Checks wrapText and fitText against tables of text, width and expected result, and wraps one
 * long step at a larger size. The fake measure makes the expected breaks countable by hand. It
 * counts a multi-byte character once, so the widths of the accented cases are in characters, not
 * bytes.
 */
#include "fake-measure.h"
#include "text-wrapping.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::FAKE_MEASURE;

// At size 2 every character is 1 point wide, so a width of N fits N characters.
std::vector<std::string> wrap(std::string_view text, double width) {
    return wrapText(text, width, FontFace::regular, 2, FAKE_MEASURE);
}

TEST(WrapText, FillsLinesGreedilyAndBreaksOnlyWordsTooLongForALine) {
    struct Case {
        const char* name;
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // With width 4, "abcdefghij xy" leaves "ij" after two full pieces, and "ij xy" would need 5,
    // so "xy" gets its own line; "ef g" needs exactly 4 and stays together.
    const Case cases[] = {
        {"fits", "one two", 7, {"one two"}},
        {"breaks at the last space that fits", "one two three", 9, {"one two", "three"}},
        {"a word exactly the width", "abcde fg", 5, {"abcde", "fg"}},
        {"a long word is split by characters", "abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"the rest of a split word takes the next word", "abcdef g", 4, {"abcd", "ef g"}},
        {"runs of spaces inside a line stay", "a  b", 10, {"a  b"}},
        {"multi-byte characters are never split", "ééé•", 2, {"éé", "é•"}},
        {"a width too small gives one character a line", "ab", 0.5, {"a", "b"}},
        {"empty text is one empty line", "", 10, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.name;
}

TEST(WrapText, EveryLineOfARealStepFitsAndNoWordIsLost) {
    const std::string step =
        "• 3/4\" T&G plywood subfloor — glue with construction adhesive and screw every 6\" on "
        "edges, 12\" in field. Stagger seams.";
    const auto lines = wrapText(step, 200, FontFace::regular, 10, FAKE_MEASURE);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(FAKE_MEASURE(line, FontFace::regular, 10), 200) << line;
        // Puts back the one space dropped at each break. The comparison works only while no word
        // is split, since a split word would gain a space here.
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    EXPECT_EQ(joined, step);
}

TEST(FitText, ShortensWithAnEllipsisOnlyWhatDoesNotFit) {
    struct Case {
        const char* name;
        std::string text;
        double width;
        std::string fitted;
    };
    // For "My big shed" at 4, "My…" takes 3, the start "My " is trimmed to the same text, and "My
    // b…" would take 5.
    const Case cases[] = {
        {"fits", "Workshop", 8, "Workshop"},
        {"shortened", "Workshop", 5, "Work…"},
        {"trailing spaces before the ellipsis go", "My big shed", 4, "My…"},
        {"no room for a character", "Shed", 1, "…"},
        {"multi-byte characters stay whole", "ééééé", 3, "éé…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitText(c.text, c.width, FontFace::bold, 2, FAKE_MEASURE), c.fitted) << c.name;
}

} // namespace
} // namespace tc
