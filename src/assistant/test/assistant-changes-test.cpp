// Replies of the parser applied to small designs: every form of a door or window edit
// instruction, the order of the keys, and replies of any shape.
#include "assistant-changes.h"

#include "design-budget.h"
#include "designs.h"
#include "json-text.h"
#include "opening-placement.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// Only the walls and positions of a list, which is what the edits below decide.
std::string wallsAndPositions(const Json& list) {
    std::string text;
    for (const Json& entry : list) {
        text += entry.value("wall", std::string("?"));
        if (entry.contains("x_center_pct")) text += "@" + toJsonText(entry["x_center_pct"]);
        text += " ";
    }
    return text;
}

struct InstructionCase {
    const char* what;
    const char* key;
    Json before;       // the list before
    const char* value; // JSON text of the reply's value for the key
    const char* after; // wallsAndPositions of the list after
};

// A 10 × 16 ft shed: south and north walls 120 in. long, east and west walls 192 in.; a bare wall
// takes a new opening at its middle.
TEST(ApplyAssistantChanges, EditInstructionsInEveryForm) {
    const Json southDoor = door("south", 36, 50), eastDoor = door("east", 36, 30),
               northDoor = door("north", 36, 70);
    const Json doors = Json::array({southDoor, eastDoor, northDoor});
    const InstructionCase cases[] = {
        {"add: missing wall is south for doors, the position is searched", "DOORS", Json::array(),
         R"({"mode":"add","items":[{"width":36,"x_center_pct":10}]})", "south@50 "},
        {"add: missing wall is east for windows", "WINDOWS", Json::array(), R"({"mode":"add","items":[{}]})",
         "east@50 "},
        {"add without items changes nothing", "DOORS", doors, R"({"mode":"add"})",
         "south@50 east@30 north@70 "},
        {"add: wall by wall in order of first appearance, no place: dropped", "WINDOWS", Json::array(),
         R"({"mode":"add","items":[{"wall":"west"},{"wall":"north"},{"wall":"west","width":200}]})",
         "west@50 north@50 "},
        {"remove: every entry on a named wall", "DOORS", doors,
         R"({"mode":"remove","items":[{"wall":"east"},{"wall":"north"}]})", "south@50 "},
        {"remove: an item without a wall removes nothing", "DOORS", doors,
         R"({"mode":"remove","items":[{}]})", "south@50 east@30 north@70 "},
        {"modify through an object", "DOORS", doors,
         R"({"mode":"modify","items":[{"index":1,"x_center_pct":60}]})", "south@50 east@60 north@70 "},
        {"modify: indexes out of range or not whole are skipped", "DOORS", doors,
         R"([{"index":3,"wall":"west"},{"index":-1,"wall":"west"},{"index":0.5,"wall":"west"},{"index":"0","wall":"west"}])",
         "south@50 east@30 north@70 "},
        {"a list whose every element has an index modifies", "DOORS", doors, R"([{"index":2,"wall":"west"}])",
         "south@50 east@30 west@70 "},
        {"groups: each group in its own mode, items take their group's wall", "WINDOWS", Json::array(),
         R"([{"mode":"add","wall":"north","items":[{}]},{"mode":"remove","items":[{"wall":"west"}]},{"wall":"south"}])",
         "north@50 "},
        {"groups: a remove after an add removes", "WINDOWS",
         Json::array({window("west", 18, 40), window("east", 18, 30)}),
         R"([{"mode":"add","items":[{"wall":"north"}]},{"mode":"remove","items":[{"wall":"west"}]}])",
         "east@30 north@50 "},
        {"groups: an add after a remove places among what is left", "DOORS", doors,
         R"([{"mode":"remove","items":[{"wall":"south"}]},{"mode":"add","items":[{"wall":"south","width":36}]}])",
         "east@30 north@70 south@50 "},
        {"plain list naming east replaces the east doors only", "DOORS", doors,
         R"([{"wall":"east","width":36}])", "south@50 north@70 east@50 "},
        {"plain list naming no wall replaces every door", "DOORS", doors,
         R"([{"width":36,"x_center_pct":25}])", "south@25 "},
        {"an empty list empties the list", "DOORS", doors, "[]", ""},
        {"an unknown mode replaces like a plain list", "WINDOWS", Json::array({window("west", 18, 40)}),
         R"({"mode":"swap","items":[{"wall":"west","x_center_pct":80}]})", "west@80 "},
        {"a null position counts as none", "WINDOWS", Json::array(),
         R"([{"wall":"north","x_center_pct":null}])", "north@50 "},
        {"no place found in a replacement list: the middle", "WINDOWS", Json::array(),
         R"([{"wall":"south","width":500}])", "south@50 "},
        {"a value of another kind empties the list", "DOORS", doors, R"("two doors")", ""},
        {"items that are not objects are skipped", "DOORS", Json::array(),
         R"({"mode":"add","items":[1,"door",null,{"wall":"north"}]})", "north@50 "},
        {"a list stored as something else counts as empty", "WINDOWS", Json(7),
         R"({"mode":"add","items":[{}]})", "east@50 "},
    };
    for (const InstructionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShedConfig design = shed(10, 16);
        design[c.key] = c.before;
        applyAssistantChanges(design, Json{{c.key, Json::parse(c.value)}});
        EXPECT_EQ(wallsAndPositions(design[c.key]), c.after);
    }
}

TEST(ApplyAssistantChanges, ModifyCopiesOnlyTheGivenFields) {
    ShedConfig design = shed(10, 16, Json::array({door("south", 36, 50), door("east", 36, 30)}));
    const ShedConfig before = design;
    applyAssistantChanges(design, Json{{"DOORS", Json::array({{{"index", 0}, {"width", 48}}})}});
    Json expected = before["DOORS"];
    expected[0]["width"] = 48;
    EXPECT_EQ(toJsonText(design["DOORS"]), toJsonText(expected));
}

// The east wall of a 10 × 16 ft shed is 192 in. long; an 18 in. window centred at 110 in. leaves
// free stretches of 85 and 57 in. inside the clearances:
//
//   0  8        93  101 win 119  127        184  192
//   |--[  85 in. ]---[ 18 in. ]---[  57 in. ]---|
//
// A 36 in. window goes in the middle of the larger one, leaving 16.5 in. on either side of it,
// the next one into the smaller stretch, and a third finds no place.
TEST(ApplyAssistantChanges, WindowsThatFindNoPlaceAreDropped) {
    ShedConfig design = shed(10, 16, Json::array(), Json::array({window("east", 18, 110.0 / 192 * 100)}));
    const Json item = {{"wall", "east"}, {"width", 36}};
    applyAssistantChanges(design, Json{{"WINDOWS", {{"mode", "add"}, {"items", {item, item, item}}}}});
    ASSERT_EQ(design["WINDOWS"].size(), 3u);
    EXPECT_NEAR(design["WINDOWS"][1]["x_center_pct"].get<double>(), 50.5 / 192 * 100, 1e-9);
    EXPECT_NEAR(design["WINDOWS"][2]["x_center_pct"].get<double>(), 155.5 / 192 * 100, 1e-9);
}

// Added openings that find no place are named in one sentence per kind and wall; a 10 ft front
// wall with a centred 36 in. door has 26 in. stretches beside it.
TEST(ApplyAssistantChanges, DroppedOpeningsAreNamedByKindAndWall) {
    const struct {
        const char* what;
        const char* changes;
        std::vector<std::string> notes;
    } cases[] = {
        {"everything fits", R"({"WINDOWS":{"mode":"add","items":[{"wall":"east"},{"wall":"north"}]}})", {}},
        {"a double door too wide for the wall",
         R"({"DOORS":{"mode":"add","items":[{"wall":"south","type":"double","width":60}]}})",
         {"No room for a double door on the front wall."}},
        {"a single door without a type",
         R"({"DOORS":{"mode":"add","items":[{"wall":"south","width":30}]}})",
         {"No room for a door on the front wall."}},
        {"two windows dropped on one wall, one on another",
         R"({"WINDOWS":{"mode":"add","items":[{"wall":"south","width":30},{"wall":"west","width":500},
             {"wall":"south","width":40}]}})",
         {"No room for 2 windows on the front wall.", "No room for a window on the left wall."}},
        {"a wall that is no wall",
         R"({"WINDOWS":{"mode":"add","items":[{"wall":"roof"}]}})",
         {"No room for a window on the roof wall."}},
        {"in the reply's order, a group's items too",
         R"({"WINDOWS":{"mode":"add","items":[{"wall":"south","width":30}]},
             "DOORS":[{"mode":"add","items":[{"wall":"south","type":"double","width":60}]}]})",
         {"No room for a window on the front wall.", "No room for a double door on the front wall."}},
        {"replacement lists drop nothing", R"({"WINDOWS":[{"wall":"south","width":500}]})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShedConfig design = shed(10, 16, Json::array({door("south", 36, 50)}));
        EXPECT_EQ(applyAssistantChanges(design, Json::parse(c.changes)), c.notes);
    }
}

// A wall frames at most MAX_OPENINGS_PER_WALL openings, so a reply asking for thousands places
// that many on each wall and leaves the rest out, which keeps applying it linear in its length.
// The 1000 ft walls hold far more 18 in. windows than that; a wall the design lacks holds none.
TEST(ApplyAssistantChanges, RepliesOfThousandsOfOpeningsPlaceAWallsWorth) {
    struct Case {
        const char* what;
        const char* mode;
        std::vector<const char*> walls; // the items' walls, taken in turn
        std::size_t items;
        std::size_t placed;          // entries of the list after
        std::size_t searchedPerWall; // entries with a searched position per wall (replace only)
    };
    const Case cases[] = {
        {"add on one wall", "add", {"east"}, 20'000, MAX_OPENINGS_PER_WALL, 0},
        {"add on two walls in turn", "add", {"east", "north"}, 20'000, 2 * MAX_OPENINGS_PER_WALL, 0},
        {"add on walls the design lacks", "add", {"roof", "up", "x"}, 20'000, 0, 0},
        {"replace on one wall: the rest at the middle",
         "replace",
         {"east"},
         5'000,
         5'000,
         MAX_OPENINGS_PER_WALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShedConfig design = shed(1000, 1000);
        Json items = Json::array();
        for (std::size_t i = 0; i < c.items; ++i)
            items.push_back({{"wall", c.walls[i % c.walls.size()]}, {"width", 18}});
        applyAssistantChanges(design, Json{{"WINDOWS", {{"mode", c.mode}, {"items", items}}}});
        ASSERT_EQ(design["WINDOWS"].size(), c.placed);
        if (c.searchedPerWall == 0) continue;
        std::size_t searched = 0;
        for (const Json& entry : design["WINDOWS"]) searched += entry["x_center_pct"] != 50;
        EXPECT_EQ(searched, c.searchedPerWall - 1) << "one of the searched places is the middle";
    }
}

// A 30 in. window does not fit beside a centred 36 in. door on a 10 ft south wall (26 in.
// stretches) but does on a 14 ft one, even when the reply lists the window before the width.
TEST(ApplyAssistantChanges, SizesApplyBeforeOpeningsWhateverTheReplyOrder) {
    ShedConfig design = shed(10, 16, Json::array({door("south", 36, 50)}));
    Json changes = Json::object();
    changes["WINDOWS"] = {{"mode", "add"}, {"items", {{{"wall", "south"}, {"width", 30}}}}};
    changes["NAME"] = "Tool shed";
    changes["WIDTH"] = 14;
    applyAssistantChanges(design, changes);
    EXPECT_EQ(design["WIDTH"], 14);
    EXPECT_EQ(design["NAME"], "Tool shed");
    ASSERT_EQ(design["WINDOWS"].size(), 1u);
    const std::optional<double> expected =
        findBestPosition(shed(14, 16, Json::array({door("south", 36, 50)})), "south", 30, false);
    ASSERT_TRUE(expected);
    EXPECT_DOUBLE_EQ(design["WINDOWS"][0]["x_center_pct"].get<double>(), *expected);
}

TEST(ApplyAssistantChanges, ValuesAreCopiedWithoutLimitsAndOddRepliesChangeNothing) {
    ShedConfig design = shed(10, 16);
    applyAssistantChanges(design, Json{{"WIDTH", -3}, {"TRIM_COLOR", "#123456"}, {"STUD_SPACING", "wide"}});
    EXPECT_EQ(design["WIDTH"], -3);
    EXPECT_EQ(design["TRIM_COLOR"], "#123456");
    EXPECT_EQ(design["STUD_SPACING"], "wide");
    for (const Json& odd : {Json(), Json(3), Json("x"), Json::array({1, 2})}) {
        ShedConfig same = shed(10, 16);
        applyAssistantChanges(same, odd);
        EXPECT_EQ(toJsonText(same), toJsonText(shed(10, 16)));
    }
}

// Replies are outside input: every shape gives a defined result, never a throw or a crash.
TEST(ApplyAssistantChanges, HostileRepliesNeverThrow) {
    const char* values[] = {
        "null",
        "0",
        "true",
        "\"add\"",
        "{}",
        "[]",
        "[[]]",
        "[null]",
        R"({"mode":null,"items":null})",
        R"({"mode":["add"],"items":{"wall":"east"}})",
        R"({"mode":"add","items":[{"wall":7,"width":"wide"}]})",
        R"({"mode":"add","items":[{"width":1e308},{"width":-1e308},{"width":0}]})",
        R"({"mode":"remove","items":[{"wall":null},{"wall":{"a":1}}]})",
        R"([{"index":1e300},{"index":-0.0},{"index":null}])",
        R"([{"mode":"modify","items":[{"index":0,"index2":1}]}])",
        R"([{"mode":"add","items":"x"},{"mode":"add","wall":5,"items":[{}]}])",
        R"([{"wall":""},{"wall":"EAST"}])",
    };
    const char* sizes[] = {R"({})", R"({"WIDTH":1e308,"DEPTH":-5})", R"({"WIDTH":0,"DEPTH":"16"})"};
    const Json lists[] = {Json(), Json("doors"), Json::array({1, nullptr, Json::array()}),
                          Json::array({door("south", 36, 50)})};
    for (const char* size : sizes)
        for (const Json& list : lists)
            for (const char* value : values)
                for (const char* key : {"DOORS", "WINDOWS"}) {
                    SCOPED_TRACE(std::string(key) + " " + value + " over " + size + " " + toJsonText(list));
                    ShedConfig design = shed(10, 16);
                    design[key] = list;
                    Json changes = Json::parse(size);
                    changes[key] = Json::parse(value);
                    EXPECT_NO_THROW(applyAssistantChanges(design, changes));
                    EXPECT_TRUE(design.is_object());
                }
}

} // namespace
} // namespace tc
