// The gambrel roof: site-built trusses of two rafter pieces a side with gussets at the knees and
// the peak and a tie across the knees, framed and skinned over the four-slope profile.
//
// Worked example, the "gambrel-barn" template (W 12 ft, D 16 ft, H 7 ft, T1-11, 2x6 rafters,
// lower pitch 20, upper pitch 6, break 0.5, eave overhang 12 in, rake overhang 6 in):
//   floor = 3.5 (skids) + 7.25 (2x8 joists, span 12 ft) + 0.75 (subfloor) = 11.5 in
//   eave  = 11.5 + 7 × 12 = 95.5 in
//   knee  at x = 72 × 0.5 = 36 in from each wall line, 36 × 20/12 = 60 in up: z = 155.5 in
//   peak  at x = 72 in, 36 more in at 6/12 = 18 in up: z = 173.5 in (zRidge 14.4583 ft);
//         by the formula (6 × 0.5 × 20 + 6 × 0.5 × 6) / 12 = 6.5 ft = 78 in above the plates
//   lower rafter: from the tail at x = -12 in (z = 95.5 - 12 × 20/12 = 75.5 in) to the knee,
//         run 48 in, rise 80 in, bottom edge sqrt(48² + 80²) = 93.295 in
//   upper rafter: knee to peak, run 36 in, rise 18 in, bottom edge sqrt(36² + 18²) = 40.249 in
//
//            peak 173.5
//          _/‾‾‾‾\_          upper slopes 6/12
//   knee  /        \  knee 155.5 at x = 36 and 108
//        |          |        lower slopes 20/12
//   ─────┘          └─────   eave 95.5
#include "pieces.h"

#include "shed-engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tc::test {
namespace {

constexpr std::size_t PRISM = 8 * 18;

ShedConfig barn(const Json& patch = Json::object()) {
    ShedConfig c = mergeConfig(findTemplate("gambrel-barn")->defaults);
    c.update(patch);
    return c;
}

// Length of a rafter piece's bottom edge from its bounds (the piece's top stands rd above it).
double bottomEdge(const Bounds& b, double rd) {
    return std::hypot(b.x1 - b.x0, b.z1 - rd - b.z0);
}

TEST(GambrelRoof, TemplatePeakKneesAndRafterPiecesMatchTheWorkedExample) {
    FramingResult r = generateShed(barn());
    EXPECT_NEAR(r.zEave * 12, 95.5, TOL);
    EXPECT_NEAR(r.zRidge * 12, 173.5, TOL);

    std::vector<Bounds> rafters = boxesIn(r, "rafters");
    ASSERT_GE(rafters.size(), 4u);
    // The south gable pair, west to east: lower, upper, upper, lower.
    expectBounds(rafters[0], {-12, 0.75, 75.5, 36, 2.25, 161});
    expectBounds(rafters[1], {36, 0.75, 155.5, 72, 2.25, 179});
    expectBounds(rafters[2], {72, 0.75, 155.5, 108, 2.25, 179});
    expectBounds(rafters[3], {108, 0.75, 75.5, 156, 2.25, 161});
    EXPECT_NEAR(bottomEdge(rafters[0], 5.5), 93.295, 0.001);
    EXPECT_NEAR(bottomEdge(rafters[1], 5.5), 40.249, 0.001);
    EXPECT_EQ(rafters.size() % 4, 0u) << "every pair has four pieces";
}

TEST(GambrelRoof, EveryTrussHasThreeGussetsAFaceAndInteriorTrussesATie) {
    FramingResult r = generateShed(barn());
    const std::size_t pairs = boxesIn(r, "rafters").size() / 4;
    // Two gable pairs, two doubled and two rake pairs (rake overhang 6 in); the rest are interior.
    const std::size_t interior = pairs - 6;
    EXPECT_EQ(interior, 11u); // 16 ft deep at 16 in: as the gable roof's worked example
    EXPECT_EQ(layerOf(r, "gussets").size() / PRISM, 3 * (2 + 2 * interior));
    std::vector<Bounds> ties = boxesIn(r, "collar_ties");
    ASSERT_EQ(ties.size(), interior);
    // Under the knees, 3.5 in deep, reaching the lower rafters' bottom line (3.5 in / (20/12) = 2.1 in
    // out from each knee).
    expectBounds(ties[0], {36 - 2.1, 16.75 + 1.5, 152, 108 + 2.1, 16.75 + 3, 155.5});
}

TEST(GambrelRoof, SkinsAndTrimFollowFourSlopes) {
    FramingResult r = generateShed(barn({{"WINDOWS", Json::array()}}));
    EXPECT_EQ(boxesIn(r, "roof_sheathing").size(), 4u);
    EXPECT_EQ(boxesIn(r, "shingles").size(), 4u);
    EXPECT_EQ(boxesIn(r, "fascia").size(), 2u + 2 * 4);    // two eave boards, four rake boards a gable
    EXPECT_EQ(boxesIn(r, "drip_edge").size(), 4u + 4 * 4); // eave flanges and faces, rake flanges and faces
    // A gable without openings: one column from the eave to the profile, split at knees and peak.
    std::vector<Bounds> siding = boxesIn(r, "gable_siding");
    ASSERT_EQ(siding.size(), 8u);
    expectBounds(siding[1], {36, 0, 95.5, 72, 0.75, 173.5});
    // The peak: the top of the roof sheathing at mid-width is the rafter top plus 7/16 in.
    std::vector<Bounds> deck = boxesIn(r, "roof_sheathing");
    EXPECT_NEAR(deck[1].z1, 173.5 + 5.5 + 0.4375, TOL);
}

TEST(GambrelRoof, GableMembersStayUnderTheProfile) {
    struct Case {
        const char* name;
        Json patch;
    };
    const Case cases[] = {
        {"template", Json::object()},
        {"break near the wall", {{"GAMBREL_BREAK", 0.2}}},
        {"break near the peak", {{"GAMBREL_BREAK", 0.8}}},
        {"flat upper", {{"UPPER_PITCH", 2}, {"LOWER_PITCH", 30}}},
        {"no rake", {{"OVERHANG_RAKE", 0}}},
    };
    for (const Case& c : cases) {
        ShedConfig config = barn(c.patch);
        FramingResult r = generateShed(config);
        GambrelSpec g = readGambrel(config);
        const double W = 144, eave = r.zEave * 12, xk = 72 * g.breakFraction;
        auto profile = [&](double x) {
            double in = std::min(x, W - x);
            return in <= xk ? eave + in * g.lowerPitch / 12
                            : eave + xk * g.lowerPitch / 12 + (in - xk) * g.upperPitch / 12;
        };
        EXPECT_NEAR(r.zRidge * 12, profile(72), TOL) << c.name;
        // Gable studs and the gable window's king studs (the wall door's kings stand below the eave).
        for (const char* layer : {"gable_studs", "king_studs"})
            for (const Bounds& b : boxesIn(r, layer)) {
                if (b.z0 < eave - TOL) continue;
                EXPECT_LE(b.z1, std::max(profile(b.x0), profile(b.x1)) + TOL) << c.name << " " << layer << b;
            }
        EXPECT_FALSE(boxesIn(r, "gable_studs").empty()) << c.name;
        // Gable skins reach the profile and never above it.
        for (const Bounds& b : boxesIn(r, "gable_siding"))
            EXPECT_LE(b.z1, r.zRidge * 12 + 5.5 + TOL) << c.name << b;
    }
}

TEST(GambrelRoof, AGableWindowIsLeftOutOfTheSkinAndFramed) {
    FramingResult r = generateShed(barn());
    // North gable window 24 × 24 at sill 90 in: x [60, 84], z [101.5, 125.5].
    bool header = false;
    for (const Bounds& b : boxesIn(r, "headers"))
        header = header || (std::abs(b.x0 - 60) < TOL && std::abs(b.z0 - 125.5) < TOL);
    EXPECT_TRUE(header);
    for (const Bounds& b : boxesIn(r, "gable_siding")) {
        if (b.y0 < 180) continue; // the north gable only
        bool overlaps = b.x0 < 84 - TOL && b.x1 > 60 + TOL && b.z0 < 125.5 - TOL && b.z1 > 101.5 + TOL;
        // A column over the window may reach above it; none may cover its rectangle.
        if (overlaps) {
            EXPECT_TRUE(b.z0 >= 125.5 - TOL || b.z1 <= 101.5 + TOL) << b;
        }
    }
}

} // namespace
} // namespace tc::test
