// Any record a link or a stored file can carry must frame without crashing, hanging or running
// out of memory: random records, wrong types and absurd sizes.
#include "pieces.h"

#include "geometry.h"

#include <cmath>
#include <random>

namespace tc::test {
namespace {

// Every layer holds whole triangles; with `finite`, every coordinate is finite.
void expectWellFormed(const FramingResult& r, bool finite) {
    // The maps are taken as found, so a layer that stands in both is checked twice.
    for (const LayerMap* map : {&r.envelope, &r.framing}) {
        for (const auto& [name, data] : *map) {
            // A layer with nothing in it must be missing from its map, not present and empty. The
            // ASSERT macros return from this helper alone, so a caller that loops has to test
            // HasFatalFailure() to stop at the first bad record.
            ASSERT_FALSE(data->empty()) << name;
            // A triangle is three corners of three coordinates, 9 floats; a box of 108 floats is
            // 12 of them. A remainder would mean a triangle was cut short.
            ASSERT_EQ(data->size() % 9, 0u) << name;
            if (!finite) continue;
            for (float f : *data) {
                // One NaN or infinity in any coordinate fails the whole record.
                ASSERT_TRUE(std::isfinite(f)) << name;
            }
        }
    }
}

// A random value of any JSON type; numbers within ±limit, with a bias to small and special ones.
class RandomRecords {
  public:
    // A fixed seed gives the same records on each run with the same standard library. The
    // distributions may draw differently in another library, so a failure is best reproduced from
    // the dumped record than from the seed.
    explicit RandomRecords(unsigned seed) : rng_(seed) {}

    // Picks a JSON type at random and fills it. `depth` ends the recursion: above 1 only the five
    // scalar cases can be drawn, so a list at depth 0 may hold a list at depth 1, whose elements
    // at depth 2 are plain values.
    Json value(double limit, int depth = 0) {
        switch (pick(depth > 1 ? 5 : 7)) {
        case 0:
            return number(limit);
        // The second number case doubles the weight of numbers: 2 in 5 at the deepest level, 2 in
        // 7 above it.
        case 1:
            return number(limit);
        case 2:
            return pick(2) == 0;
        case 3:
            return text();
        case 4:
            return nullptr;
        case 5:
            return opening(limit, depth + 1);
        default: {
            Json list = Json::array();
            // Gives 0 to 3 elements, so empty lists occur too.
            for (int i = pick(4); i > 0; --i) list.push_back(value(limit, depth + 1));
            return list;
        }
        }
    }

    // Builds a whole design. Each scalar key is left out one time in three and otherwise gets a
    // value of any type, while DOORS and WINDOWS are always present as lists.
    ShedConfig record(double limit) {
        static const char* keys[] = {"WIDTH",         "DEPTH",         "WALL_HEIGHT",     "ROOF_TYPE",
                                     "ROOF_PITCH",    "RAFTER_SIZE",   "RAFTER_SPACING",  "GUSSET_THICKNESS",
                                     "OVERHANG_EAVE", "OVERHANG_RAKE", "RIDGE_POSITION",  "STUD_SPACING",
                                     "SIDING",        "TRIM",          "MAX_PLATE_LENGTH"};
        ShedConfig r = ShedConfig::object();
        for (const char* key : keys)
            if (pick(3) != 0) r[key] = value(limit);
        for (const char* list : {"DOORS", "WINDOWS"}) {
            Json openings = Json::array();
            // Gives 0 to 4 entries. One in six is an arbitrary value, so a list can also carry
            // entries that are not objects; the rest start at depth 1, which keeps their odd
            // fields scalar.
            for (int i = pick(5); i > 0; --i)
                openings.push_back(pick(6) == 0 ? value(limit) : opening(limit, 1));
            r[list] = openings;
        }
        return r;
    }

  private:
    // Uniform over 0 to n - 1, so n must be at least 1. Callers that index a table pass its length
    // as a literal, which has to change together with the table.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Json number(double limit) {
        static const double special[] = {0, -0.0, 1, -1, 0.5, 1e-9, 12, 24, 100};
        // A third of the numbers come from this list, whatever the limit: both zeros, signs, tiny
        // values and common sizes that a random magnitude would hardly ever hit exactly.
        if (pick(3) == 0) return special[pick(9)];
        // The exponent is uniform, not the value, so every power of ten is equally likely. With a
        // limit of 1e6 the exponent runs from -9 to 6, and 9 of those 15 decades lie below 1; a
        // plain uniform draw would almost never give a small number. The limit must be above 1e-9
        // to keep the range in order.
        double magnitude =
            std::pow(10.0, std::uniform_real_distribution<double>(-9, std::log10(limit))(rng_));
        return pick(4) == 0 ? -magnitude : magnitude;
    }

    // One table serves every text field, so a wall may be called "vinyl" and a siding "south".
    // That mixes valid names with unknown and empty ones.
    Json text() {
        static const char* texts[] = {"gable", "shed", "T1-11",  "vinyl", "2x12", "south", "north",
                                      "east",  "west", "double", "right", "",     "roof"};
        return texts[pick(13)];
    }

    // Builds a door or window with each field present half the time. `depth` is passed on, one
    // deeper, to fields that get an arbitrary value.
    Json opening(double limit, int depth) {
        static const char* fields[] = {"wall",         "type",      "width",    "height",
                                       "x_center_pct", "swing",     "gable",    "sill_height",
                                       "operable",     "grid_cols", "grid_rows"};
        Json o = Json::object();
        for (const char* f : fields) {
            if (pick(2) == 0) continue;
            // As a string_view the name is compared by its characters; == on the raw pointers
            // would compare addresses.
            std::string_view name = f;
            // Four times in five a field gets its usual kind: text for the three names, a number
            // for the rest, with "gable" and "operable" among them. Those numbers stay within 200
            // even when the limit is 1e6, so many openings have a plausible size; the arbitrary
            // fifth may still use the full limit.
            o[f] = name == "wall" || name == "type" || name == "swing"
                       ? (pick(5) == 0 ? value(limit, depth + 1) : text())
                   : pick(5) == 0 ? value(limit, depth + 1)
                                  : number(std::min(limit, 200.0));
        }
        return o;
    }

    // Shared by all draws, so adding or reordering a single pick changes every later record of the
    // same seed.
    std::mt19937 rng_;
};

// These records go to generateShed without mergeConfig, so keys that were left out reach the
// engine as missing.
TEST(Robustness, randomRecordsFrameWithWholeFiniteTriangles) {
    RandomRecords random(20261215);
    for (int i = 0; i < 150; ++i) {
        ShedConfig record = random.record(1e6);
        // The trace prints the full record with any failure, which is enough to replay it alone.
        SCOPED_TRACE(record.dump());
        FramingResult r = generateShed(record);
        expectWellFormed(r, true);
        // Without this the loop would go on after a failed ASSERT in the helper and repeat the
        // report for later records.
        if (HasFatalFailure()) return;
    }
}

TEST(Robustness, mergedRandomRecordsFrame) {
    RandomRecords random(7);
    for (int i = 0; i < 100; ++i) {
        // Merging lays the random keys over DEFAULTS, so unlike the raw records above, these have
        // a default for each key that was not drawn.
        ShedConfig record = mergeConfig(random.record(100));
        SCOPED_TRACE(record.dump());
        expectWellFormed(generateShed(record), true);
        if (HasFatalFailure()) return;
    }
}

// Records that would place billions of pieces, or whose positions stop advancing, stay bounded.
TEST(Robustness, absurdSizesAndSpacingsStayBounded) {
    // Each patch strains one way of counting or stepping. At 1e15, for example, neighbouring
    // doubles are 0.125 apart, so a position that adds a spacing of 1e-3 would never move and a
    // loop on it would not end.
    const Json records[] = {
        {{"WIDTH", 1e9}, {"DEPTH", 1e9}},
        {{"STUD_SPACING", 1e-9}, {"RAFTER_SPACING", 1e-9}},
        {{"WIDTH", 1e15}, {"STUD_SPACING", 1e-3}},
        {{"WIDTH", -50}, {"DEPTH", -20}, {"WALL_HEIGHT", -3}},
        {{"ROOF_TYPE", "shed"}, {"DEPTH", 1e9}, {"WIDTH", 1e9}},
        {{"MAX_PLATE_LENGTH", 1e-9}},
        {{"MAX_PLATE_LENGTH", -4}},
        {{"WINDOWS", Json::array({{{"grid_cols", 1e9}, {"grid_rows", 1e9}}})}},
        {{"WINDOWS", Json::array({{{"grid_cols", -3}, {"grid_rows", 2.5}}})}},
        {{"DOORS", Json::array({{{"width", 1e9}, {"x_center_pct", -1e9}}})}},
        {{"GUSSET_THICKNESS", 1e9}, {"OVERHANG_EAVE", 1e6}, {"OVERHANG_RAKE", -1e6}},
    };
    for (const Json& patch : records) {
        SCOPED_TRACE(patch.dump());
        FramingResult r = generateShed(design(patch));
        std::size_t floats = 0;
        for (const auto& [name, data] : r.framing) floats += data->size();
        for (const auto& [name, data] : r.envelope) floats += data->size();
        // About 1.6 GB at four bytes a float. A layer present in both maps is added twice, so the
        // sum can overstate the total but not understate it.
        EXPECT_LT(floats, 400'000'000u);
        expectWellFormed(r, false);
    }
}

// The record is not merged with DEFAULTS, so what shows is the engine's own fallback: a DEPTH of
// 12 ft, where DEFAULTS has 16.
TEST(Robustness, wrongTypesTakeTheEngineFallbacks) {
    Json wrong = {{"WIDTH", "12"},
                  {"DEPTH", true},
                  {"WALL_HEIGHT", nullptr},
                  {"ROOF_PITCH", Json::array()},
                  {"STUD_SPACING", Json::object()},
                  {"DOORS", "door"},
                  {"WINDOWS", 3}};
    FramingResult r = generateShed(wrong);
    // WIDTH 10, DEPTH 12 and WALL_HEIGHT 8 are the engine's own fallbacks; without SIDING the
    // skins are siding over sheathing, 1.1875 in deep.
    EXPECT_NEAR(r.zEave * 12, 3.5 + 7.25 + 0.75 + 96, TOL);
    // A string for DOORS and a number for WINDOWS both read as no openings.
    EXPECT_TRUE(r.selectionMeta.openings.empty());
    auto skids = boxesIn(r, "skids");
    ASSERT_EQ(skids.size(), 3u);
    // The last skid stops short of the 120 x 144 in. outline by the skin depth, at 118.8125 and
    // 142.8125 in.
    EXPECT_NEAR(skids.back().x1, 120 - 1.1875, TOL);
    EXPECT_NEAR(skids.back().y1, 144 - 1.1875, TOL);
    // The design itself may be something other than an object.
    EXPECT_NO_THROW(generateShed(Json::array({1, 2})));
    EXPECT_NO_THROW(generateShed(nullptr));
}

// A present ROOF_TYPE that names neither roof gives a building without one; null, false, 0 and ""
// count as missing, which is "gable".
TEST(Robustness, roofTypeNamesTheRoofOrGivesNone) {
    struct Case {
        Json value;
        const char* roof; // "gable", "shed" or "none"
    };
    // Names must match exactly: a capital letter or a trailing space is already an unknown roof.
    const Case cases[] = {
        {nullptr, "gable"},
        {false, "gable"},
        {0, "gable"},
        {-0.0, "gable"},
        {"", "gable"},
        {"gable", "gable"},
        {"shed", "shed"},
        {"Gable", "none"},
        {"shed ", "none"},
        {"flat", "none"},
        {1, "none"},
        {-2.5, "none"},
        {true, "none"},
        {Json::array(), "none"},
        {Json::object(), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        FramingResult r = generateShed(design({{"ROOF_TYPE", c.value}}));
        // The roof is told from its layers. Gussets are looked for first, and rafters mean "shed"
        // only when there are none.
        const std::string roof = !layerOf(r, "gussets").empty()   ? "gable"
                                 : !layerOf(r, "rafters").empty() ? "shed"
                                                                  : "none";
        EXPECT_EQ(roof, c.roof);
        if (roof == "none") {
            EXPECT_TRUE(layerOf(r, "roof_sheathing").empty());
        }
        // Leaving out the roof must not take the walls with it.
        EXPECT_FALSE(layerOf(r, "studs").empty());
    }
    // The key is erased from a copy of DEFAULTS and passed on directly, since design() would merge
    // it back in.
    Json absent = DEFAULTS;
    absent.erase("ROOF_TYPE");
    EXPECT_FALSE(layerOf(generateShed(absent), "gussets").empty());
}

// A value beyond the design budget frames exactly as if the key were missing.
TEST(Robustness, valuesBeyondTheBudgetCountAsMissing) {
    // Wraps one opening into a patch. It stands on the south wall unless `fields` names another,
    // so that it is really framed and a wrong fallback would show.
    auto opening = [](const char* list, const Json& fields) {
        Json entry = {{"wall", "south"}};
        entry.update(fields);
        return Json{{list, Json::array({entry})}};
    };
    struct Case {
        Json hostile, missing; // two patches over DEFAULTS
    };
    // Most fallbacks are written out because design() fills a missing key from DEFAULTS. A DEPTH
    // of 1000.5 must frame like 12, not like the default 16.
    const Case cases[] = {
        {{{"STUD_SPACING", 5e-324}}, {{"STUD_SPACING", 16}}}, // 0 once divided by 12
        {{{"STUD_SPACING", 0.99}}, {{"STUD_SPACING", 16}}},
        {{{"STUD_SPACING", -16}}, {{"STUD_SPACING", 16}}},
        {{{"RAFTER_SPACING", 1e-300}}, {{"RAFTER_SPACING", 16}}},
        {{{"WIDTH", 3.5e38}}, {{"WIDTH", 10}}}, // beyond the largest float
        {{{"DEPTH", 1000.5}}, {{"DEPTH", 12}}}, // the engine's own fallback
        {{{"WALL_HEIGHT", -1e308}}, {{"WALL_HEIGHT", 8}}},
        {{{"ROOF_PITCH", 1e154}}, {{"ROOF_PITCH", 5}}}, // its square overflows
        {{{"OVERHANG_EAVE", 1e300}}, {{"OVERHANG_EAVE", 1}}},
        {{{"OVERHANG_RAKE", -2e3}}, {{"OVERHANG_RAKE", 0.5}}},
        {{{"GUSSET_THICKNESS", 1e200}}, {{"GUSSET_THICKNESS", 0.5}}},
        {{{"MAX_PLATE_LENGTH", 1e100}}, Json::object()},
        {opening("DOORS", {{"width", 1e5}}), opening("DOORS", {{"width", 36}})},
        {opening("DOORS", {{"height", 3e38}}), opening("DOORS", {{"height", 72}})},
        {opening("DOORS", {{"gable", true}, {"sill_height", 1e300}}), opening("DOORS", {{"gable", true}})},
        {opening("WINDOWS", {{"x_center_pct", 1e300}}), opening("WINDOWS", {{"x_center_pct", 50}})},
        {opening("WINDOWS", {{"sill_height", -1e20}}), opening("WINDOWS", {{"sill_height", 48}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostile.dump());
        FramingResult hostile = generateShed(design(c.hostile)), missing = generateShed(design(c.missing));
        // The loop below walks only the hostile result's layers, so a layer found only in the
        // other result would go unnoticed without these counts.
        ASSERT_EQ(hostile.framing.layers.size(), missing.framing.layers.size());
        ASSERT_EQ(hostile.envelope.layers.size(), missing.envelope.layers.size());
        for (const LayerMap* map : {&hostile.envelope, &hostile.framing})
            for (const auto& [name, data] : *map) EXPECT_EQ(*data, layerOf(missing, name)) << name;
        // Equal arrays could still share an infinity, so finiteness is checked as well.
        expectWellFormed(hostile, true);
    }
}

// At the very edges of the budget every coordinate is still a finite float.
TEST(Robustness, theLargestValuesFrameFinitely) {
    // Every wall gets one door and one window, with opposite signs on width, height and position,
    // so the extremes are reached in both directions.
    Json windows = Json::array(), doors = Json::array();
    for (const char* wall : {"south", "north", "east", "west"}) {
        doors.push_back({{"wall", wall},
                         {"width", MAX_LENGTH_IN},
                         {"height", -MAX_LENGTH_IN},
                         {"x_center_pct", MAX_POSITION_PCT},
                         {"gable", true},
                         {"sill_height", MAX_LENGTH_IN}});
        windows.push_back({{"wall", wall},
                           {"width", -MAX_LENGTH_IN},
                           {"height", MAX_LENGTH_IN},
                           {"x_center_pct", -MAX_POSITION_PCT},
                           {"grid_cols", 1e300},
                           {"grid_rows", 1e300}});
    }
    for (const char* roof : {"gable", "shed"}) {
        SCOPED_TRACE(roof);
        // Passed without design(), so keys not listed here, such as STUD_SPACING, are missing for
        // the engine.
        FramingResult r = generateShed({{"ROOF_TYPE", roof},
                                        {"WIDTH", MAX_LENGTH_FT},
                                        {"DEPTH", -MAX_LENGTH_FT},
                                        {"WALL_HEIGHT", MAX_LENGTH_FT},
                                        {"ROOF_PITCH", MAX_PITCH},
                                        {"OVERHANG_EAVE", MAX_LENGTH_FT},
                                        {"OVERHANG_RAKE", -MAX_LENGTH_FT},
                                        {"RIDGE_POSITION", 1e300},
                                        {"GUSSET_THICKNESS", MAX_LENGTH_IN},
                                        {"MAX_PLATE_LENGTH", 1e-300},
                                        {"DOORS", doors},
                                        {"WINDOWS", windows}});
        expectWellFormed(r, true);
    }
}

// Only the first MAX_OPENINGS_PER_WALL openings of a wall are framed, doors first; other walls keep
// theirs. Ten thousand gable windows once grew the gable skin with their square.
TEST(Robustness, openingsBeyondTheWallBudgetAreLeftOut) {
    Json windows = Json::array(), doors = Json::array();
    for (int i = 0; i < 10'000; ++i)
        windows.push_back(
            {{"wall", "south"}, {"gable", true}, {"sill_height", 92}, {"x_center_pct", i % 100}});
    // Entry 10,000 of the list, after all the south windows, and the only one on another wall.
    windows.push_back({{"wall", "east"}});
    // Odd entries go south, so five of the ten doors (1, 3, 5, 7 and 9) count against that wall.
    for (int i = 0; i < 10; ++i) doors.push_back({{"wall", i % 2 ? "south" : "moon"}});
    FramingResult r = generateShed(design({{"DOORS", doors}, {"WINDOWS", windows}}));
    const auto& openings = r.selectionMeta.openings;
    // The south wall's full budget plus the one east window.
    ASSERT_EQ(openings.size(), MAX_OPENINGS_PER_WALL + 1);
    EXPECT_EQ(openings[0].type, "door");
    EXPECT_EQ(openings[0].index, 1); // the doors on no known wall are not framed
    // Positions 0 to 4 hold the five south doors, so the windows begin at 5, with an index that
    // counts within their own list.
    EXPECT_EQ(openings[5].type, "window");
    EXPECT_EQ(openings[5].index, 0);
    // Five doors come first, so position p holds window p - 5; for the last south place,
    // MAX_OPENINGS_PER_WALL - 1, that is MAX_OPENINGS_PER_WALL - 6.
    EXPECT_EQ(openings[MAX_OPENINGS_PER_WALL - 1].index, static_cast<int>(MAX_OPENINGS_PER_WALL) - 6);
    EXPECT_EQ(openings.back().wall, "east");
    EXPECT_EQ(openings.back().index, 10'000);
    expectWellFormed(r, true);
}

// A record asking for more than MAX_DESIGN_TRIANGLES (a thousand-foot shed at one-inch spacings
// with every wall full of densely gridded windows) gets that many at most, in whole pieces.
TEST(Robustness, theTriangleBudgetCapsADesign) {
    // Each window asks for two sashes of 16 x 16 panes: 512 boxes, or 6144 triangles of glass
    // alone.
    Json windows = Json::array();
    for (const char* wall : {"south", "north", "east", "west"})
        for (std::size_t i = 0; i < MAX_OPENINGS_PER_WALL; ++i)
            windows.push_back({{"wall", wall},
                               {"x_center_pct", 1 + static_cast<double>(i)},
                               {"grid_cols", 16},
                               {"grid_rows", 16}});
    FramingResult r = generateShed(design({{"WIDTH", MAX_LENGTH_FT},
                                           {"DEPTH", MAX_LENGTH_FT},
                                           {"STUD_SPACING", MIN_SPACING_IN},
                                           {"RAFTER_SPACING", MIN_SPACING_IN},
                                           {"WINDOWS", windows}}));
    std::size_t floats = 0;
    // A layer that stands in both maps is counted once, through the envelope.
    for (const LayerMap* map : {&r.envelope, &r.framing})
        for (const auto& [name, data] : *map)
            if (map == &r.envelope || !r.envelope.find(name)) floats += data->size();
    EXPECT_LE(floats, MAX_DESIGN_TRIANGLES * 9);
    // Pieces are placed whole, so the total may miss the cap, but by less than one box.
    EXPECT_GT(floats, MAX_DESIGN_TRIANGLES * 9 - BOX_FLOATS) << "the budget was not reached";
    expectWellFormed(r, true);
}

} // namespace
} // namespace tc::test
