// Any record a link or a stored file can carry must frame without crashing, hanging or running
// out of memory: random records, wrong types and absurd sizes.
#include "pieces.h"

#include <cmath>
#include <random>

namespace tc::test {
namespace {

// Every layer holds whole triangles; with `finite`, every coordinate is finite.
void expectWellFormed(const FramingResult& r, bool finite) {
    for (const LayerMap* map : {&r.envelope, &r.framing}) {
        for (const auto& [name, data] : *map) {
            ASSERT_FALSE(data->empty()) << name;
            ASSERT_EQ(data->size() % 9, 0u) << name;
            if (!finite) continue;
            for (float f : *data) {
                ASSERT_TRUE(std::isfinite(f)) << name;
            }
        }
    }
}

// A random value of any JSON type; numbers within ±limit, with a bias to small and special ones.
class RandomRecords {
  public:
    explicit RandomRecords(unsigned seed) : rng_(seed) {}

    Json value(double limit, int depth = 0) {
        switch (pick(depth > 1 ? 5 : 7)) {
        case 0:
            return number(limit);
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
            for (int i = pick(4); i > 0; --i) list.push_back(value(limit, depth + 1));
            return list;
        }
        }
    }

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
            for (int i = pick(5); i > 0; --i)
                openings.push_back(pick(6) == 0 ? value(limit) : opening(limit, 1));
            r[list] = openings;
        }
        return r;
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Json number(double limit) {
        static const double special[] = {0, -0.0, 1, -1, 0.5, 1e-9, 12, 24, 100};
        if (pick(3) == 0) return special[pick(9)];
        double magnitude =
            std::pow(10.0, std::uniform_real_distribution<double>(-9, std::log10(limit))(rng_));
        return pick(4) == 0 ? -magnitude : magnitude;
    }

    Json text() {
        static const char* texts[] = {"gable", "shed", "T1-11",  "vinyl", "2x12", "south", "north",
                                      "east",  "west", "double", "right", "",     "roof"};
        return texts[pick(13)];
    }

    Json opening(double limit, int depth) {
        static const char* fields[] = {"wall",         "type",      "width",    "height",
                                       "x_center_pct", "swing",     "gable",    "sill_height",
                                       "operable",     "grid_cols", "grid_rows"};
        Json o = Json::object();
        for (const char* f : fields) {
            if (pick(2) == 0) continue;
            std::string_view name = f;
            o[f] = name == "wall" || name == "type" || name == "swing"
                       ? (pick(5) == 0 ? value(limit, depth + 1) : text())
                   : pick(5) == 0 ? value(limit, depth + 1)
                                  : number(std::min(limit, 200.0));
        }
        return o;
    }

    std::mt19937 rng_;
};

TEST(Robustness, randomRecordsFrameWithWholeFiniteTriangles) {
    RandomRecords random(20261215);
    for (int i = 0; i < 150; ++i) {
        ShedConfig record = random.record(1e6);
        SCOPED_TRACE(record.dump());
        FramingResult r = generateShed(record);
        expectWellFormed(r, true);
        if (HasFatalFailure()) return;
    }
}

TEST(Robustness, mergedRandomRecordsFrame) {
    RandomRecords random(7);
    for (int i = 0; i < 100; ++i) {
        ShedConfig record = mergeConfig(random.record(100));
        SCOPED_TRACE(record.dump());
        expectWellFormed(generateShed(record), true);
        if (HasFatalFailure()) return;
    }
}

// Records that would place billions of pieces, or whose positions stop advancing, stay bounded.
TEST(Robustness, absurdSizesAndSpacingsStayBounded) {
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
        EXPECT_LT(floats, 400'000'000u);
        expectWellFormed(r, false);
    }
}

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
    EXPECT_TRUE(r.selectionMeta.openings.empty());
    auto skids = boxesIn(r, "skids");
    ASSERT_EQ(skids.size(), 3u);
    EXPECT_NEAR(skids.back().x1, 120 - 1.1875, TOL);
    EXPECT_NEAR(skids.back().y1, 144 - 1.1875, TOL);
    EXPECT_NO_THROW(generateShed(Json::array({1, 2})));
    EXPECT_NO_THROW(generateShed(nullptr));
}

} // namespace
} // namespace tc::test
