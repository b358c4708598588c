// The design library over a memory store and a fake workspace: saving, switching, renaming,
// deleting, naming from the name bar, the working shed, the prompts, and what a store that cannot
// be read or written leads to.
#include "design-library.h"

#include "failing-store.h"
#include "fake-library-host.h"
#include "json-text.h"
#include "library-texts.h"
#include "log.h"

#include <gtest/gtest.h>

#include <functional>

namespace tc {
namespace {

// The ids the fake host's clock and counting digits give, in order.
constexpr const char* FIRST_ID = "m4ukxpsb0123";
// The three ids share their first eight characters because the fake clock stands still between
// saves. The last four characters run on, 0123 then 4567 then 89ab, so a test that draws one extra
// id shifts every id after it.
constexpr const char* SECOND_ID = "m4ukxpsb4567";
constexpr const char* THIRD_ID = "m4ukxpsb89ab";

// A new store, host and library for each test. The helpers read the raw stored text and parse it
// themselves instead of asking the library, so a mistake in the library's own reading cannot hide
// one in its writing.
class DesignLibraryTest : public testing::Test {
  protected:
    test::FailingStore store;
    test::FakeLibraryHost host;
    // Declared after store and host because members are built in order and the library is given
    // both. It works on these very objects: a test may change host.live or store.failingKeys at
    // any moment and the next call acts on it.
    DesignLibrary library{store, host};

    // An absent key gives a null Json. Text that does not parse throws, which fails the test.
    Json storedJson(std::string_view key) const {
        std::optional<std::string> text = store.get(key);
        return text ? Json::parse(*text) : Json();
    }
    Json storedDesigns() const { return storedJson(DESIGNS_KEY); }
    // Returns a copy of the record, or null when no record has the id; an empty store is null too,
    // and the loop then runs zero times. Every entry up to the match must be an object with an
    // "id", since at() throws on anything else, so lists with foreign entries have to be compared
    // whole.
    Json storedRecord(std::string_view id) const {
        for (const Json& record : storedDesigns())
            if (record.at("id") == id) return record;
        return nullptr;
    }
    // An edit as the workspace makes one: markDirty first, then the change.
    void edit(const char* key, const Json& value) {
        // While a saved design is active, a change to host.live counts as a change to that design,
        // and the next switch writes it back. Detaching first keeps the record as it was saved.
        library.markDirty();
        host.live[key] = value;
    }
    std::string save(const std::string& name) {
        LibraryOutcome saved = library.newDesign(name);
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(saved.ok()) << saved.failure;
        return saved.id;
    }
};

TEST_F(DesignLibraryTest, NewDesignAppendsARecordAndMakesItActive) {
    host.template_ = "workshop";
    host.live["WIDTH"] = 12;
    LibraryOutcome saved = library.newDesign("Bike store");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.id, FIRST_ID);
    EXPECT_EQ(library.currentDesignId(), FIRST_ID);
    EXPECT_EQ(host.live.at("NAME"), "Bike store");
    EXPECT_EQ(host.undoClears, 1);

    // Copied after the save, because saving puts the new name into the live design's NAME and the
    // stored config is expected to carry it too.
    ShedConfig expectedConfig = host.live;
    EXPECT_EQ(storedDesigns(), Json::array({{{"id", FIRST_ID},
                                             {"name", "Bike store"},
                                             {"config", expectedConfig},
                                             {"template", "workshop"}}}));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].name, "design_saved");
    // Compared as text, so the order of the properties is checked along with their values.
    EXPECT_EQ(host.events[0].properties.dump(),
              R"({"design_id":"m4ukxpsb0123","design_name":"Bike store","total_designs":1})");

    host.live["WIDTH"] = 6; // the saved record is a copy
    EXPECT_EQ(storedRecord(FIRST_ID).at("config").at("WIDTH"), 12);

    save("Second");
    EXPECT_EQ(storedDesigns().size(), 2u);
    EXPECT_EQ(storedDesigns()[1].at("id"), SECOND_ID) << "appended at the end";
    EXPECT_EQ(host.events.back().properties.at("total_designs"), 2);
}

TEST_F(DesignLibraryTest, AnIdThatIsTakenIsDrawnAgain) {
    // The first save takes 0, 1, 2, 3. The second draws the same four and, with the clock unmoved,
    // arrives at the id already stored, so it has to draw again and gets 9, 9, 9, 9.
    host.digits = {0, 1, 2, 3, 0, 1, 2, 3, 9, 9, 9, 9};
    save("one");
    EXPECT_EQ(save("two"), "m4ukxpsb9999");
}

TEST_F(DesignLibraryTest, SwitchWritesBackTheActiveDesignAndLoadsTheRecord) {
    host.live["WIDTH"] = 8;
    const std::string first = save("First");
    library.markDirty();
    // Starting again from the defaults drops First's width of 8 and its NAME, so the two records
    // differ in config as well as in template.
    host.live = DEFAULTS;
    host.live["DEPTH"] = 20;
    host.template_ = "lean-to";
    const std::string second = save("Second");
    host.live["ROOF_PITCH"] = 9; // changed while Second is active: written back by the switch
    host.events.clear();
    host.undoClears = 0;

    ASSERT_TRUE(library.switchDesign(first).ok());
    // The write-back of Second raises no event of its own; the switch is all the host hears of.
    EXPECT_EQ(host.eventNames(), std::vector<std::string>{"design_switched"});
    EXPECT_EQ(host.events[0].properties, Json({{"design_id", first}}));
    EXPECT_EQ(host.undoClears, 1);
    EXPECT_EQ(storedRecord(second).at("config").at("ROOF_PITCH"), 9);
    EXPECT_EQ(storedRecord(second).at("template"), "lean-to");

    EXPECT_EQ(library.currentDesignId(), first);
    EXPECT_EQ(host.loads, 1);
    EXPECT_EQ(host.template_, "garden-shed");
    // Built by the rule a load follows: the record's config over the defaults, then the record's
    // name as NAME. The template likewise returns to garden-shed, which was in force when First
    // was saved.
    ShedConfig expected = mergeConfig(storedRecord(first).at("config"));
    expected["NAME"] = "First";
    EXPECT_EQ(host.live, expected);
}

TEST_F(DesignLibraryTest, SwitchMergesThePartialRecordOverTheDefaults) {
    store.set(DESIGNS_KEY, R"([{"id":"old1","name":"Old","config":{"WIDTH":14,"NAME":"At saving"}},
                               {"id":"old2","name":"","config":{"NAME":"At saving"},"template":"workshop"},
                               {"id":"old3","name":"No config"}])");
    struct Case {
        const char* id;
        Json name; // the NAME the live design gets; null when it has none
        const char* templateId;
        double width;
    };
    // The record's name wins over the NAME inside its config: old1 ends as "Old", not "At saving",
    // and the empty name of old2 removes NAME instead of letting "At saving" through. A record
    // without a template gets garden-shed, and one without a width gets the default 10.
    const Case cases[] = {{"old1", "Old", "garden-shed", 14},
                          {"old2", nullptr, "workshop", 10},
                          {"old3", "No config", "garden-shed", 10}};
    // All cases run on one library, so each switch starts from the design loaded before it: the 14
    // of old1 must be gone when old2 loads with 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(library.switchDesign(c.id).ok());
        EXPECT_EQ(host.template_, c.templateId);
        EXPECT_EQ(host.live.at("WIDTH"), c.width);
        // value() yields null when the key is absent, so comparing with a null name checks that
        // the live design has no NAME at all.
        EXPECT_EQ(host.live.value("NAME", Json()), c.name);
        EXPECT_EQ(host.live.at("DOORS"), DEFAULTS.at("DOORS"));
    }
}

TEST_F(DesignLibraryTest, SwitchToAnUnknownIdRaisesTheEventAndChangesNothingElse) {
    const std::string first = save("First");
    const ShedConfig live = host.live;
    host.events.clear();
    // A successful outcome does not tell that a design was loaded: an unknown id succeeds too, and
    // the checks below are what show that nothing was replaced.
    ASSERT_TRUE(library.switchDesign("nope").ok());
    EXPECT_EQ(host.eventNames(), std::vector<std::string>{"design_switched"});
    EXPECT_EQ(library.currentDesignId(), first);
    EXPECT_EQ(host.live, live);
    EXPECT_EQ(host.loads, 0);
}

TEST_F(DesignLibraryTest, SwitchingToTheActiveDesignRaisesNothingAndClearsNothing) {
    const std::string first = save("First");
    host.events.clear();
    host.undoClears = 0;
    ASSERT_TRUE(library.switchDesign(first).ok());
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(host.undoClears, 0);
    // Without a load the live design is not read again from its record, so choosing the active row
    // cannot throw away changes made since the save.
    EXPECT_EQ(host.loads, 0);
}

TEST_F(DesignLibraryTest, SwitchSnapshotsTheWorkingShedFirst) {
    store.set(DESIGNS_KEY, R"([{"id":"s1","name":"Saved","config":{"WIDTH":9}}])");
    // No design is active, so this width exists in the live design alone. The snapshot has to come
    // before the load, which replaces it with the 9 of the saved record.
    host.live["WIDTH"] = 11;
    ASSERT_TRUE(library.switchDesign("s1").ok());
    const Json working = storedJson(WORKING_SHED_KEY);
    EXPECT_EQ(working.at("config").at("WIDTH"), 11);
    // The name is made from the size, here width 11 and the untouched depth of 16.
    EXPECT_EQ(working.at("name"), "11x16 Shed");
    EXPECT_EQ(working.at("savedAt"), host.now);
    EXPECT_EQ(working.at("template"), "garden-shed");
}

TEST_F(DesignLibraryTest, RenameSetsTheNameExactlyAndTouchesNoDesign) {
    const std::string first = save("First");
    const ShedConfig live = host.live;
    const Json configBefore = storedRecord(first).at("config");
    host.events.clear();

    // renameDesign stores the text as given, outer spaces and the empty name included. Trimming is
    // done by its callers' side of the library: commitShedName, commitActiveRowName and
    // renameFromPrompt.
    for (const char* name : {"  Spaced  ", ""}) {
        ASSERT_TRUE(library.renameDesign(first, name).ok());
        EXPECT_EQ(storedRecord(first).at("name"), name);
    }
    // The config keeps its own NAME, "First", while the record's name is now empty. The two may
    // differ; a later switch goes by the record's name.
    EXPECT_EQ(storedRecord(first).at("config"), configBefore);
    EXPECT_EQ(host.live, live);
    EXPECT_EQ(host.eventNames(), (std::vector<std::string>{"design_renamed", "design_renamed"}));
    EXPECT_EQ(host.events[0].properties, Json({{"design_id", first}}));

    const int writes = store.writes;
    ASSERT_TRUE(library.renameDesign("nope", "x").ok());
    EXPECT_EQ(store.writes, writes) << "an unknown id writes nothing";
    EXPECT_EQ(host.events.size(), 2u);
}

TEST_F(DesignLibraryTest, DeletingTheActiveDesignLeavesTheModelAsTheWorkingShed) {
    const std::string first = save("First");
    const std::string second = save("Second");
    const ShedConfig live = host.live;
    host.events.clear();

    ASSERT_TRUE(library.deleteDesign(second).ok());
    EXPECT_EQ(library.currentDesignId(), std::nullopt);
    EXPECT_EQ(host.live, live);
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].name, "design_deleted");
    // The count is taken after the removal: two designs less the deleted one leaves 1.
    EXPECT_EQ(host.events[0].properties.dump(), R"({"design_id":"m4ukxpsb4567","remaining_designs":1})");
    EXPECT_EQ(storedDesigns().size(), 1u);
    EXPECT_EQ(storedDesigns()[0].at("id"), first);

    const ShedDropdown dropdown = library.dropdown();
    ASSERT_EQ(dropdown.rows.size(), 2u);
    EXPECT_EQ(dropdown.rows[0].kind, ShedDropdownRow::Kind::currentShed);
    // The live NAME outlives the deleted record, so the model that is now unsaved heads the list
    // under "Second", followed by the one design still stored.
    EXPECT_EQ(dropdown.rows[0].name, "Second");
    EXPECT_EQ(dropdown.rows[0].tag, "current");
    EXPECT_EQ(dropdown.rows[1].kind, ShedDropdownRow::Kind::savedDesign);
}

TEST_F(DesignLibraryTest, DeletingAnotherOrAnUnknownDesign) {
    const std::string first = save("First");
    library.markDirty();
    const std::string second = save("Second");
    ASSERT_TRUE(library.deleteDesign(first).ok());
    EXPECT_EQ(library.currentDesignId(), second) << "another design's deletion keeps the active one";

    const int writes = store.writes;
    host.events.clear();
    // Unlike a switch, which raises its event even for an unknown id, a deletion that finds
    // nothing is silent as well as successful.
    ASSERT_TRUE(library.deleteDesign("nope").ok());
    EXPECT_EQ(store.writes, writes);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(DesignLibraryTest, MarkDirtyDetachesWithoutWriting) {
    const std::string first = save("First");
    // Both counts start here because the save above has already written to the store; what matters
    // is the difference markDirty makes.
    const int writes = store.writes;
    const int changes = host.changes;
    library.markDirty();
    EXPECT_EQ(library.currentDesignId(), std::nullopt);
    EXPECT_EQ(host.changes, changes + 1) << "the designs panel redraws";
    library.markDirty();
    EXPECT_EQ(host.changes, changes + 1) << "nothing to detach, nothing to redraw";
    EXPECT_EQ(store.writes, writes);
}

TEST_F(DesignLibraryTest, WriteBackOnlyForAnActiveDesignThatExists) {
    const std::string first = save("First");
    host.live["WIDTH"] = 13;
    host.template_ = "barn";
    ASSERT_TRUE(library.writeBackActiveDesign().ok());
    EXPECT_EQ(storedRecord(first).at("config").at("WIDTH"), 13);
    EXPECT_EQ(storedRecord(first).at("template"), "barn");
    // A write-back replaces the config and the template and leaves the record's name alone; names
    // change through the rename and commit calls.
    EXPECT_EQ(storedRecord(first).at("name"), "First");

    store.values.remove(DESIGNS_KEY); // removed by another running copy
    const int writes = store.writes;
    // The library still holds First as active, but no record has that id any more. A write-back
    // updates an existing record and does not bring back one that was deleted elsewhere.
    ASSERT_TRUE(library.writeBackActiveDesign().ok());
    EXPECT_EQ(store.writes, writes);
    // The second reason to write nothing: no design is active at all.
    library.markDirty();
    ASSERT_TRUE(library.writeBackActiveDesign().ok());
    EXPECT_EQ(store.writes, writes);
}

TEST_F(DesignLibraryTest, CommitShedName) {
    struct Case {
        const char* what;
        Json width;  // of the live design
        bool active; // a saved design "Saved" is active before the commit
        const char* typed;
        Json nameAfter;                 // the live NAME after; null for none
        std::vector<std::string> names; // the stored designs' names after
    };
    // The depth stays 16 throughout, so the default name follows the width. At width 10 the text
    // "10x16 Shed", once trimmed, equals the default and counts as no name; at width 12 the
    // default is "12x16 Shed", so the same text is a real name and saves a design.
    const Case cases[] = {
        {"the default name of a 10 by 16 shed saves nothing", 10, false, "10x16 Shed", nullptr, {}},
        {"the default name with spaces", 10, false, "  10x16 Shed ", nullptr, {}},
        {"a missing width is 10", nullptr, false, "10x16 Shed", nullptr, {}},
        {"blank saves nothing", 10, false, " \t ", nullptr, {}},
        {"another size's default name is a name", 12, false, "10x16 Shed", "10x16 Shed", {"10x16 Shed"}},
        {"a name saves the working shed", 10, false, "  Potting shed ", "Potting shed", {"Potting shed"}},
        {"a name renames the active design", 10, true, " Renamed", "Renamed", {"Renamed"}},
        {"blank leaves the active design's name", 10, true, "", nullptr, {"Saved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        // The key is taken out, not set to null, to give a design that carries no width; the
        // default name then reckons with 10.
        if (c.width.is_null())
            caseHost.live.erase("WIDTH");
        else
            caseHost.live["WIDTH"] = c.width;
        if (c.active) {
            ASSERT_TRUE(caseLibrary.newDesign("Saved").ok());
        }
        // A NAME that every commit must replace or remove. Without it, the cases that expect none
        // could pass even if the commit left the live design alone.
        caseHost.live["NAME"] = "Before";
        // Saving the active design in the set-up cleared the history once already; from here the
        // count belongs to the commit.
        caseHost.undoClears = 0;

        ASSERT_TRUE(caseLibrary.commitShedName(c.typed).ok());
        EXPECT_EQ(caseHost.live.value("NAME", Json()), c.nameAfter);
        std::vector<std::string> names;
        for (const SavedDesign& design : caseLibrary.designs().designs) names.push_back(design.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(caseHost.undoClears, !c.active && !c.names.empty() ? 1 : 0)
            << "only a new design clears the undo history";
    }
}

TEST_F(DesignLibraryTest, NamingTheWorkingShedRemovesItsSlotUntilAnEdit) {
    library.snapshotWorkingShed();
    ASSERT_TRUE(store.get(WORKING_SHED_KEY));
    ASSERT_TRUE(library.commitShedName("Tool shed").ok());
    // Naming turned the working shed into a saved design, so the slot would otherwise go on
    // offering a second copy of the same shed.
    EXPECT_EQ(store.get(WORKING_SHED_KEY), std::nullopt);

    library.snapshotWorkingShed(); // the periodic snapshot while the design is active
    EXPECT_EQ(store.get(WORKING_SHED_KEY), std::nullopt);
    edit("WIDTH", 14);
    library.snapshotWorkingShed();
    EXPECT_EQ(storedJson(WORKING_SHED_KEY).at("config").at("WIDTH"), 14);
    // Detaching leaves the live NAME in place, so the snapshot of the edited shed still carries
    // the name of the design it came from.
    EXPECT_EQ(storedJson(WORKING_SHED_KEY).at("name"), "Tool shed");
}

TEST_F(DesignLibraryTest, EditingASwitchedToDesignThenNamingItSavesASecondDesign) {
    const std::string first = save("First");
    library.markDirty();
    ASSERT_TRUE(library.switchDesign(first).ok());
    const Json savedState = storedRecord(first);
    edit("WIDTH", 7);
    // The edit left no design active, so this commit appends a new record. Were First still
    // active, the same call would rename it and the list would stay at one.
    ASSERT_TRUE(library.commitShedName("First, narrower").ok());
    EXPECT_EQ(storedDesigns().size(), 2u);
    EXPECT_EQ(storedRecord(first), savedState);
    EXPECT_EQ(library.currentDesignId(), SECOND_ID);
}

// The copy is a second design: it takes the least free numbered name, and the name bar shows it.
TEST_F(DesignLibraryTest, LeavingTheFieldOfAnEditedDesignUnchangedSavesItUnderAUniqueName) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "unchanged text");
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        ASSERT_TRUE(caseLibrary.newDesign("Garden").ok());
        caseLibrary.markDirty();
        caseHost.live["WIDTH"] = 9;

        // Two sources for the field's text, liveName() for Escape and shedName() for an untouched
        // field. Both still give "Garden" after the detach, which is how a commit can arrive with
        // a name that is already taken.
        const std::string fieldText = escape ? caseLibrary.liveName() : caseLibrary.shedName();
        EXPECT_EQ(fieldText, "Garden");
        ASSERT_TRUE(caseLibrary.commitShedName(fieldText).ok());
        const SavedDesignList list = caseLibrary.designs();
        ASSERT_EQ(list.designs.size(), 2u);
        EXPECT_EQ(list.designs[0].name, "Garden");
        EXPECT_EQ(list.designs[1].name, "Garden (2)");
        EXPECT_EQ(caseLibrary.shedName(), "Garden (2)");
        EXPECT_EQ(list.designs[1].config.at("WIDTH"), 9);
        // The first record keeps the width it was saved with; the 9 set after the detach went into
        // the copy alone.
        EXPECT_EQ(list.designs[0].config.at("WIDTH"), 10);
    }
}

// Every way a name reaches the library keeps names unique: save as new, naming the shed, renaming
// from the prompt and from the active row's field (a design keeps its own name).
TEST_F(DesignLibraryTest, NoTwoDesignsShareAName) {
    const std::string garden = save("Garden");
    library.markDirty();
    EXPECT_TRUE(library.saveAsNewDesign("Garden").ok());
    const std::string other = *library.currentDesignId();
    EXPECT_EQ(storedRecord(other).at("name"), "Garden (2)");
    // This design is already "Garden (2)", and its own name does not count as taken. Asking for
    // "Garden", which the other record holds, therefore ends at (2) again and not at (3).
    EXPECT_TRUE(library.renameFromPrompt(other, "Garden").ok());
    EXPECT_EQ(storedRecord(other).at("name"), "Garden (2)");
    EXPECT_EQ(library.shedName(), "Garden (2)") << "the active design shows the name it took";
    EXPECT_TRUE(library.commitActiveRowName(other, "Garden").ok());
    EXPECT_EQ(storedRecord(other).at("name"), "Garden (2)");
    EXPECT_TRUE(library.renameFromPrompt(garden, "Garden").ok());
    EXPECT_EQ(storedRecord(garden).at("name"), "Garden") << "its own name is no clash";
    EXPECT_EQ(storedDesigns().size(), 2u);
}

TEST_F(DesignLibraryTest, EmptyingTheActiveRowsFieldLeavesTheRecordNamelessShownByDefaultName) {
    host.live["WIDTH"] = 12;
    const std::string first = save("Workshop");
    ASSERT_TRUE(library.commitActiveRowName(first, "").ok());
    EXPECT_EQ(storedRecord(first).at("name"), "");
    // An empty name takes NAME out of the live design instead of storing an empty one there, and
    // shedName() then falls back to the size, 12 by 16.
    EXPECT_FALSE(host.live.contains("NAME"));
    EXPECT_EQ(library.shedName(), "12x16 Shed");
    const ShedDropdown dropdown = library.dropdown();
    // One row, because the live model is the active saved design; a separate row for the current
    // shed appears when no design is active. The row shows the fallback name although the stored
    // name is empty.
    ASSERT_EQ(dropdown.rows.size(), 1u);
    EXPECT_EQ(dropdown.rows[0].kind, ShedDropdownRow::Kind::activeDesign);
    EXPECT_EQ(dropdown.rows[0].name, "12x16 Shed");
}

TEST_F(DesignLibraryTest, ActiveRowsFieldRenamesAsTypedThenCommitsTrimmed) {
    const std::string first = save("Workshop");
    host.events.clear();
    ASSERT_TRUE(library.commitActiveRowName(first, "  Big workshop ").ok());
    EXPECT_EQ(storedRecord(first).at("name"), "Big workshop");
    EXPECT_EQ(host.live.at("NAME"), "Big workshop");
    // One commit renames twice, first to the text as typed with its spaces and then to the trimmed
    // name, so the host hears two events.
    EXPECT_EQ(host.eventNames(), (std::vector<std::string>{"design_renamed", "design_renamed"}));
}

TEST_F(DesignLibraryTest, RestoringTheWorkingShedThenSwitchingOrClosingLeavesRecordsUnchanged) {
    host.live["WIDTH"] = 11;
    // Fills the slot with width 11 before any design is saved. The saves below go through
    // newDesign, which leaves the slot alone, so this is the shed that comes back.
    library.snapshotWorkingShed();
    const std::string first = save("First");
    library.markDirty();
    host.live["WIDTH"] = 15;
    const std::string second = save("Second");
    const Json before = storedDesigns();

    // Restoring has to detach Second as well as replace the live design. If Second stayed active,
    // the write-back below would store width 11 over its 15.
    ASSERT_TRUE(library.restoreWorkingShed());
    EXPECT_EQ(library.currentDesignId(), std::nullopt);
    EXPECT_EQ(host.live.at("WIDTH"), 11);
    ASSERT_TRUE(library.writeBackActiveDesign().ok()); // closing the program
    EXPECT_EQ(storedDesigns(), before);
    ASSERT_TRUE(library.switchDesign(first).ok());
    EXPECT_EQ(storedDesigns(), before);
}

TEST_F(DesignLibraryTest, RestoreReplacesTheLiveDesignWithTheStoredConfig) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool restored;
    };
    // A record that parses but has no config counts as nothing to restore, the same as a missing
    // or unreadable one: the live design, the active design and the undo history all stay.
    const Case cases[] = {
        {"nothing stored", std::nullopt, false},
        {"unreadable", "{\"config\":", false},
        {"no config", R"({"name":"x","template":"garden-shed","savedAt":1})", false},
        {"a partial config", R"({"name":"x","config":{"WIDTH":7},"template":"workshop","savedAt":1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        if (c.stored) caseStore.values.set(WORKING_SHED_KEY, *c.stored);
        // An active design is needed to see that a successful restore detaches it and a failed one
        // does not.
        ASSERT_TRUE(caseLibrary.newDesign("Active").ok());
        caseHost.template_ = "barn";
        const ShedConfig live = caseHost.live;
        // Read after the save, which clears the history itself, so the check below measures the
        // restore alone.
        const int clears = caseHost.undoClears;

        EXPECT_EQ(caseLibrary.restoreWorkingShed(), c.restored);
        EXPECT_EQ(caseHost.restores, c.restored ? 1 : 0);
        EXPECT_EQ(caseHost.undoClears, clears + (c.restored ? 1 : 0));
        EXPECT_EQ(caseLibrary.currentDesignId().has_value(), !c.restored);
        // The live design becomes exactly the stored config, here a single key, whereas
        // switchDesign fills the missing keys from the defaults.
        EXPECT_EQ(caseHost.live, c.restored ? Json({{"WIDTH", 7}}) : live) << "in place, not merged";
        EXPECT_EQ(caseHost.template_, "barn") << "the template id stays";
    }
}

TEST_F(DesignLibraryTest, TheSlotHoldsTheLatestUnsavedShed) {
    host.live["WIDTH"] = 8;
    library.snapshotWorkingShed();
    store.set(DESIGNS_KEY, R"([{"id":"s1","name":"Saved","config":{"WIDTH":20}}])");
    ASSERT_TRUE(library.switchDesign("s1").ok());
    library.snapshotWorkingShed();
    EXPECT_EQ(storedJson(WORKING_SHED_KEY).at("config").at("WIDTH"), 8) << "kept while a design is active";
    edit("DEPTH", 30);
    library.snapshotWorkingShed();
    const Json working = storedJson(WORKING_SHED_KEY);
    // The slot now holds the loaded design plus the edit: width 20 from the saved record and depth
    // 30 from the change. The earlier shed of width 8 has been replaced.
    EXPECT_EQ(working.at("config").at("WIDTH"), 20);
    EXPECT_EQ(working.at("config").at("DEPTH"), 30);
    EXPECT_EQ(working.at("name"), "Saved");
}

TEST_F(DesignLibraryTest, Prompts) {
    EXPECT_EQ(library.saveAsNewPromptText(), "Shed 1");
    const std::string first = save("Garden");
    // The suggested number is one more than the designs stored, although the one stored is called
    // "Garden" and not "Shed 1".
    EXPECT_EQ(library.saveAsNewPromptText(), "Shed 2");
    EXPECT_EQ(library.renamePromptText(first), "Garden");
    EXPECT_EQ(library.renamePromptText("nope"), std::nullopt);
    EXPECT_EQ(library.deletePromptMessage(first), "Delete \"Garden\"?");
    EXPECT_EQ(library.deletePromptMessage("nope"), std::nullopt);

    const int writes = store.writes;
    // No value stands for a cancelled prompt, and the spaces for one confirmed with a blank text.
    // Both count as success, so a caller sees no failure to report.
    for (const std::optional<std::string>& unanswered :
         {std::optional<std::string>(), std::optional<std::string>("  ")}) {
        ASSERT_TRUE(library.renameFromPrompt(first, unanswered).ok());
        ASSERT_TRUE(library.saveAsNewDesign(unanswered).ok());
    }
    EXPECT_EQ(store.writes, writes) << "blank and cancelled prompts change nothing";

    ASSERT_TRUE(library.renameFromPrompt(first, " Vegetable garden ").ok());
    EXPECT_EQ(storedRecord(first).at("name"), "Vegetable garden");

    // A snapshot writes nothing while a design is active, so the detach is needed for the slot to
    // be filled and for the check at the end to mean something.
    library.markDirty();
    library.snapshotWorkingShed();
    LibraryOutcome saved = library.saveAsNewDesign("  Shed 2 ");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(storedRecord(saved.id).at("name"), "Shed 2");
    EXPECT_EQ(library.currentDesignId(), saved.id);
    EXPECT_TRUE(store.get(WORKING_SHED_KEY)) << "only a name commit removes the working shed";
}

TEST_F(DesignLibraryTest, FailedWriteOfTheDesignsStopsTheOperation) {
    struct Case {
        const char* what;
        bool detached; // the workspace left the design "Kept" by an edit before the operation
        std::function<LibraryOutcome(DesignLibrary&)> operation;
        Json nameAfter; // the live NAME after: one already set stays
    };
    const Case cases[] = {
        {"newDesign", true, [](DesignLibrary& l) { return l.newDesign("New"); }, "New"},
        {"commit on the working shed", true, [](DesignLibrary& l) { return l.commitShedName("Typed"); },
         "Typed"},
        {"commit on the active design", false, [](DesignLibrary& l) { return l.commitShedName("Typed"); },
         "Typed"},
        {"rename", false, [](DesignLibrary& l) { return l.renameDesign("keep", "Other"); }, "Kept"},
        {"delete", false, [](DesignLibrary& l) { return l.deleteDesign("keep"); }, "Kept"},
        {"switch with its write-back", false, [](DesignLibrary& l) { return l.switchDesign("other"); },
         "Kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        caseStore.values.set(DESIGNS_KEY, R"([{"id":"keep","name":"Kept","config":{}},
                                              {"id":"other","name":"Other","config":{"WIDTH":5}}])");
        // Makes "keep" active and sets the live NAME to "Kept", the starting point shared by all
        // the cases.
        ASSERT_TRUE(caseLibrary.switchDesign("keep").ok());
        if (c.detached) caseLibrary.markDirty();
        caseLibrary.snapshotWorkingShed();
        const std::optional<std::string> designsBefore = caseStore.get(DESIGNS_KEY);
        const std::optional<std::string> workingBefore = caseStore.get(WORKING_SHED_KEY);
        // No id in the detached cases and "keep" in the others; a failed operation must leave
        // either as it was.
        const std::optional<std::string> activeBefore = caseLibrary.currentDesignId();
        const Json widthBefore = caseHost.live.at("WIDTH");
        caseHost.events.clear();
        caseHost.changes = 0;
        caseHost.loads = 0;
        // Set last, so that the set-up can still write. Writes to the list of designs fail while
        // the working shed slot stays writable, so an operation that cleared the slot before its
        // list was stored would show up below.
        caseStore.failingKeys = {std::string(DESIGNS_KEY)};

        const LibraryOutcome outcome = c.operation(caseLibrary);
        EXPECT_EQ(outcome.failure, DESIGNS_WRITE_FAILED);
        EXPECT_EQ(outcome.id, "");
        EXPECT_EQ(caseLibrary.currentDesignId(), activeBefore) << "nothing became active or inactive";
        // Saving and committing set the live NAME before the write and do not take it back when
        // that fails, so "New" and "Typed" remain. A direct rename leaves the live design alone,
        // so there it is still "Kept".
        EXPECT_EQ(caseHost.live.value("NAME", Json()), c.nameAfter);
        // Loading "other" would bring in its width of 5, so an unchanged width shows that the
        // failed write-back stopped the switch before the load.
        EXPECT_EQ(caseHost.live.at("WIDTH"), widthBefore);
        EXPECT_EQ(caseHost.loads, 0);
        EXPECT_EQ(caseStore.get(DESIGNS_KEY), designsBefore);
        EXPECT_EQ(caseStore.get(WORKING_SHED_KEY), workingBefore) << "the working shed slot stays";
        for (const test::TrackedEvent& event : caseHost.events)
            EXPECT_EQ(event.name, "design_switched") << "only the switch's event comes before its write";
        EXPECT_EQ(caseHost.changes, 0);
    }
}

TEST_F(DesignLibraryTest, FailedSnapshotIsLoggedAndChangesNothingElse) {
    std::vector<std::string> logged;
    // Declared after logged, so it is destroyed first: the callback holds a reference to that
    // vector.
    LogSubscription subscription =
        subscribeLog([&](const LogEntry& entry) { logged.push_back(entry.message); });
    store.failingKeys = {std::string(WORKING_SHED_KEY)};
    const ShedConfig live = host.live;
    library.snapshotWorkingShed();
    EXPECT_EQ(logged, std::vector<std::string>{
                          "[storage] working shed snapshot failed: the store refused the write"});
    EXPECT_EQ(host.live, live);
    // A failed snapshot goes to the log and not to the user, unlike a failed save, whose outcome
    // carries a message.
    EXPECT_TRUE(host.notices.empty());
    // The refused attempt is not counted, so zero also means that nothing was written under
    // another key.
    EXPECT_EQ(store.writes, 0);
}

// Stored values the library cannot read: the list is empty, and the first write keeps a copy of
// the value, logs it and tells the user once.
TEST_F(DesignLibraryTest, UnreadableDesignsAreCopiedBeforeTheFirstWrite) {
    // Damage of several kinds: text cut off in the middle, valid JSON that is not a list, and 70
    // nested arrays, which are well-formed but exceed the reader's limit of 64 levels.
    const std::string unreadableValues[] = {"", "[{\"id\":\"a\",\"name\":\"Cut off", "{\"designs\":[]}",
                                            "null", std::string(70, '[') + std::string(70, ']')};
    for (const std::string& unreadable : unreadableValues) {
        SCOPED_TRACE(unreadable);
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        caseStore.values.set(DESIGNS_KEY, unreadable);
        std::vector<std::string> logged;
        LogSubscription subscription =
            subscribeLog([&](const LogEntry& entry) { logged.push_back(entry.message); });

        EXPECT_TRUE(caseLibrary.designs().designs.empty());
        EXPECT_EQ(caseLibrary.panel().note, PANEL_EMPTY_NOTE);
        EXPECT_EQ(caseStore.get(DESIGNS_KEY), unreadable) << "reading changes nothing";
        // The list has been read twice by now, by designs() and by panel(), with a single log
        // entry.
        EXPECT_EQ(logged.size(), 1u) << "logged once however often it is read";

        ASSERT_TRUE(caseLibrary.newDesign("First").ok());
        // The key ends in the host's clock, so copies made at different times do not overwrite
        // each other.
        const std::string copyKey = "tc_designs_unreadable_" + std::to_string(caseHost.now);
        EXPECT_EQ(caseStore.get(copyKey), unreadable);
        EXPECT_EQ(caseHost.notices, std::vector<std::string>{std::string(DESIGNS_KEPT_NOTICE)});
        EXPECT_EQ(caseLibrary.designs().designs.size(), 1u);
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_NE(logged[1].find(copyKey), std::string::npos) << logged[1];

        // The first save left a readable list behind, so this one has nothing to copy and gives no
        // second notice.
        ASSERT_TRUE(caseLibrary.newDesign("Second").ok());
        EXPECT_EQ(caseHost.notices.size(), 1u) << "told once";
        EXPECT_EQ(caseLibrary.designs().designs.size(), 2u);
    }
}

TEST_F(DesignLibraryTest, DesignsAreNotReplacedWhenTheirCopyFails) {
    store.values.set(DESIGNS_KEY, "garbage");
    // The copy's full key ends in the time, so the failure is set for everything that begins with
    // this prefix.
    store.failingKeys = {"tc_designs_unreadable_"};
    store.failKeysStartingWith = true;
    LibraryOutcome outcome = library.newDesign("First");
    EXPECT_EQ(outcome.failure, DESIGNS_COPY_FAILED);
    // The copy must succeed before the list is replaced. When it fails the save is given up, since
    // the stored text is then the sole record of what was there.
    EXPECT_EQ(store.get(DESIGNS_KEY), "garbage");
    EXPECT_EQ(library.currentDesignId(), std::nullopt);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(DesignLibraryTest, EntriesThatAreNotDesignsSurviveEveryWrite) {
    store.set(DESIGNS_KEY,
              R"([42,{"id":"a","name":"A","config":{"WIDTH":9},"custom":[1,2]},{"name":"no id"}])");
    // B is added here and deleted again below under FIRST_ID, so the one lasting difference is the
    // name of A.
    save("B");
    ASSERT_TRUE(library.renameDesign("a", "A2").ok());
    ASSERT_TRUE(library.deleteDesign(FIRST_ID).ok());
    // Compared as text, which also shows that the order of entries and of keys survives, together
    // with the "custom" field the library does not know.
    EXPECT_EQ(toJsonText(storedDesigns()),
              R"([42,{"id":"a","name":"A2","config":{"WIDTH":9},"custom":[1,2]},{"name":"no id"}])");
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(DesignLibraryTest, UnreadableWorkingShedIsCopiedBeforeItIsReplacedOrRemoved) {
    // Both ways the slot's old value can be lost, by being overwritten and by being removed, have
    // to make the copy first.
    for (bool byNaming : {false, true}) {
        SCOPED_TRACE(byNaming ? "removed by a name commit" : "replaced by the snapshot");
        test::FailingStore caseStore;
        test::FakeLibraryHost caseHost;
        DesignLibrary caseLibrary(caseStore, caseHost);
        caseStore.values.set(WORKING_SHED_KEY, "{\"name\":\"half");
        EXPECT_EQ(caseLibrary.loadWorkingShed(), std::nullopt);

        if (byNaming)
            ASSERT_TRUE(caseLibrary.commitShedName("Named").ok());
        else
            caseLibrary.snapshotWorkingShed();
        EXPECT_EQ(caseStore.get("_tc_working_shed_unreadable_" + std::to_string(caseHost.now)),
                  "{\"name\":\"half");
        EXPECT_EQ(caseHost.notices, std::vector<std::string>{std::string(WORKING_SHED_KEPT_NOTICE)});
        // The snapshot leaves a new value in the slot and the name commit leaves none; the copy
        // checked above exists in both cases.
        EXPECT_EQ(caseStore.get(WORKING_SHED_KEY).has_value(), !byNaming);
    }
}

TEST_F(DesignLibraryTest, NamesThatAreNotUtf8AreStoredReadably) {
    // The byte 0xff cannot occur in UTF-8. It is replaced by U+FFFD before the name is used, so
    // the stored record and the live NAME agree and the list can be read back.
    LibraryOutcome saved = library.newDesign("Shed \xff");
    ASSERT_TRUE(saved.ok()) << saved.failure;
    EXPECT_EQ(storedRecord(saved.id).at("name"), "Shed \uFFFD");
    EXPECT_EQ(host.live.at("NAME"), "Shed \uFFFD");
    // 0xc0 would begin a two-byte character, but a space follows. The one bad byte is replaced and
    // the space stays.
    ASSERT_TRUE(library.renameDesign(saved.id, "\xc0 Barn").ok());
    EXPECT_EQ(storedRecord(saved.id).at("name"), "\uFFFD Barn");
    ASSERT_TRUE(library.commitShedName(" Tool\xfe ").ok());
    EXPECT_EQ(storedRecord(saved.id).at("name"), "Tool\uFFFD");
}

TEST_F(DesignLibraryTest, ADesignThatWouldNotReadBackIsNotStored) {
    std::vector<std::string> logged;
    LogSubscription subscription =
        subscribeLog([&](const LogEntry& entry) { logged.push_back(entry.message); });
    // Names are repaired on their way in, but other values of the live design are not. A bad byte
    // here would make the whole stored text unreadable, so the write is refused.
    host.live["NOTES"] = "bytes from nowhere \xff";
    library.snapshotWorkingShed();
    EXPECT_EQ(store.get(WORKING_SHED_KEY), std::nullopt);
    ASSERT_EQ(logged.size(), 1u);
    // rfind with position 0 tests whether the message starts with this text. The byte offset after
    // it is left open because it depends on everything that precedes NOTES in the record.
    EXPECT_EQ(
        logged[0].rfind("[storage] working shed snapshot failed: the design would not read back (not valid "
                        "JSON at byte ",
                        0),
        0u)
        << logged[0];

    LibraryOutcome outcome = library.newDesign("Odd");
    EXPECT_EQ(outcome.failure.rfind(std::string(DESIGNS_WOULD_NOT_READ_BACK) + "not valid JSON at byte ", 0),
              0u)
        << outcome.failure;
    EXPECT_EQ(store.get(DESIGNS_KEY), std::nullopt);
}

TEST_F(DesignLibraryTest, ADesignTooLargeToReadBackIsNotStored) {
    // Nested just within the reader's depth on its own, and too deep inside the stored list.
    Json deep = Json::array();
    // The innermost array is one level and 62 wrappings make 63. The config around it makes 64,
    // which the reader still accepts; the record and the list bring it to 66.
    for (int i = 0; i < 62; ++i) deep = Json::array({deep});
    host.live["NOTES"] = deep;
    store.set(DESIGNS_KEY, "[]");
    LibraryOutcome outcome = library.newDesign("Deep");
    EXPECT_EQ(outcome.failure, std::string(DESIGNS_WOULD_NOT_READ_BACK) + "nested deeper than 64 levels");
    // The check comes before the write, so the earlier list is still there and can still be read.
    EXPECT_EQ(store.get(DESIGNS_KEY), "[]");
    EXPECT_EQ(library.currentDesignId(), std::nullopt);
}

} // namespace
} // namespace tc
