/*
 * Feeds UTF-8 strings to toWinAnsi and compares the result byte for byte. The table covers mapped
 * characters, characters the code page lacks, control characters and malformed input. A failing
 * case prints its name and the remaining cases still run.
 */
#include "win-ansi.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(WinAnsi, MapsTheCharactersOfThePlanAndReplacesTheRest) {
    struct Case {
        const char* name;
        std::string utf8, winAnsi;
    };
    // Some literals are cut in two because a hex escape takes in every hex digit after it, so the
    // "ade" after \xE7 would join the escape. The NUL case passes a length, or the string would
    // end at the NUL.
    const Case cases[] = {
        {"ASCII and the inch mark", "Studs @ 16\" O.C.", "Studs @ 16\" O.C."},
        {"times, em dash, squared", "10' × 16' — 160 ft²", "10' \xD7 16' \x97 160 ft\xB2"},
        {"bullet and middle dot", "• a · b", "\x95 a \xB7 b"},
        {"degree and Latin-1 letters", "22.6° Zürich façade",
         "22.6\xB0 Z\xFCrich fa\xE7"
         "ade"},
        {"typographic block", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
         "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B"
         "\x9C"
         "\x9E\x9F"},
        {"outside the code page: one ? per character", "Ω 棚 🏠", "? ? ?"},
        {"control characters become spaces",
         "a\tb\nc\x7F"
         "d",
         "a b c d"},
        {"C1 controls become spaces",
         "a\xC2\x85"
         "b",
         "a b"},
        {"stray and truncated bytes: one ? each", "a\xFF\xC3", "a??"},
        {"overlong and surrogate forms are not characters", "\xC0\xAF\xED\xA0\x80", "?????"},
        {"a NUL is a control character", std::string("a\0b", 3), "a b"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(toWinAnsi(c.utf8), c.winAnsi) << c.name;
}

} // namespace
} // namespace tc
