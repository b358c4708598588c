// Reading the stored designs list and the working shed: whatever the stored text holds, it reads
// as designs, as no designs, or as no working shed, and nothing in it is lost.
#include "saved-design.h"
#include "working-shed.h"

#include <gtest/gtest.h>

#include <string>

namespace tc {
namespace {

// Feeds handwritten stored text to the two readers and compares what they parse. For the list,
// readSavedDesigns yields a state, the kept records and the designs picked out of them; for the
// working shed, readWorkingShed yields a snapshot or nothing. The isReadable checks have to agree
// with the readers on the same text. On the writing side, savedDesignRecord, designId and
// workingShedRecord are pinned to exact strings, so a change in field order or digits shows up
// here.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(SavedDesigns, UnreadableValuesListAsNoDesigns) {
    struct Case {
        const char* what;
        std::string stored;
        const char* problem;
    };
    // Byte offsets count from 0: the cut-short text is 24 bytes long, so byte 24 is its end, and
    // in "[] []" byte 3 is the second opening bracket. nested(65) is well-formed JSON one level
    // past the limit, so only its depth can make it fail.
    const Case cases[] = {
        {"empty text", "", "empty"},
        {"not JSON", "designs go here", "not valid JSON at byte 0"},
        {"cut short", R"([{"id":"a","name":"Shed")", "not valid JSON at byte 24"},
        {"an object", R"({"id":"a"})", "not a JSON array"},
        {"a number", "42", "not a JSON array"},
        {"text after the list", "[] []", "not valid JSON at byte 3"},
        {"too deep", nested(65), "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedDesignList list = readSavedDesigns(c.stored);
        EXPECT_EQ(list.state, SavedDesignList::State::unreadable);
        EXPECT_EQ(list.problem, c.problem);
        EXPECT_TRUE(list.designs.empty());
        EXPECT_EQ(list.records, Json::array());
        EXPECT_FALSE(isReadableDesignList(c.stored));
    }
    // Nothing stored is absent, whereas stored empty text is unreadable; an empty array is a
    // readable list.
    EXPECT_EQ(readSavedDesigns(std::nullopt).state, SavedDesignList::State::absent);
    EXPECT_EQ(readSavedDesigns(std::string("[]")).state, SavedDesignList::State::readable);
}

TEST(SavedDesigns, ListsTheEntriesThatAreDesignsAndKeepsEveryEntry) {
    const std::string stored = R"([
        7,
        {"id": 5, "name": "numeric id"},
        {"name": "no id"},
        {"id": "", "name": "empty id"},
        {"id": "a1", "name": 7, "config": [1], "template": ""},
        {"id": "b2", "name": "Barn", "config": {"WIDTH": 12}, "template": "workshop", "extra": true},
        {"id": "a1", "name": "second a1"}
    ])";
    const SavedDesignList list = readSavedDesigns(stored);
    ASSERT_EQ(list.state, SavedDesignList::State::readable);
    EXPECT_EQ(list.records.size(), 7u) << "entries that are not designs are kept for the next write";
    // Positions 0 to 3 are skipped for a bare number and for a numeric, a missing and an empty id.
    // Positions 4 to 6 become designs, so 4 + 3 accounts for all 7 records.
    EXPECT_EQ(list.skipped, 4u);
    ASSERT_EQ(list.designs.size(), 3u);

    // Only the id decides whether an entry is a design; each other unusable field gets a
    // substitute of its own.
    const SavedDesign& odd = list.designs[0];
    EXPECT_EQ(odd.id, "a1");
    EXPECT_EQ(odd.name, "") << "a name that is not text counts as none";
    EXPECT_EQ(odd.config, Json::object());
    EXPECT_EQ(odd.templateId, "garden-shed");
    // The index is the position in the stored array, not in designs: four skipped entries come
    // before this one.
    EXPECT_EQ(odd.index, 4u);

    const SavedDesign& barn = list.designs[1];
    EXPECT_EQ(barn.name, "Barn");
    EXPECT_EQ(barn.config, Json({{"WIDTH", 12}}));
    EXPECT_EQ(barn.templateId, "workshop");
    EXPECT_EQ(barn.index, 5u);

    EXPECT_EQ(list.find("a1"), &list.designs[0]) << "the first of two records with one id answers";
    EXPECT_EQ(list.find("b2"), &list.designs[1]);
    EXPECT_EQ(list.find(""), nullptr);
    EXPECT_EQ(list.find("zz"), nullptr);
}

TEST(SavedDesigns, RecordKeepsItsFieldOrder) {
    const Json record = savedDesignRecord("m4ukxpsb0123", "Shed 1", {{"WIDTH", 8}}, "lean-to");
    EXPECT_EQ(record.dump(),
              R"({"id":"m4ukxpsb0123","name":"Shed 1","config":{"WIDTH":8},"template":"lean-to"})");
}

TEST(SavedDesigns, IdIsTheTimeInBase36AndFourRandomDigits) {
    struct Case {
        std::int64_t ms;
        int digits[4];
        const char* id;
    };
    // Digits outside 0 to 35 wrap modulo 36, negative ones included: 36 gives 0, 37 gives 1, and
    // both -1 and 71 give z. INT64_MIN is listed because its magnitude, one more than INT64_MAX,
    // does not fit in the signed type, so plain negation would overflow.
    const Case cases[] = {
        {1'734'567'890'123, {0, 1, 2, 35}, "m4ukxpsb012z"},
        {1'700'000'000'000, {10, 11, 12, 13}, "loyw3v28abcd"},
        {0, {0, 0, 0, 0}, "00000"},
        {35, {36, 37, -1, 71}, "z01zz"},
        {-36, {0, 0, 0, 0}, "-100000"},
        {INT64_MAX, {0, 0, 0, 0}, "1y2p0ij32e8e70000"},
        {INT64_MIN, {0, 0, 0, 0}, "-1y2p0ij32e8e80000"},
    };
    for (const Case& c : cases) EXPECT_EQ(designId(c.ms, c.digits), c.id) << c.ms;
}

TEST(WorkingShed, ReadsObjectsOnly) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool present;
        bool withConfig;
    };
    // A missing or non-object config still leaves a snapshot; only hasConfig tells it from a
    // complete one.
    const Case cases[] = {
        {"absent", std::nullopt, false, false},
        {"not JSON", "{name:", false, false},
        {"a list", "[]", false, false},
        {"empty", "", false, false},
        {"no config", R"({"name":"Shed"})", true, false},
        {"a config that is no object", R"({"name":"Shed","config":"WIDTH=10"})", true, false},
        {"complete", R"({"name":"Shed","config":{"WIDTH":8},"template":"garden-shed","savedAt":5})", true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WorkingShedSnapshot> snapshot = readWorkingShed(c.stored);
        ASSERT_EQ(snapshot.has_value(), c.present);
        if (c.stored) {
            EXPECT_EQ(isReadableWorkingShed(*c.stored), c.present);
        }
        if (snapshot) {
            EXPECT_EQ(snapshot->hasConfig(), c.withConfig);
        }
    }
    // Fields of the wrong type read as empty or 0. The template stays empty here, unlike in the
    // designs list, where garden-shed is filled in.
    const auto odd = readWorkingShed(std::string(R"({"name":3,"template":null,"savedAt":"now"})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->name, "");
    EXPECT_EQ(odd->templateId, "");
    EXPECT_EQ(odd->savedAt, 0);
}

TEST(WorkingShed, RecordOfTheLiveDesign) {
    Json live = {{"WIDTH", 12}, {"DEPTH", 8}};
    EXPECT_EQ(
        workingShedRecord(live, 1234).dump(),
        R"({"name":"12x8 Shed","config":{"WIDTH":12,"DEPTH":8},"template":"garden-shed","savedAt":1234})");
    // A NAME in the design replaces the name made from width and depth.
    live["NAME"] = "Bike store";
    EXPECT_EQ(workingShedRecord(live, 1).at("name"), "Bike store");
    EXPECT_EQ(workingShedRecord(Json::object(), 1).at("name"), "10x16 Shed")
        << "the live design's substitutes";
}

} // namespace
} // namespace tc
