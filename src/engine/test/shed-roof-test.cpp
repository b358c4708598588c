// The single-slope roof, read back from the layers. The wall builder puts its own pieces into the
// same layers (studs, plates, siding, sheathing, trim) below the eave, so the roof's pieces are
// picked out by height: everything here stands on or above the eave.
#include "framing-context.h"
#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tc::test {
namespace {

// The lean-to template with the given keys over it.
FramingResult leanTo(const Json& patch = Json::object()) {
    return generateShed(mergeConfig(findTemplate("lean-to")->defaults, patch));
}

// Lean-to levels in inches: floor 9.75, so eave 93.75 and the high side 32 in. higher.
constexpr double EAVE = 93.75, HIGH = 125.75;

std::vector<Bounds> where(const std::vector<Bounds>& boxes, const std::function<bool(const Bounds&)>& keep) {
    std::vector<Bounds> kept;
    for (const Bounds& b : boxes)
        if (keep(b)) kept.push_back(b);
    return kept;
}

// Pieces that start at or above the eave (the wall builder's stop at it).
std::vector<Bounds> fromEave(const FramingResult& r, std::string_view layer) {
    double eave = r.zEave * 12;
    return where(boxesIn(r, layer), [&](const Bounds& b) { return b.z0 > eave - TOL; });
}

// Studs reaching above the eave: the high north wall's and the sloped end walls'.
std::vector<Bounds> tallStuds(const FramingResult& r) {
    double eave = r.zEave * 12;
    return where(boxesIn(r, "studs"), [&](const Bounds& b) { return b.z1 > eave + TOL; });
}

// Tall studs of the west or east end wall of a lean-to 72 in. wide, by their place across it.
std::vector<Bounds> endWallStuds(const FramingResult& r, bool west) {
    return where(tallStuds(r), [&](const Bounds& b) { return west ? b.x1 < 5 : b.x0 > 67; });
}

void expectAllBounds(const std::vector<Bounds>& actual, const std::vector<Bounds>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        expectBounds(actual[i], expected[i]);
    }
}

// The vertical depth of the sloped box at `offset` at its y0 and y1 ends, read from its first top
// triangle (x0 y0 t0, x1 y0 t0, x1 y1 t1) and first bottom one (x0 y0 b0, x1 y1 b1, x1 y0 b0).
void expectSlopedDepthIn(const std::vector<float>& data, std::size_t offset, double depth) {
    ASSERT_GE(data.size(), offset + 108);
    EXPECT_NEAR((data[offset + 2] - data[offset + 20]) * 12.0, depth, TOL);
    EXPECT_NEAR((data[offset + 8] - data[offset + 23]) * 12.0, depth, TOL);
}

TEST(ShedRoof, leanToRaftersSitOnTheSlopeAtTheRafterSpacing) {
    FramingResult r = leanTo();
    EXPECT_NEAR(r.zEave * 12, EAVE, TOL);

    // Tails 6 in. beyond both walls; at 4/12 the line drops 2 in. below the eave there and rises
    // 2 in. above the high side, and the 5.5 in. rafter stands on it.
    auto rafters = boxesIn(r, "rafters");
    const double xs[] = {0.75, 16.75, 32.75, 48.75, 64.75};
    ASSERT_EQ(rafters.size(), std::size(xs));
    for (std::size_t i = 0; i < rafters.size(); ++i)
        expectBounds(rafters[i], {xs[i], -6, EAVE - 2, xs[i] + 1.5, 102, HIGH + 2 + 5.5});
    expectSlopedDepthIn(layerOf(r, "rafters"), 0, 5.5);
}

TEST(ShedRoof, leanToHighWallCarriesTheNorthWallUpToTheHighSide) {
    FramingResult r = leanTo();

    // The high wall's studs start at the regular studs' top, 3 in. below the eave, and stop under
    // the new double top plate.
    auto high = where(tallStuds(r), [](const Bounds& b) { return b.y0 > 90; });
    expectAllBounds(high, {{4.25, 91.75, EAVE - 3, 5.75, 95.25, HIGH - 3},
                           {20.25, 91.75, EAVE - 3, 21.75, 95.25, HIGH - 3},
                           {36.25, 91.75, EAVE - 3, 37.75, 95.25, HIGH - 3},
                           {52.25, 91.75, EAVE - 3, 53.75, 95.25, HIGH - 3}});
    expectAllBounds(fromEave(r, "plates"), {{4.25, 91.75, HIGH - 3, 67.75, 95.25, HIGH - 1.5},
                                            {4.25, 91.75, HIGH - 1.5, 67.75, 95.25, HIGH}});
}

TEST(ShedRoof, leanToEndWallStudsStopFlatAtTheRafterLine) {
    FramingResult r = leanTo();
    const double ys[] = {4.25, 20.25, 36.25, 52.25, 68.25, 84.25};
    for (bool west : {true, false}) {
        SCOPED_TRACE(west ? "west" : "east");
        auto studs = endWallStuds(r, west);
        ASSERT_EQ(studs.size(), std::size(ys));
        double x0 = west ? 0.75 : 67.75;
        for (std::size_t i = 0; i < studs.size(); ++i) {
            // 4/12 at the stud's centre: 1.667 in. above the eave for the first, 28.333 for the last.
            double rise = (ys[i] + 0.75) / 3;
            expectBounds(studs[i], {x0, ys[i], EAVE, x0 + 3.5, ys[i] + 1.5, EAVE + rise});
        }
        EXPECT_NEAR(studs.front().z1 - EAVE, 1.667, 1e-3);
        EXPECT_NEAR(studs.back().z1 - EAVE, 28.333, 1e-3);
    }
}

TEST(ShedRoof, hurricaneTiesGiveBothBoxesThenBothFlangesPerRafter) {
    FramingResult r = leanTo();
    const std::vector<float>& ties = layerOf(r, "hurricane_ties");
    constexpr std::size_t BOXES = 3 * 108, FLANGE = 8 * 18, PER_RAFTER = 2 * BOXES + 2 * FLANGE;
    ASSERT_EQ(ties.size(), 5 * PER_RAFTER);

    // Each piece by the seat it belongs to: south at the eave against y = 0.75 in, north at the
    // high side against y = 95.25 in.
    struct Piece {
        std::size_t offset, floats;
        bool south;
    };
    for (std::size_t rafter = 0; rafter < 5; ++rafter) {
        std::size_t at = rafter * PER_RAFTER;
        std::vector<Piece> pieces;
        for (std::size_t i = 0; i < 6; ++i) pieces.push_back({at + i * 108, 108, i < 3});
        pieces.push_back({at + 2 * BOXES, FLANGE, true});
        pieces.push_back({at + 2 * BOXES + FLANGE, FLANGE, false});
        for (const Piece& p : pieces) {
            Bounds b = boundsOf(ties, p.offset, p.floats);
            SCOPED_TRACE(::testing::Message() << "rafter " << rafter << " offset " << p.offset << " " << b);
            double face = p.south ? 0.75 : 95.25, seat = p.south ? EAVE : HIGH;
            EXPECT_LT(std::min(std::abs(b.y0 - face), std::abs(b.y1 - face)), 1.0);
            EXPECT_LT(b.z0, seat + 3);
            EXPECT_GT(b.z1, seat - 3);
        }
        // The flange hangs below the seat; the top bar is the first box.
        EXPECT_LT(boundsOf(ties, at + 2 * BOXES, FLANGE).z0, EAVE - 2);
        EXPECT_NEAR(boundsOf(ties, at, 108).z1, EAVE, TOL);
        EXPECT_NEAR(boundsOf(ties, at + BOXES, 108).z1, HIGH, TOL);
    }
}

TEST(ShedRoof, lastRafterAtTheFramingFaceStandsOutsideIt) {
    // With T1-11 the skin is exactly 1/16 ft, so W − 2 skin = 6 ft is three whole 24 in. spacings
    // and the last position lands exactly on W − skin; a hair narrower loses it.
    struct Case {
        double width;
        std::vector<double> xs;
    };
    for (const Case& c : {Case{6.125, {0.75, 24.75, 48.75, 72.75}}, Case{6.12, {0.75, 24.75, 48.75}}}) {
        SCOPED_TRACE(c.width);
        auto rafters = boxesIn(leanTo({{"WIDTH", c.width}, {"RAFTER_SPACING", 24}}), "rafters");
        ASSERT_EQ(rafters.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(rafters[i].x0, c.xs[i], TOL);
            EXPECT_NEAR(rafters[i].x1, c.xs[i] + 1.5, TOL);
        }
    }
}

TEST(ShedRoof, lowEndWallStudsAreLeftOut) {
    // A 4 ft deep shed: end-wall stud positions 4.25, 20.25 and 36.25 in. A stud is kept only when
    // the rafter line at its centre stands more than 0.6 in. (0.05 ft) above the eave.
    struct Case {
        double pitch, highRise;
        std::vector<double> ys;
    };
    for (const Case& c :
         {Case{2, 8, {4.25, 20.25, 36.25}}, Case{1, 4, {20.25, 36.25}}, Case{0.25, 1, {36.25}}}) {
        SCOPED_TRACE(c.pitch);
        FramingResult r = leanTo({{"DEPTH", 4}, {"ROOF_PITCH", c.pitch}});
        for (bool west : {true, false}) {
            auto studs = endWallStuds(r, west);
            ASSERT_EQ(studs.size(), c.ys.size());
            for (std::size_t i = 0; i < c.ys.size(); ++i) EXPECT_NEAR(studs[i].y0, c.ys[i], TOL);
        }
        // The high wall's siding runs from the eave to the high side.
        auto siding = where(fromEave(r, "siding"), [](const Bounds& b) { return b.y0 > 47; });
        ASSERT_EQ(siding.size(), 1u);
        EXPECT_NEAR(siding[0].z1 - siding[0].z0, c.highRise, TOL);
    }
}

TEST(ShedRoof, skinsAboveTheEaveFollowTheSiding) {
    // Siding from the eave up on the high wall and both end walls; sheathing behind it only when the
    // siding is not T1-11 (skin 1.1875 in. then, T1-11 panels alone are 0.75 in).
    FramingResult t111 = leanTo();
    expectAllBounds(fromEave(t111, "siding"), {{0, 95.25, EAVE, 72, 96, HIGH},
                                               {0, 0.75, EAVE, 0.75, 95.25, EAVE + 95.25 / 3},
                                               {71.25, 0.75, EAVE, 72, 95.25, EAVE + 95.25 / 3}});
    EXPECT_TRUE(fromEave(t111, "sheathing").empty());

    FramingResult lap = leanTo({{"SIDING", "lap"}});
    expectAllBounds(fromEave(lap, "sheathing"),
                    {{0, 94.8125, EAVE, 72, 95.25, HIGH},
                     {0.75, 1.1875, EAVE, 1.1875, 94.8125, EAVE + 94.8125 / 3},
                     {70.8125, 1.1875, EAVE, 71.25, 94.8125, EAVE + 94.8125 / 3}});
}

TEST(ShedRoof, leanToDeckShinglesFasciaAndDripEdge) {
    FramingResult r = leanTo();
    // Rafter tops: 97.25 in. at the south tail, 133.25 at the north; the deck runs 0.75 in. past the
    // fascia on every side, continuing the slope (0.25 in. per 0.75 in).
    const double kS = 97.25, kN = 133.25, bS = kS - 0.25, bN = kN + 0.25, sh = 0.4375;
    expectAllBounds(boxesIn(r, "roof_sheathing"), {{-6.75, -6.75, bS, 78.75, 102.75, bN + sh}});
    expectAllBounds(boxesIn(r, "shingles"), {{-6.75, -6.75, bS + sh, 78.75, 102.75, bN + sh + 0.375}});
    expectSlopedDepthIn(layerOf(r, "roof_sheathing"), 0, sh);
    expectSlopedDepthIn(layerOf(r, "shingles"), 0, 0.375);
    expectAllBounds(boxesIn(r, "fascia"), {{-6, -6.75, kS - 5.5, 78, -6, kS},
                                           {-6, 102, kN - 5.5, 78, 102.75, kN},
                                           {-6.75, -6, kS - 5.5, -6, 102, kN},
                                           {78, -6, kS - 5.5, 78.75, 102, kN}});

    const double tS = bS + sh, tN = bN + sh, rise = 2.0 / 3, t = 0.024;
    expectAllBounds(boxesIn(r, "drip_edge"), {{-4.75, -6.75, tS, 76.75, -4.75, tS + rise + t},
                                              {-6.75, -6.75 - t, tS - 2, 78.75, -6.75, tS},
                                              {-4.75, 100.75, tN - rise, 76.75, 102.75, tN + t},
                                              {-6.75, 102.75, tN - 2, 78.75, 102.75 + t, tN},
                                              {-6.75, -6.75, tS, -4.75, 102.75, tN + t},
                                              {-6.75 - t, -6.75, tS - 2, -6.75, 102.75, tN},
                                              {76.75, -6.75, tS, 78.75, 102.75, tN + t},
                                              {78.75, -6.75, tS - 2, 78.75 + t, 102.75, tN}});
}

TEST(ShedRoof, noEaveOverhangPutsRafterEndsAndFasciaAtTheWallLines) {
    FramingResult r = leanTo({{"OVERHANG_EAVE", 0}});
    for (const Bounds& b : boxesIn(r, "rafters")) {
        EXPECT_NEAR(b.y0, 0, TOL);
        EXPECT_NEAR(b.y1, 96, TOL);
    }
    auto fascia = boxesIn(r, "fascia");
    ASSERT_EQ(fascia.size(), 4u);
    expectBounds(fascia[0], {-6, -0.75, EAVE, 78, 0, EAVE + 5.5});
    expectBounds(fascia[1], {-6, 96, HIGH, 78, 96.75, HIGH + 5.5});
}

TEST(ShedRoof, highCornerBoardsComeWithTrimOnly) {
    // With trim they are the first boards in `trim`, standing from the eave to the high side.
    expectAllBounds(fromEave(leanTo(), "trim"), {{-0.75, 96, EAVE, 3.5, 96.75, HIGH},
                                                 {-0.75, 92.5, EAVE, 0, 96, HIGH},
                                                 {68.5, 96, EAVE, 72.75, 96.75, HIGH},
                                                 {72, 92.5, EAVE, 72.75, 96, HIGH}});

    FramingResult bare = leanTo({{"TRIM", false}});
    EXPECT_TRUE(layerOf(bare, "trim").empty());
    EXPECT_EQ(boxesIn(bare, "fascia").size(), 4u);
    EXPECT_EQ(boxesIn(bare, "drip_edge").size(), 8u);
}

TEST(ShedRoof, rafterDepthFollowsTheShedDepthNotTheRafterSize) {
    struct Case {
        double depth, rafterIn;
    };
    for (const Case& c : {Case{8, 5.5}, Case{9, 5.5}, Case{10, 7.25}, Case{12, 7.25}, Case{14, 9.25}}) {
        SCOPED_TRACE(c.depth);
        FramingResult r = leanTo({{"DEPTH", c.depth}, {"RAFTER_SIZE", "2x12"}});
        expectSlopedDepthIn(layerOf(r, "rafters"), 0, c.rafterIn);
        auto fascia = boxesIn(r, "fascia");
        ASSERT_FALSE(fascia.empty());
        EXPECT_NEAR(fascia[0].z1 - fascia[0].z0, c.rafterIn, TOL);
    }
}

TEST(ShedRoof, absurdRecordsStayBounded) {
    // The largest shed at the closest spacing would place 12,000 studs along each wall above the
    // eave; every run stops at MAX_RUN_PIECES.
    FramingResult studs = leanTo({{"WIDTH", MAX_LENGTH_FT},
                                  {"DEPTH", MAX_LENGTH_FT},
                                  {"STUD_SPACING", MIN_SPACING_IN},
                                  {"RAFTER_SPACING", MAX_LENGTH_IN}});
    EXPECT_EQ(tallStuds(studs).size(), static_cast<std::size_t>(3 * MAX_RUN_PIECES));
    // 12,000 rafters with their hurricane ties would pass the design budget, which stops them.
    FramingResult rafters = leanTo({{"WIDTH", MAX_LENGTH_FT}, {"RAFTER_SPACING", MIN_SPACING_IN}});
    EXPECT_GT(boxesIn(rafters, "rafters").size(), 5'000u);
    EXPECT_LT(boxesIn(rafters, "rafters").size(), static_cast<std::size_t>(MAX_RUN_PIECES));

    // A roof falling to the north: no end-wall stud clears the eave, the rest is still built.
    FramingResult falling = leanTo({{"ROOF_PITCH", -2}});
    EXPECT_TRUE(tallStuds(falling).empty());
    EXPECT_EQ(boxesIn(falling, "rafters").size(), 5u);
    EXPECT_EQ(boxesIn(falling, "drip_edge").size(), 8u);
}

} // namespace
} // namespace tc::test
