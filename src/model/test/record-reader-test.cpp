// Outside text is read within bounds or refused whole with a one-line reason: the cases found by
// fuzzing the command-line tool, and the edges of every bound.
#include "record-reader.h"

#include "json-text.h"
#include "shed-templates.h"

#include <gtest/gtest.h>

#include <string>

namespace tc {
namespace {

// `levels` arrays nested under one key: {"X":[[...]]} is levels + 1 deep.
std::string nestedArrays(std::size_t levels) {
    // The enclosing object is a level of its own, so 63 arrays reach the bound of 64 exactly and
    // 64 arrays break it.
    return "{\"X\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// Exactly `levels` deep, as the innermost value is a number: 2 gives {"a":{"a":1}}.
std::string nestedObjects(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += "{\"a\":";
    text += "1";
    text.append(levels, '}');
    return text;
}

// An object with `count` distinct keys.
std::string manyKeys(std::size_t count) {
    // The numbered names keep the keys apart. Twins would collapse into one entry, and
    // readDesignRecord takes the root's key count from the size of the built object.
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

// {"L":[...]} holding `total` keys in all, in objects of up to five keys.
std::string keysInAll(std::size_t total) {
    std::string text = "{\"L\":[{";
    // Counting starts at 1 because "L" is itself a key. A new object opens when i is 6, 11 and so
    // on, so a total of 7 gives "L", five keys in the first object and one in the second. Small
    // objects keep the per-object bound out of play.
    for (std::size_t i = 1; i < total; ++i) {
        if (i > 1) text += i % 5 == 1 ? "},{" : ",";
        text += "\"k" + std::to_string(i % 5) + "\":0";
    }
    return text + "}]}";
}

// The root object and the list count as values too, so the text holds count + 2 values: 999,998
// zeros make exactly 1,000,000.
std::string manyValues(std::size_t count) {
    std::string text = "{\"L\":[";
    for (std::size_t i = 0; i < count; ++i) text += i ? ",0" : "0";
    return text + "]}";
}

TEST(RecordReader, refusesHostileTextWithOneLineReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* error; // empty: the text is read
    };
    // The NUL case passes its length, 20, because a string built from the bare literal would end
    // at the NUL. In the 16 MiB cases the text around the x's takes 8 bytes, hence the 8 and the
    // 7. An object of 100,000 keys is refused at its 1,001st, so the per-object reason appears and
    // not the total. Where the text ends too soon, the offset is its length: 9 for the one cut
    // short.
    const Case cases[] = {
        {"60,000 nested arrays", nestedArrays(60'000), "nested deeper than 64 levels"},
        {"25,000 nested objects", nestedObjects(25'000), "nested deeper than 64 levels"},
        {"64 levels", nestedArrays(63), ""},
        {"65 levels", nestedArrays(64), "nested deeper than 64 levels"},
        {"NUL and garbage after the record", std::string("{\"WIDTH\":12}\0garbage", 20),
         "not valid JSON at byte 12"},
        {"trailing text", "{\"WIDTH\":12} {}", "not valid JSON at byte 13"},
        {"trailing whitespace", "{\"WIDTH\":12} \r\n\t", ""},
        {"empty", "", "empty"},
        {"only whitespace", "  \n", "not valid JSON at byte 3"},
        {"cut short", "{\"WIDTH\":", "not valid JSON at byte 9"},
        {"16 MiB", "{\"S\":\"" + std::string(MAX_RECORD_BYTES - 8, 'x') + "\"}", ""},
        {"one byte over 16 MiB", "{\"S\":\"" + std::string(MAX_RECORD_BYTES - 7, 'x') + "\"}",
         "larger than 16 MiB"},
        {"100,000 distinct keys", manyKeys(100'000), "more than 1000 keys in one object"},
        {"1,000 distinct keys", manyKeys(1'000), ""},
        {"1,001 distinct keys", manyKeys(1'001), "more than 1000 keys in one object"},
        {"100,000 keys in all", keysInAll(100'000), ""},
        {"100,001 keys in all", keysInAll(100'001), "more than 100000 keys"},
        {"1,000,000 values", manyValues(999'998), ""},
        {"1,000,001 values", manyValues(999'999), "more than 1000000 values"},
        {"invalid UTF-8 in a string", "{\"NAME\":\"\xff\"}", "not valid JSON at byte 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonRead read = readJsonText(c.text);
        EXPECT_EQ(read.error, c.error);
        // Every accepted text in the table is an object, so this also checks that a refused one
        // leaves no partly built value behind.
        EXPECT_EQ(read.value.is_object(), read.ok());
    }
}

// Whatever design record is read, merged over the defaults and written back reads again.
TEST(RecordReader, aDesignRecordMustStayWithinTheBoundsOnceMerged) {
    // With 17 defaults this is 983. None of the generated names is a default key, so merging adds
    // all 17 and lands on 1,000 exactly.
    const std::size_t roomForDefaults = MAX_OBJECT_KEYS - DEFAULTS.size();
    for (const std::string& text : {manyKeys(roomForDefaults), keysInAll(MAX_RECORD_KEYS - 22)}) {
        JsonRead read = readDesignRecord(text); // DEFAULTS holds 17 keys, 22 with the door's
        ASSERT_TRUE(read.ok()) << read.error;
        // Takes the whole round: merge, write out, read again. The second read finds every default
        // already present and so adds nothing to the counts.
        JsonRead again = readDesignRecord(toJsonText(mergeConfig(read.value)));
        EXPECT_TRUE(again.ok()) << again.error;
    }
    EXPECT_EQ(readDesignRecord(manyKeys(roomForDefaults + 1)).error,
              "more than 1000 keys in one object once merged over the defaults");
    // The same 984 keys are fine as plain JSON; only the 17 that merging would add take them to
    // 1,001.
    EXPECT_TRUE(readJsonText(manyKeys(roomForDefaults + 1)).ok());
    EXPECT_EQ(readDesignRecord(keysInAll(MAX_RECORD_KEYS - 21)).error,
              "more than 100000 keys once merged over the defaults");
    // {"L":[...]} holds two values besides its list; merging adds 23.
    EXPECT_TRUE(readDesignRecord(manyValues(MAX_RECORD_VALUES - 2 - 23)).ok());
    // 999,976 zeros, the 2 values around them and the 23 from the defaults come to 1,000,001, one
    // too many.
    EXPECT_EQ(readDesignRecord(manyValues(MAX_RECORD_VALUES - 2 - 22)).error,
              "more than 1000000 values once merged over the defaults");
}

TEST(RecordReader, keepsKeyOrderAndTakesTheLastOfTwinKeys) {
    // The second WIDTH finds the slot the first one made and overwrites it, so the key stays ahead
    // of DEPTH but holds 14.
    JsonRead read = readDesignRecord(R"({"WIDTH":12,"DEPTH":8,"WIDTH":14,"DOORS":[{"wall":"east"}]})");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.dump(), R"({"WIDTH":14,"DEPTH":8,"DOORS":[{"wall":"east"}]})");
}

TEST(RecordReader, aDesignRecordMustBeAnObject) {
    for (const char* text : {"[1, 2]", "12", "\"text\"", "null", "true"}) {
        SCOPED_TRACE(text);
        // The text null is a success whose value is null, so success must be judged by ok() and
        // not by looking at the value.
        EXPECT_TRUE(readJsonText(text).ok());
        EXPECT_EQ(readDesignRecord(text).error, "not a JSON object");
    }
}

} // namespace
} // namespace tc
