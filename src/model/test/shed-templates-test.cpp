/*
 * Checks the default design, the templates and the slider table, and how a record is merged and
 * then read. A template or a caller's record goes through mergeConfig over DEFAULTS, and the
 * readers take typed values out of the result or out of raw entries, replacing what they cannot
 * use. DEFAULTS and the templates are shared by the tests, so the merge tests also check that
 * changing a merged design leaves its sources as they were.
 */
#include "json-text.h"
#include "shed-templates.h"
#include "site-options.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(Defaults, holdTheWorkspaceKeysInOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : DEFAULTS.items()) keys.push_back(key);
    // Comparing vectors makes the order part of the check. The order is not alphabetical, so a
    // JSON type that sorts its keys would fail here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_TYPE", "ROOF_PITCH",
                                        "RAFTER_SIZE", "RAFTER_SPACING", "GUSSET_THICKNESS", "GUSSET_LENGTH",
                                        "OVERHANG_EAVE", "OVERHANG_RAKE", "RIDGE_POSITION", "STUD_SPACING",
                                        "SIDING", "DOORS", "WINDOWS", "DORMERS"}));
    // Comparing text also fixes the order of the door's keys and the way its numbers are written,
    // 36 and not 36.0.
    EXPECT_EQ(toJsonText(DEFAULTS["DOORS"]),
              R"([{"wall":"south","type":"single","width":36,"height":72,"x_center_pct":50}])");
}

TEST(Templates, areTheSixInOrderAndMergeOverTheDefaults) {
    std::vector<std::string_view> ids;
    for (const auto& t : TEMPLATES) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::string_view>{"garden-shed", "workshop", "lean-to", "test", "large-barn",
                                                  "gambrel-barn"}));
    EXPECT_EQ(findTemplate("gambrel-barn")->name, "Gambrel Barn");
    ShedConfig gambrel = mergeConfig(findTemplate("gambrel-barn")->defaults);
    EXPECT_EQ(gambrel["ROOF_TYPE"], "gambrel");
    EXPECT_EQ(gambrel["DOORS"][0]["type"], "sliding");
    EXPECT_TRUE(readRamp(gambrel));
    // A missing or misspelt FOUNDATION would read as skids, so getting blocks shows that the
    // template's text is one the reader knows.
    EXPECT_EQ(readFoundation(gambrel).kind, FoundationKind::blocks);
    EXPECT_EQ(findTemplate("large-barn")->name, "Barn Style");
    // An unknown id gives a null pointer, so a caller with an id from outside must test the result
    // before using it.
    EXPECT_EQ(findTemplate("nope"), nullptr);

    ShedConfig workshop = mergeConfig(findTemplate("workshop")->defaults);
    EXPECT_EQ(workshop["WIDTH"], 12);
    EXPECT_EQ(workshop["OVERHANG_EAVE"], 1); // not named by the template: the default
    EXPECT_EQ(workshop["WINDOWS"].size(), 3u);
    ShedConfig test = mergeConfig(findTemplate("test")->defaults);
    // TRIM is not among the default keys, so this value can only have come from the template.
    EXPECT_EQ(test["TRIM"], false);
    EXPECT_EQ(test["WINDOWS"][1]["x_center_pct"], 67);
}

TEST(MergeConfig, listsReplaceWholeAndMissingKeysTakeDefaults) {
    // An empty list is a choice of no doors and replaces the default list, while a missing key
    // leaves the one default door. Lists are not joined entry by entry.
    EXPECT_TRUE(mergeConfig({{"DOORS", Json::array()}})["DOORS"].empty());
    EXPECT_EQ(mergeConfig(Json::object())["DOORS"].size(), 1u);
    // The later argument wins: WIDTH goes from the default to 8 and then to 9. EXTRA is no default
    // key, yet it survives the merge.
    ShedConfig merged = mergeConfig({{"WIDTH", 8}, {"EXTRA", "kept"}}, {{"WIDTH", 9}});
    EXPECT_EQ(merged["WIDTH"], 9);
    EXPECT_EQ(merged["EXTRA"], "kept");
    EXPECT_EQ(mergeConfig(Json::array({1, 2}), "text"), DEFAULTS); // non-objects add nothing
}

TEST(MergeConfig, resultOwnsItsCopies) {
    ShedConfig input = {{"DOORS", Json::array({{{"wall", "east"}}})}};
    ShedConfig merged = mergeConfig(input);
    // Both a write inside an entry and a growing list are tried, since a copy of the outer object
    // alone would still share the nested door with the input.
    merged["DOORS"][0]["wall"] = "west";
    merged["DOORS"].push_back(Json::object());
    merged["WINDOWS"].push_back(Json::object());
    EXPECT_EQ(input["DOORS"][0]["wall"], "east");
    // The input named no WINDOWS, so the merged list came from DEFAULTS; were it shared, the push
    // above would have changed the defaults for every later design.
    EXPECT_TRUE(DEFAULTS["WINDOWS"].empty());

    // Applying a template twice after adding a door gives the template's one door again.
    ShedConfig live = mergeConfig(findTemplate("garden-shed")->defaults);
    live["DOORS"].push_back(live["DOORS"][0]);
    live = mergeConfig(findTemplate("garden-shed")->defaults);
    EXPECT_EQ(live["DOORS"].size(), 1u);
    EXPECT_EQ(findTemplate("garden-shed")->defaults["DOORS"].size(), 1u);
}

TEST(Readers, applyTheirOwnFallbackRules) {
    Json r = Json::parse(R"({"Z":0,"N":7.5,"S":"12","B":true,"E":"","L":[1]})");
    EXPECT_EQ(numberOr(r, "Z", 3), 0);  // 0 stays for "missing only"
    EXPECT_EQ(nonZeroOr(r, "Z", 3), 3); // 0 falls back for "missing or 0"
    EXPECT_EQ(nonZeroOr(r, "S", 3), 3); // text is not a number
    EXPECT_EQ(nonZeroOr(r, "B", 3), 3); // nor is a boolean
    EXPECT_EQ(nonZeroOr(r, "N", 3), 7.5);
    EXPECT_EQ(nonZeroOr(r, "N", 3, 7.5), 7.5); // the limit itself is taken
    EXPECT_EQ(nonZeroOr(r, "N", 3, 7.4), 3);   // beyond it counts as missing
    EXPECT_EQ(numberOr(r, "Z", 3, 1), 0);
    for (const char* key : {"N", "S", "B", "L"}) EXPECT_TRUE(isGiven(r, key)) << key;
    for (const char* key : {"Z", "E", "absent"}) EXPECT_FALSE(isGiven(r, key)) << key;
    // False and null count as not given even though the key is present, just as 0 and empty text
    // do above.
    EXPECT_FALSE(isGiven({{"F", false}, {"X", nullptr}}, "F"));
    EXPECT_FALSE(isGiven({{"F", false}, {"X", nullptr}}, "X"));
    EXPECT_EQ(textOr(r, "E", "gable"), "gable");
    EXPECT_EQ(textOr(r, "N", "gable"), "gable");
    EXPECT_TRUE(listAt(r, "S").empty());
    EXPECT_EQ(listAt(r, "L").size(), 1u);
    EXPECT_FALSE(numberAt(Json::array(), "N"));
    // JSON text has no way to write infinity, so the value is put into the record directly.
    Json inf;
    inf["X"] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(numberAt(inf, "X"));
}

TEST(Readers, openingEntriesTakeTheirFallbacks) {
    DoorSpec d = readDoor(Json::parse(R"({"width":0,"type":"double","gable":"yes","sill_height":0})"));
    EXPECT_EQ(d.wall, "south");
    EXPECT_EQ(d.width, 36);
    EXPECT_TRUE(d.isDouble());
    EXPECT_FALSE(d.gable);
    // A door's sill of 0 reads as no sill at all, whereas a window's unusable sill becomes 48.
    EXPECT_FALSE(d.sillHeight);
    WindowSpec missing = readWindow(Json::object());
    // Operable is on unless the entry says false, the opposite of the gable flag, which is off
    // unless it says true.
    EXPECT_TRUE(missing.operable);
    EXPECT_EQ(missing.height, 22);
    EXPECT_FALSE(readWindow({{"operable", false}}).operable);
    EXPECT_EQ(readWindow(42).wall, "east"); // not an object: every fallback
    EXPECT_TRUE(listAt({{"DOORS", "none"}}, "DOORS").empty());
}

// Only the boolean true puts an opening in the gable; every other value leaves it in the wall.
TEST(Readers, gableFlagIsOnlyTheBooleanTrue) {
    struct Case {
        Json value;
        bool gable;
    };
    // The number 1, the text "true" and a list holding true are the near misses: a loose truth
    // test would accept them.
    const Case cases[] = {
        {true, true},     {false, false}, {1, false},
        {"true", false},  {"yes", false}, {"", false},
        {nullptr, false}, {0, false},     {Json::array({true}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // The high sill is there to show that height alone does not move a door into the gable;
        // the flag decides.
        EXPECT_EQ(readDoor({{"gable", c.value}, {"sill_height", 100}}).gable, c.gable);
        EXPECT_EQ(readWindow({{"gable", c.value}}).gable, c.gable);
    }
    EXPECT_FALSE(readDoor(Json::object()).gable);
    EXPECT_FALSE(readWindow(Json::object()).gable);
}

// Sizes and positions no design can mean count as missing, like 0.
TEST(Readers, openingValuesBeyondTheBudgetTakeTheirFallbacks) {
    // All four values are finite doubles, so it is their size that makes them count as missing and
    // not the check for infinity.
    DoorSpec d =
        readDoor({{"width", 1e5}, {"height", -3e38}, {"x_center_pct", 1e300}, {"sill_height", 1e13}});
    EXPECT_EQ(d.width, 36);
    EXPECT_EQ(d.height, 72);
    EXPECT_EQ(d.xCenterPct, 50);
    EXPECT_FALSE(d.sillHeight);
    // The limits themselves are accepted, and they bound the magnitude on both sides: a height of
    // -MAX_LENGTH_IN comes back unchanged. Code that needs a positive size must therefore test the
    // sign itself. A sill of 12001 is beyond the limit and gives 48.
    WindowSpec w = readWindow({{"width", MAX_LENGTH_IN},
                               {"height", -MAX_LENGTH_IN},
                               {"sill_height", 12001},
                               {"x_center_pct", -MAX_POSITION_PCT}});
    EXPECT_EQ(w.width, MAX_LENGTH_IN);
    EXPECT_EQ(w.height, -MAX_LENGTH_IN);
    EXPECT_EQ(w.sillHeight, 48);
    EXPECT_EQ(w.xCenterPct, -MAX_POSITION_PCT);
}

TEST(ReadDoor, slidingDoorsSlideLeftUnlessToldRight) {
    struct Case {
        Json entry;
        bool sliding, right;
    };
    // The type is matched with its case, so "Sliding" is no sliding door, and a slide that is not
    // text leaves the door going left.
    const Case cases[] = {
        {{{"type", "sliding"}}, true, false},
        {{{"type", "sliding"}, {"slide", "right"}}, true, true},
        {{{"type", "sliding"}, {"slide", 1}}, true, false},
        {{{"type", "Sliding"}, {"slide", "right"}}, false, true}, // a single leaf; the slide is not read
        {{{"type", "double"}}, false, false},
    };
    for (const Case& c : cases) {
        DoorSpec d = readDoor(c.entry);
        EXPECT_EQ(d.isSliding(), c.sliding) << c.entry.dump();
        // slidesRight follows the slide entry alone and is true even for the fourth case, which
        // does not slide. Ask isSliding first.
        EXPECT_EQ(d.slidesRight(), c.right) << c.entry.dump();
    }
}

TEST(ParamMeta, listsTheSliders) {
    // An assertion that ends the test, since the next line dereferences the same result.
    ASSERT_NE(findParamMeta("STUD_SPACING"), nullptr);
    EXPECT_EQ(findParamMeta("STUD_SPACING")->unit, "\" O.C.");
    EXPECT_EQ(findParamMeta("RIDGE_POSITION")->group, "Roof");
    // Positions are checked as well as keys, so a slider inserted ahead of this one fails the
    // test.
    EXPECT_EQ(PARAM_META[3].key, "STUD_SPACING");
    // SIDING is a design key without a slider, which shows that a null result does not mean the
    // key is unknown to the design.
    EXPECT_EQ(findParamMeta("SIDING"), nullptr);
    // The gambrel's three come last in the roof group, the break's range the one its reader clamps to.
    EXPECT_EQ(PARAM_META[8].key, "LOWER_PITCH");
    EXPECT_EQ(PARAM_META.back().key, "GAMBREL_BREAK");
    EXPECT_EQ(PARAM_META.back().min, MIN_GAMBREL_BREAK);
    EXPECT_EQ(PARAM_META.back().max, MAX_GAMBREL_BREAK);
}

} // namespace
} // namespace tc
