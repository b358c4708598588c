// The state link: the exact text written, and what any link, however malformed, restores.
#include "state-link.h"

#include "record-reader.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The six numbers in the order a link carries them, the first triple before the second:
// 25,-20,15,5,6,4.
const LinkCamera START_CAMERA{{25, -20, 15}, {5, 6, 4}};

TEST(StateLink, writesTheFormEncodedQueryInKeyOrder) {
    // WIDTH stands before NAME to show that keys keep their order and are not sorted. The name
    // covers three kinds of escape: the apostrophe becomes %27, a space +, and the two UTF-8 bytes
    // of × %C3%97.
    ShedConfig design = Json::parse(R"({"WIDTH":7.5,"NAME":"Jo's shed ×"})");
    EXPECT_EQ(buildStateLink(DEFAULT_LINK_BASE, design, "framing", START_CAMERA),
              "tavish-corrow://open?config=%7B%22WIDTH%22%3A7.5%2C%22NAME%22%3A%22Jo%27s+shed+%C3%97%22%7D"
              "&view=framing&cam=25.00%2C-20.00%2C15.00%2C5.00%2C6.00%2C4.00");
    // Two decimals, rounded from the value the double really holds. 0.125 is exact and its tie
    // goes away from zero, to 0.13; 2.675 and -1.005 are held slightly nearer zero than written,
    // giving 2.67 and -1.00. -0.004 keeps its sign as -0.00.
    LinkCamera odd{{0.125, -0.004, 1e3}, {2.675, 0, -1.005}};
    EXPECT_EQ(buildStateLink("https://sheds.example/app", Json::object(), "envelope", odd),
              "https://sheds.example/app?config=%7B%7D&view=envelope"
              "&cam=0.13%2C-0.00%2C1000.00%2C2.67%2C0.00%2C-1.00");
}

TEST(StateLink, restoresWhatItWrote) {
    // Merged with the defaults first, because reading a link merges too and the two designs are
    // compared whole. The name holds &, =, ?, #, % and +, each of which would split, cut or alter
    // the query if it went out unescaped.
    ShedConfig design = mergeConfig(Json::parse(
        R"({"WIDTH":12,"NAME":"a&b=c?d#e%f+g","DOORS":[],"WINDOWS":[{"wall":"west","grid_cols":3}]})"));
    // No number has more than two decimals, so the rounding in the link loses nothing and the
    // cameras can be compared exactly.
    LinkCamera camera{{30.25, -12.5, 9}, {6, 8.75, 3.5}};
    StateLinkContents restored = readStateLink(buildStateLink(DEFAULT_LINK_BASE, design, "framing", camera));
    EXPECT_FALSE(restored.configFailed);
    EXPECT_EQ(restored.design, design);
    EXPECT_EQ(restored.view, "framing");
    EXPECT_EQ(restored.camera, camera);
    EXPECT_EQ(restored.templateId, std::nullopt);
}

// A gambrel barn on piers with a sliding door and a ramp: every key of the roof, the foundation,
// the door and the ramp comes back as it went, fractions and nested objects included.
TEST(StateLink, restoresTheGambrelFoundationSlidingDoorAndRamp) {
    const ShedConfig design = mergeConfig(Json::parse(R"({
        "ROOF_TYPE":"gambrel","LOWER_PITCH":22.5,"UPPER_PITCH":5,"GAMBREL_BREAK":0.35,
        "FOUNDATION":"piers","PIER_SPACING":5.5,"BLOCK_SPACING":3,"PAD_DEPTH":6,"PAD_OVERHANG":0,
        "SLAB_THICKNESS":5,
        "DOORS":[{"wall":"south","type":"sliding","slide":"right","width":48,"height":78,"x_center_pct":40}],
        "RAMP":{"wall":"south","width":54,"length":5.25}})"));
    const std::string link = buildStateLink(DEFAULT_LINK_BASE, design, "envelope", START_CAMERA);
    const StateLinkContents restored = readStateLink(link);
    EXPECT_FALSE(restored.configFailed);
    EXPECT_EQ(restored.design, design);
    // Spelled out because the comparison above would also pass if mergeConfig dropped these keys
    // from both sides.
    EXPECT_EQ(restored.design["RAMP"]["length"], 5.25);
    EXPECT_EQ(restored.design["DOORS"][0]["slide"], "right");
    // Restoring and writing again gives the same link, so a shared link can be passed on unchanged.
    EXPECT_EQ(buildStateLink(DEFAULT_LINK_BASE, restored.design, "envelope", START_CAMERA), link);
}

TEST(StateLink, aPartialConfigIsMergedOverTheDefaults) {
    // The config decodes to {"WIDTH":14}; every other key, such as DOORS, must come from the
    // defaults.
    StateLinkContents restored = readStateLink("?config=%7B%22WIDTH%22%3A14%7D&template=workshop");
    EXPECT_FALSE(restored.configFailed);
    EXPECT_EQ(restored.design, mergeConfig(Json{{"WIDTH", 14}}));
    EXPECT_EQ(restored.design["DOORS"], DEFAULTS["DOORS"]);
    EXPECT_EQ(restored.templateId, "workshop"); // read, but the design is not changed by it
}

// A config that cannot be read leaves the defaults and raises the warning; the other keys still
// count.
TEST(StateLink, unreadableConfigKeepsTheDefaultsAndTheOtherKeys) {
    // Decoded, these are an object cut short, nothing at all, an array, a bare number, and {}
    // followed by a zero byte or by " x". The last is well-formed JSON refused for its depth
    // alone. So the config must be one whole object with nothing after it.
    const std::string configs[] = {
        "%7B%22WIDTH",
        "",
        "%5B1%5D",
        "12",
        "%7B%7D%00",
        "%7B%7D+x",
        formEncode(std::string(65, '[') + std::string(65, ']')), // nested too deep
    };
    for (const std::string& config : configs) {
        SCOPED_TRACE(config);
        // The camera's commas are left bare here, while buildStateLink writes them as %2C; both
        // forms must read.
        StateLinkContents restored =
            readStateLink("tavish-corrow://open?config=" + config + "&view=framing&cam=1,2,3,4,5,6");
        EXPECT_TRUE(restored.configFailed);
        EXPECT_EQ(restored.design, DEFAULTS);
        EXPECT_EQ(restored.view, "framing");
        EXPECT_EQ(restored.camera, (LinkCamera{{1, 2, 3}, {4, 5, 6}}));
    }
}

TEST(StateLink, aLinkOverTheSizeBoundIsRefusedWhole) {
    // The padding alone is MAX_RECORD_BYTES long, so the keys before it take the link over the
    // bound. Those keys are good and come first: a reader that merely cut the link short would
    // still return the view.
    std::string link = "?view=framing&config=%7B%7D&x=" + std::string(MAX_RECORD_BYTES, 'a');
    StateLinkContents restored = readStateLink(link);
    EXPECT_TRUE(restored.configFailed);
    EXPECT_EQ(restored.design, DEFAULTS);
    EXPECT_EQ(restored.view, std::nullopt);
}

TEST(StateLink, readsAnyBaseAddressAndTheFirstOfRepeatedKeys) {
    struct Case {
        const char* link;
        std::optional<std::string> view;
    };
    // The query starts after the first ?, or at the start of the text when there is none, and ends
    // at #; a ? after the # therefore starts nothing. Keys are decoded before they are compared,
    // so vi%65w is view. A key without = reads as "", which differs from a missing key.
    const Case cases[] = {
        {"https://example.org/some/path?view=framing", "framing"},
        {"?view=framing", "framing"},
        {"view=framing", "framing"},
        {"x:y?view=framing&view=envelope", "framing"},
        {"x:y?vi%65w=framing", "framing"},
        {"x:y?view=a+b%2Bc", "a b+c"},
        {"x:y?view", ""},
        {"x:y?view=framing#view=envelope", "framing"},
        {"  x:y?view=framing\r\n", "framing"}, // pasted with the line break
        {"x:y#?view=framing", std::nullopt},
        {"tavish-corrow://open", std::nullopt},
        {"", std::nullopt},
        {"&&=&view=sketch&", "sketch"}, // any text: the view buttons mark none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        StateLinkContents restored = readStateLink(c.link);
        EXPECT_EQ(restored.view, c.view);
        // A link with no config key is no failure, whereas the empty "config=" in the test above
        // is one.
        EXPECT_FALSE(restored.configFailed);
        EXPECT_EQ(restored.design, DEFAULTS);
    }
}

TEST(StateLink, cameraNeedsExactlySixFiniteNumbers) {
    struct Case {
        const char* text;
        std::optional<LinkCamera> camera;
    };
    // Spaces around a number and a single leading + are accepted, hexadecimal and doubled signs
    // are not. A trailing comma makes an empty seventh field, and 1e400 is refused because it is
    // too large for a double.
    const Case cases[] = {
        {"25,-20,15,5,6,4", START_CAMERA},     {" 25, -20 ,+15,5.0,6e0,4", START_CAMERA},
        {"25,-20,15,5,6", std::nullopt},       {"25,-20,15,5,6,4,", std::nullopt},
        {"25,-20,15,5,6,4,7", std::nullopt},   {"25,-20,15,5,six,4", std::nullopt},
        {"25,-20,15,5,,4", std::nullopt},      {"25,-20,15,5,6,Infinity", std::nullopt},
        {"25,-20,15,5,6,1e400", std::nullopt}, {"25,-20,15,5,6,nan", std::nullopt},
        {"0x19,-20,15,5,6,4", std::nullopt},   {"+-25,-20,15,5,6,4", std::nullopt},
        {"+,-20,15,5,6,4", std::nullopt},      {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCameraText(c.text), c.camera);
        // The same text through a whole link. It must be encoded first: a bare + in a query
        // decodes to a space, so the sign in "+15" would be lost.
        EXPECT_EQ(readStateLink("?cam=" + formEncode(c.text)).camera, c.camera);
    }
}

TEST(FormDecode, readsBytesAndReplacesWhatIsNotUtf8) {
    struct Case {
        const char* encoded;
        const char* decoded;
    };
    // A % without two hex digits stays as it is. Bad UTF-8 gives one U+FFFD, the bytes EF BF BD,
    // for each longest piece that could have begun a character: E2 82 is one such piece, but A0
    // may not follow ED, so ED A0 80 gives three.
    const Case cases[] = {
        {"a+b", "a b"},
        {"%41%62", "Ab"},
        {"%C3%97", "×"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%4g", "%zz%4g"},
        {"%FF", "\xEF\xBF\xBD"},
        {"%E2%82", "\xEF\xBF\xBD"},                                           // cut short
        {"%E2%82x", "\xEF\xBF\xBDx"},                                         // broken by an ASCII byte
        {"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                               // overlong "/"
        {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                // a surrogate
        {"%F4%90%80%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // beyond U+10FFFF
        {"%F0%9F%8F%9A", "\xF0\x9F\x8F\x9A"},
    };
    for (const Case& c : cases) EXPECT_EQ(formDecode(c.encoded), c.decoded) << c.encoded;
    // Only letters, digits and * - . _ pass unchanged, and a space becomes +. Everything else, ~
    // and the line break included, becomes % and two uppercase hex digits.
    EXPECT_EQ(formEncode("az AZ09*-._~!'()%,:/?#&=+\n"),
              "az+AZ09*-._%7E%21%27%28%29%25%2C%3A%2F%3F%23%26%3D%2B%0A");
}

} // namespace
} // namespace tc
