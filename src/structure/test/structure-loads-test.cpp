/*
 * Checks how structural loads are read from a JSON record and from typed text. A bad record field
 * falls back to its default, while a bad text gives an empty result, so the caller can tell it
 * from a real 0.
 */
#include "structure-loads.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A stored settings record may be damaged or written by another version: each field that cannot
// be used keeps its default, the others are kept.
TEST(StructureLoads, DamagedFieldsKeepTheirDefaults) {
    using Json = nlohmann::ordered_json;
    // Expected results after the input; an unusable field must give 30, 10, 40, spf or false. Zero
    // is a valid load: the last row keeps floor 0 while "oak" and "yes" fall back.
    struct Case {
        Json record;
        double snow, roofDead, floorLive;
        Species species;
        bool ceiling;
    } const CASES[] = {
        {Json::object(), 30, 10, 40, Species::spf, false},
        {nullptr, 30, 10, 40, Species::spf, false},
        {Json::array({1, 2}), 30, 10, 40, Species::spf, false},
        {{{"ground_snow_psf", 70}, {"species", "df"}, {"ceiling_attached", true}},
         70,
         10,
         40,
         Species::df,
         true},
        {{{"ground_snow_psf", -1}, {"roof_dead_psf", "heavy"}, {"floor_live_psf", 1e9}},
         30,
         10,
         40,
         Species::spf,
         false},
        {{{"species", "oak"}, {"ceiling_attached", "yes"}, {"floor_live_psf", 0}},
         30,
         10,
         0,
         Species::spf,
         false},
    };
    for (const Case& c : CASES) {
        StructureLoads l = loadsFromJson(c.record);
        // Exact equality suits these whole numbers, and the dumped record identifies the failing
        // row.
        EXPECT_EQ(l.groundSnowPsf, c.snow) << c.record.dump();
        EXPECT_EQ(l.roofDeadPsf, c.roofDead) << c.record.dump();
        EXPECT_EQ(l.floorLivePsf, c.floorLive) << c.record.dump();
        EXPECT_EQ(l.species, c.species) << c.record.dump();
        EXPECT_EQ(l.ceilingAttached, c.ceiling) << c.record.dump();
    }
}

// Compares records rather than structs: a snow load lost in reading would return as 30, not 55.5,
// and the two would differ.
TEST(StructureLoads, RoundTripsThroughItsRecord) {
    StructureLoads l{55.5, 12, 50, 15, Species::sp, true};
    StructureLoads back = loadsFromJson(loadsJson(l));
    EXPECT_EQ(loadsJson(back), loadsJson(l));
}

// The range is 0 to 500 inclusive, and trailing text such as " psf" rejects the whole input; 1e400
// overflows a double.
TEST(StructureLoads, TypedPressures) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } const CASES[] = {
        {"30", 30},
        {"0", 0},
        {"12.5", 12.5},
        {"500", 500},
        {"500.1", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"30 psf", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Case& c : CASES) EXPECT_EQ(pressureFromText(c.text), c.value) << c.text;
}

} // namespace
} // namespace tc
