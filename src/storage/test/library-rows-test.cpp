// The rows the name bar's dropdown and the designs panel show, for each state of the library.
#include "library-rows.h"

#include "library-texts.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using Kind = ShedDropdownRow::Kind;

// Checks the row builders as pure functions: stored JSON goes through readSavedDesigns, the
// resulting list goes with the active id into shedDropdown or designsPanel, and the returned rows
// are compared. The dropdown also takes the live config and the stored working shed, because its
// first row depends on which of them is being edited. Dropdown rows are flattened to text by
// describe, so a whole list is compared at once; panel rows are checked field by field.
SavedDesignList listOf(const std::string& stored) {
    return readSavedDesigns(stored);
}

// The second design lacks both a name and a width, so its row shows how gaps in a saved record are
// filled.
const std::string TWO_DESIGNS = R"([
    {"id":"a","name":"Potting shed","config":{"WIDTH":8,"DEPTH":6}},
    {"id":"b","name":"","config":{"DEPTH":12}}
])";

// One row, written out so a table can say what the widget shows.
std::string describe(const ShedDropdownRow& row) {
    std::string text = row.kind == Kind::currentShed    ? "current-shed"
                       : row.kind == Kind::workingShed  ? "working-shed"
                       : row.kind == Kind::activeDesign ? "active"
                                                        : "saved";
    // These three are written even when empty, so "id=" in an expected row asserts that the row
    // has no id. The parts below appear only when set.
    text += " id=" + row.id + " name=" + row.name + " size=" + row.size;
    if (!row.tag.empty()) text += " tag=" + row.tag;
    if (!row.tooltip.empty()) text += " tip=" + row.tooltip;
    if (row.nameField) text += " field";
    if (row.renameButton) text += " rename";
    if (row.deleteButton) text += " delete";
    return text;
}

TEST(LibraryRows, Dropdown) {
    // The zero depth and empty name make the live row differ from a saved one: the missing depth
    // becomes the default 16, giving "12.5x16 Shed", where the stored shed without a depth shows
    // "9x? Shed".
    const ShedConfig live = {{"WIDTH", 12.5}, {"DEPTH", 0}, {"NAME", ""}};
    const WorkingShedSnapshot stored{"", {{"WIDTH", 9}}, "garden-shed", 1};
    const WorkingShedSnapshot storedNamed{"Old shed", {{"WIDTH", 9}, {"DEPTH", 9}}, "garden-shed", 1};
    // A null config leaves nothing to switch back to, so the dropdown drops the working-shed row
    // although the snapshot has a name.
    const WorkingShedSnapshot withoutConfig{"Old shed", nullptr, "", 0};
    struct Case {
        const char* what;
        std::string designs;
        std::optional<WorkingShedSnapshot> working;
        std::optional<std::string> active;
        std::string note;
        std::vector<std::string> rows;
    };
    // Expected whenever no design is active. It is built from the live config, so a stored
    // snapshot does not change it, as the row with storedNamed and an unreadable list shows.
    const std::string current = "current-shed id= name=12.5x16 Shed size=12.5×16 tag=current "
                                "tip=Click name to rename field";
    // With "b" active its row still reads "?x12 Shed", from the saved record and not from the live
    // 12.5 width. The active row offers the name field in place of the rename button, but keeps
    // delete.
    const Case cases[] = {
        {"nothing saved", "[]", std::nullopt, std::nullopt, std::string(DROPDOWN_EMPTY_NOTE), {current}},
        {"an unreadable list", "[[", storedNamed, std::nullopt, std::string(DROPDOWN_EMPTY_NOTE), {current}},
        {"the working shed is live",
         TWO_DESIGNS,
         storedNamed,
         std::nullopt,
         "",
         {current, "saved id=a name=Potting shed size=8×6 rename delete",
          "saved id=b name=?x12 Shed size=?×12 rename delete"}},
        {"a design is active",
         TWO_DESIGNS,
         stored,
         "b",
         "",
         {"working-shed id= name=9x? Shed size=9×? tip=Switch to your working shed",
          "saved id=a name=Potting shed size=8×6 rename delete",
          "active id=b name=?x12 Shed size=?×12 tag=current tip=Click name to rename field delete"}},
        {"a named working shed",
         TWO_DESIGNS,
         storedNamed,
         "a",
         "",
         {"working-shed id= name=Old shed size=9×9 tip=Switch to your working shed",
          "active id=a name=Potting shed size=8×6 tag=current tip=Click name to rename field delete",
          "saved id=b name=?x12 Shed size=?×12 rename delete"}},
        {"a stored working shed without a config",
         TWO_DESIGNS,
         withoutConfig,
         "a",
         "",
         {"active id=a name=Potting shed size=8×6 tag=current tip=Click name to rename field delete",
          "saved id=b name=?x12 Shed size=?×12 rename delete"}},
        {"no working shed",
         TWO_DESIGNS,
         std::nullopt,
         "a",
         "",
         {"active id=a name=Potting shed size=8×6 tag=current tip=Click name to rename field delete",
          "saved id=b name=?x12 Shed size=?×12 rename delete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShedDropdown dropdown = shedDropdown(listOf(c.designs), c.working, live, c.active);
        EXPECT_EQ(dropdown.note, c.note);
        std::vector<std::string> rows;
        for (const ShedDropdownRow& row : dropdown.rows) rows.push_back(describe(row));
        // Comparing the vectors checks number and order too: the working or current shed first,
        // then the designs in stored order.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(LibraryRows, DesignsPanel) {
    const DesignsPanelContents empty = designsPanel(listOf("[]"), std::nullopt);
    EXPECT_EQ(empty.note, PANEL_EMPTY_NOTE);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.saveButtonLabel, SAVE_AS_NEW_LABEL);
    EXPECT_TRUE(empty.saveButtonEnabled);

    const DesignsPanelContents two = designsPanel(listOf(TWO_DESIGNS), "b");
    EXPECT_EQ(two.note, "");
    // Stops the test here on a wrong count, since the lines below index both rows.
    ASSERT_EQ(two.rows.size(), 2u);
    EXPECT_EQ(two.rows[0].id, "a");
    EXPECT_EQ(two.rows[0].name, "Potting shed");
    EXPECT_EQ(two.rows[0].size, "8x6");
    EXPECT_FALSE(two.rows[0].active);
    // Unlike the dropdown, the panel passes the empty name through instead of a default, so its
    // widget has to cope with one.
    EXPECT_EQ(two.rows[1].name, "");
    EXPECT_EQ(two.rows[1].size, "?x12");
    EXPECT_TRUE(two.rows[1].active);
    EXPECT_EQ(two.saveButtonLabel, VIEWING_SAVED_LABEL);
    EXPECT_FALSE(two.saveButtonEnabled);
}

} // namespace
} // namespace tc
