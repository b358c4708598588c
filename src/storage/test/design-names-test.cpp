// The default name "{W}x{D} Shed", the two size columns, and the trimming of typed names.
#include "design-names.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A size counts as present only when it is a JSON number other than zero. Negative and fractional
// numbers are kept as given, while text, booleans and zero are treated like an absent key.
TEST(DesignNames, DefaultNameAndSizesFromThePlanSize) {
    struct Case {
        const char* what;
        // Not necessarily an object: an array or null must behave as a design with neither size.
        Json design;
        const char* liveName;     // MissingSize::substitute
        const char* recordName;   // MissingSize::unknown
        const char* dropdownSize; // live, with the multiplication sign
        const char* panelSize;    // record, plain x
    };
    // A missing size is handled separately for each dimension. With WIDTH 8 and DEPTH 0, the width
    // stays 8 in both modes, while the depth becomes 16 under substitute, giving "8x16 Shed", and
    // a question mark under unknown, giving "8x? Shed".
    const Case cases[] = {
        {"the defaults", DEFAULTS, "10x16 Shed", "10x16 Shed", "10×16", "10x16"},
        {"a fraction",
         {{"WIDTH", 12.5}, {"DEPTH", 16}},
         "12.5x16 Shed",
         "12.5x16 Shed",
         "12.5×16",
         "12.5x16"},
        {"no width", {{"DEPTH", 16}}, "10x16 Shed", "?x16 Shed", "10×16", "?x16"},
        {"zero depth", {{"WIDTH", 8}, {"DEPTH", 0}}, "8x16 Shed", "8x? Shed", "8×16", "8x?"},
        {"sizes as text", {{"WIDTH", "12"}, {"DEPTH", true}}, "10x16 Shed", "?x? Shed", "10×16", "?x?"},
        {"a negative width", {{"WIDTH", -4}, {"DEPTH", 6}}, "-4x6 Shed", "-4x6 Shed", "-4×6", "-4x6"},
        {"never exponent form",
         {{"WIDTH", 1e21}, {"DEPTH", 1e-7}},
         "1000000000000000000000x0.0000001 Shed",
         "1000000000000000000000x0.0000001 Shed",
         "1000000000000000000000×0.0000001",
         "1000000000000000000000x0.0000001"},
        {"not an object", Json::array({10, 16}), "10x16 Shed", "?x? Shed", "10×16", "?x?"},
        {"null", nullptr, "10x16 Shed", "?x? Shed", "10×16", "?x?"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure of any of the four checks below, so they need no message of
        // their own.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(defaultShedName(c.design, MissingSize::substitute), c.liveName);
        EXPECT_EQ(defaultShedName(c.design, MissingSize::unknown), c.recordName);
        EXPECT_EQ(shedSizeText(c.design, MissingSize::substitute, SIZE_TIMES), c.dropdownSize);
        EXPECT_EQ(shedSizeText(c.design, MissingSize::unknown, SIZE_PLAIN_X), c.panelSize);
    }
}

TEST(DesignNames, NameOrDefaultTakesOnlyNonEmptyText) {
    struct Case {
        Json name;
        const char* shown;
    };
    // A number or null as NAME falls back to the default name just as empty text does. A single
    // space is kept, because this function does not trim; blankness in that sense is for
    // isBlankName.
    const Case cases[] = {{"Potting shed", "Potting shed"},
                          {"", "12x8 Shed"},
                          {5, "12x8 Shed"},
                          {nullptr, "12x8 Shed"},
                          {" ", " "}};
    for (const Case& c : cases) {
        Json design = {{"WIDTH", 12}, {"DEPTH", 8}, {"NAME", c.name}};
        EXPECT_EQ(shedNameOrDefault(design, MissingSize::substitute), c.shown) << c.name.dump();
    }
    // Here the NAME key is absent altogether, and the MissingSize argument must reach the default
    // name, so the missing depth shows as a question mark instead of 16.
    EXPECT_EQ(shedNameOrDefault({{"WIDTH", 12}}, MissingSize::unknown), "12x? Shed");
}

TEST(DesignNames, TrimsWhiteSpaceAsJavaScriptDoes) {
    struct Case {
        const char* what;
        std::string typed;
        std::string trimmed;
    };
    // Trimming has to go by whole code points, not bytes. U+3000 is e3 80 80 in UTF-8, so the cut
    // e3 80 at the end must not be taken for it. A stray byte also stops the trimming, which is
    // why the spaces inside "\xff Shed \xfe" survive.
    const Case cases[] = {
        {"spaces", "  Potting shed  ", "Potting shed"},
        {"tabs and line breaks", "\t\n\r\v\f Shed \n", "Shed"},
        {"inner space kept", "My  big shed", "My  big shed"},
        {"empty", "", ""},
        {"only spaces", "   ", ""},
        {"no-break spaces", "\u00a0Shed\u00a0", "Shed"},
        {"ideographic space", "\u3000小屋\u3000", "小屋"},
        {"en quad to hair space", "\u2000\u200aShed\u2009", "Shed"},
        {"line and paragraph separators", "\u2028Shed\u2029", "Shed"},
        {"byte order mark", "\ufeffShed", "Shed"},
        {"narrow and math spaces", "\u202f\u205fShed", "Shed"},
        {"zero-width space is not white space", "\u200bShed\u200b", "\u200bShed\u200b"},
        {"next line is not white space", "\u0085Shed", "\u0085Shed"},
        {"emoji at the end", "Shed 🏚️ ", "Shed 🏚️"},
        {"bytes that are not UTF-8 stay", "\xff Shed \xfe", "\xff Shed \xfe"},
        {"a cut sequence at the end stays", " Shed \xe3\x80", "Shed \xe3\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimName(c.typed), c.trimmed) << c.what;
        // The two functions must agree: a name is blank exactly when trimming leaves nothing of
        // it.
        EXPECT_EQ(isBlankName(c.typed), c.trimmed.empty()) << c.what;
    }
}

TEST(DesignNames, NamesAreMadeWellFormedUtf8) {
    struct Case {
        const char* what;
        // A std::string rather than a const char*, so that the case with an embedded NUL keeps all
        // three of its bytes.
        std::string given;
        std::string stored;
    };
    // Each offending byte gets its own U+FFFD, not each broken sequence: the cut e5 b0 gives two
    // marks and the encoded surrogate three. The space after the cut sequence is kept. f4 8f bf bf
    // is U+10FFFF and passes unchanged, while f4 90 80 80 lies just above it and gives four.
    const Case cases[] = {
        {"plain", "Potting shed", "Potting shed"},
        {"two, three and four bytes", "Gartenhäuschen 小屋 🏚", "Gartenhäuschen 小屋 🏚"},
        {"a stray byte", "Shed \xff", "Shed \uFFFD"},
        {"a cut sequence", "\xe5\xb0 Shed", "\uFFFD\uFFFD Shed"},
        {"an overlong slash", "\xc0\xaf", "\uFFFD\uFFFD"},
        {"a surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"NUL stays", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(wellFormedName(c.given), c.stored) << c.what;
}

TEST(DesignNames, ATakenNameGetsTheLeastFreeNumber) {
    struct Case {
        const char* name;
        std::vector<std::string> taken;
        const char* unique;
    };
    // Numbering starts at 2 and fills gaps: with "Garden" and "Garden (3)" taken, the result is
    // "Garden (2)". An existing suffix is not parsed, so a taken "Garden (2)" gets a second suffix
    // instead of becoming "Garden (3)".
    const Case cases[] = {
        {"Garden", {}, "Garden"},
        {"Garden", {"Workshop"}, "Garden"},
        {"Garden", {"Garden"}, "Garden (2)"},
        {"Garden", {"Garden", "Garden (2)"}, "Garden (3)"},
        {"Garden", {"Garden", "Garden (3)"}, "Garden (2)"},
        {"Garden", {"garden"}, "Garden"}, // exact comparison
        {"Garden (2)", {"Garden (2)"}, "Garden (2) (2)"},
        {"", {"", ""}, ""}, // nameless records are shown by their default names
    };
    for (const Case& c : cases) EXPECT_EQ(uniqueDesignName(c.name, c.taken), c.unique) << c.name;
}

} // namespace
} // namespace tc
