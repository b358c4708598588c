// The library over stored values mangled at random, as a damaged disk, a hand edit or another
// program could leave them: every operation runs to its end, and no stored byte is lost: a list
// that reads keeps every entry it had, one that does not is copied aside before it is replaced.
#include "design-library.h"

#include "failing-store.h"
#include "fake-library-host.h"
#include "json-text.h"

#include <gtest/gtest.h>

#include <random>

namespace tc {
namespace {

const std::string SEED_DESIGNS =
    R"([{"id":"m4ukxpsb0123","name":"Potting shed","config":{"WIDTH":8,"DEPTH":6.5,)"
    R"("DOORS":[{"wall":"south","x_center_pct":50}],"NAME":"Potting shed"},)"
    R"("template":"garden-shed"},{"id":"b","name":"Barn","config":{"DEPTH":12},)"
    R"("template":"barn"},7,{"name":"no id"}])";
const std::string SEED_WORKING_SHED =
    R"({"name":"12x16 Shed","config":{"WIDTH":12,"DEPTH":16,"WINDOWS":[]},"template":"garden-shed","savedAt":1})";

// One random change of the kind damage makes: a byte replaced, a run cut out, a piece of the
// text repeated somewhere else, or the end cut off.
std::string mangled(std::string text, std::mt19937& random) {
    if (text.empty()) return text;
    const auto at = [&] { return static_cast<std::size_t>(random() % text.size()); };
    switch (random() % 4) {
    case 0:
        text[at()] = static_cast<char>(random());
        break;
    case 1: {
        const std::size_t from = at();
        text.erase(from, random() % 8 + 1);
        break;
    }
    case 2: {
        const std::size_t from = at();
        text.insert(at(), text.substr(from, random() % 16 + 1));
        break;
    }
    default:
        text.resize(at());
    }
    return text;
}

TEST(DesignLibraryHostileStore, EveryOperationEndsAndNoStoredByteIsLost) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 1500; ++round) {
        std::string designs = SEED_DESIGNS, working = SEED_WORKING_SHED;
        for (int changes = static_cast<int>(random() % 3) + 1; changes > 0; --changes) {
            designs = mangled(designs, random);
            working = mangled(working, random);
        }
        SCOPED_TRACE("designs: " + designs + "\nworking shed: " + working);
        test::FailingStore store;
        test::FakeLibraryHost host;
        DesignLibrary library(store, host);
        store.values.set(DESIGNS_KEY, designs);
        store.values.set(WORKING_SHED_KEY, working);
        const SavedDesignList before = library.designs();

        LibraryOutcome saved = library.newDesign("Hostile");
        ASSERT_TRUE(saved.ok()) << saved.failure;
        const SavedDesignList after = library.designs();
        ASSERT_EQ(after.state, SavedDesignList::State::readable);
        ASSERT_TRUE(after.find(saved.id));
        if (before.state == SavedDesignList::State::readable) {
            Json expected = before.records;
            expected.push_back(after.records.back());
            EXPECT_EQ(after.records, expected) << "every entry that was there is still there";
        } else {
            EXPECT_EQ(store.get("tc_designs_unreadable_" + std::to_string(host.now)), designs);
        }

        // The rest must simply run to its end on whatever the store holds.
        for (const SavedDesign& design : before.designs) {
            EXPECT_TRUE(library.switchDesign(design.id).ok());
            EXPECT_TRUE(library.commitActiveRowName(design.id, "Renamed").ok());
        }
        (void)library.dropdown();
        (void)library.panel();
        library.markDirty();
        const bool hadWorkingShed = library.loadWorkingShed().has_value();
        library.restoreWorkingShed();
        library.snapshotWorkingShed();
        if (!hadWorkingShed) {
            EXPECT_EQ(store.get("_tc_working_shed_unreadable_" + std::to_string(host.now)), working);
        }
        EXPECT_TRUE(library.deleteDesign(saved.id).ok());
        EXPECT_TRUE(isReadableDesignList(*store.get(DESIGNS_KEY)));
    }
}

} // namespace
} // namespace tc
