/*
 * Checks StructureStatus, which keeps the load settings in a key-value store and the results of
 * the structure checks until they are out of date, and the helpers that turn both into text and
 * inspector rows. The run counter shows when the checks are really worked out: asking for them
 * does it, and only after a rebuild or a change of settings. The stores are held in memory or
 * refuse every write, so no test touches a disk.
 */
#include "structure-status.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A store that takes nothing: a full disk, a read-only data folder.
class RefusingStore final : public KeyValueStore {
  public:
    std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
    // False is how a store reports a failed write, and setLoads has to pass it on.
    bool set(std::string_view, std::string_view) override { return false; }
    bool remove(std::string_view) override { return false; }
};

TEST(StructureStatus, SettingsOutliveTheWorkspaceAndSurviveDamage) {
    MemoryKeyValueStore store;
    {
        // This object ends with the block, so the ones made below can know the loads only from the
        // store.
        StructureStatus status(store);
        StructureLoads loads;
        loads.groundSnowPsf = 70;
        loads.species = Species::hf;
        ASSERT_TRUE(status.setLoads(loads));
    }
    EXPECT_EQ(StructureStatus(store).loads().groundSnowPsf, 70);
    EXPECT_EQ(StructureStatus(store).loads().species, Species::hf);
    // Empty text, JSON cut short, an array, a bare string, and a record with text where a number
    // belongs all give the default snow load of 30.
    for (const char* damaged : {"", "{", "[1]", "\"snow\"", "{\"ground_snow_psf\": \"deep\"}"}) {
        store.set(STRUCTURE_LOADS_STORE_KEY, damaged);
        EXPECT_EQ(StructureStatus(store).loads().groundSnowPsf, 30) << damaged;
    }
    RefusingStore refusing;
    StructureStatus status(refusing);
    StructureLoads heavy;
    heavy.groundSnowPsf = 100;
    EXPECT_FALSE(status.setLoads(heavy));
    EXPECT_EQ(status.loads().groundSnowPsf, 30) << "settings the store refused are not in force either";
}

// The checks are worked out once per rebuild or change of settings, however often they are shown.
TEST(StructureStatus, ChecksRunOnlyWhenOutOfDate) {
    MemoryKeyValueStore store;
    StructureStatus status(store);
    ShedConfig design = mergeConfig(nullptr);
    EXPECT_EQ(status.runs(), 0) << "nothing runs before something shows the checks";
    status.checks(design);
    // The second call is answered from the kept result, so the count stays at 1.
    status.checks(design);
    EXPECT_EQ(status.runs(), 1);
    status.rebuilt();
    // Two rebuilds in a row cost one run: the count goes to 2 at the next request, not to 3.
    status.rebuilt();
    EXPECT_EQ(status.runs(), 1) << "a rebuild alone does not run them";
    EXPECT_EQ(structureBadgeText(status.checks(design)), "Structure \u2713");
    EXPECT_EQ(status.runs(), 2);
    StructureLoads heavy;
    heavy.groundSnowPsf = 70;
    // New settings also put the result out of date, without a rebuild.
    status.setLoads(heavy);
    EXPECT_EQ(structureBadgeText(status.checks(design)), "1 failing");
    EXPECT_EQ(status.runs(), 3);
}

TEST(StructureStatus, PressuresFollowTheUnitSetting) {
    struct Case {
        const char* text;
        const char* units;
        // No value means that the text is refused.
        std::optional<double> psf;
    } const CASES[] = {
        {"30", "ft", 30},        {"30", "in", 30},           {"1.44", "m", 1.44 / 0.0478803},
        {"0", "m", 0},           {"30", "m", std::nullopt},  {"-1", "ft", std::nullopt},
        {"", "m", std::nullopt}, {"2,4", "m", std::nullopt},
    };
    for (const Case& c : CASES) {
        std::optional<double> psf = pressureInPsf(c.text, c.units);
        // Stops before the expected value is dereferenced when only one side has a number.
        ASSERT_EQ(psf.has_value(), c.psf.has_value()) << c.text << " " << c.units;
        if (psf) {
            EXPECT_NEAR(*psf, *c.psf, 1e-9) << c.text << " " << c.units;
        }
    }
    EXPECT_EQ(pressureText(30, "ft"), "30");
    // 30 × 0.0478803 is 1.436, shown with two decimals, so reading the text back does not give
    // exactly 30.
    EXPECT_EQ(pressureText(30, "m"), "1.44");
    EXPECT_EQ(pressureUnit("m"), "kPa");
    EXPECT_EQ(pressureUnit("in"), "psf");
}

// The inspector shows the checks of what is selected: the wall's openings by the wall they name.
TEST(StructureStatus, InspectorRowsFollowTheSelection) {
    ShedConfig design = mergeConfig({{"DOORS", {{{"wall", "south"}}, {{"wall", "east"}, {"width", 48}}}},
                                     {"WINDOWS", {{{"wall", "east"}}}}});
    MemoryKeyValueStore store;
    StructureStatus status(store);
    const std::vector<MemberCheck>& checks = status.checks(design);
    auto labels = [&](const SelectionRecord& record) {
        std::vector<std::string> out;
        for (const PanelRow& row : structureInspectorRows(record, checks, design)) out.push_back(row.label);
        return out;
    };
    using Labels = std::vector<std::string>;
    // Openings are numbered through the whole design, not per wall: the south door is the first,
    // so the east wall starts with Door 2.
    EXPECT_EQ(labels(wallRecord(design, "east")), (Labels{"Door 2 header", "Window 1 header"}));
    EXPECT_EQ(labels(wallRecord(design, "west")), Labels{});
    EXPECT_EQ(labels(roofRecord()), Labels{"Rafters"});
    EXPECT_EQ(labels(floorRecord(design)), Labels{"Floor joists"});
    // Index 1 counts from zero and means the second door. Selected by itself, its row needs no
    // number.
    EXPECT_EQ(labels(openingRecord(design, {OpeningType::door, 1}, "east", {})), Labels{"Header"});
    std::vector<PanelRow> rows = structureInspectorRows(roofRecord(), checks, design);
    // Without exactly one row the test ends here, before the row is read.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].pieces.at(0).text, "2x6 \u00b7 42 % \u00b7 Pass");
}

} // namespace
} // namespace tc
