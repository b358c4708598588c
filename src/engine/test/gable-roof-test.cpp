// The gable roof: its framing (rafter pairs, gussets, rake overhang, ties, gable walls) and its
// skins and trim. Expected numbers are the worked example for DEFAULTS (W 10 ft, D 16 ft, pitch 5,
// T1-11, eave 101.5 in, ridge 126.5 in at x = 60 in, 2x6 rafters) and hand-worked variants of it.
#include "pieces.h"

#include "shed-engine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tc::test {
namespace {

constexpr std::size_t PRISM_FLOATS = 8 * 18;
constexpr std::size_t TIE_FLOATS = 3 * 108 + 8 * 18; // top bar, two tabs, tapered flange

std::vector<Bounds> chunksOf(const std::vector<float>& data, std::size_t floats) {
    EXPECT_EQ(data.size() % floats, 0u);
    std::vector<Bounds> out;
    for (std::size_t i = 0; i + floats <= data.size(); i += floats) out.push_back(boundsOf(data, i, floats));
    return out;
}

// The i-th along-axis start (x0 or y0) of every piece, for comparing with a list of positions.
std::vector<double> starts(const std::vector<Bounds>& pieces, double Bounds::*axis, std::size_t step = 1) {
    std::vector<double> out;
    for (std::size_t i = 0; i < pieces.size(); i += step) out.push_back(pieces[i].*axis);
    return out;
}

void expectPositions(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], TOL) << "piece " << i;
}

// A copy of one layer's array for the design DEFAULTS + patch (the result itself is not kept).
std::vector<float> layerFor(const Json& patch, std::string_view name) {
    return layerOf(generateShed(design(patch)), name);
}

// Depth of a sloped piece at its x0 end: its top there minus its bottom there.
double depthAtStart(const std::vector<float>& data, std::size_t offset) {
    return (data[offset + 2] - data[offset + 20]) * 12.0;
}

// A gable window centred in the south gable, no doors, so every opening-framing layer holds only
// the gable's pieces:
//
//        /\.           ridge 126.5 in at x = 60
//       /  \.
//      / ┌─┐\.        window x [60 - w/2, 60 + w/2], zBot = floor + sill
//     /  └─┘ \.
//    ─────────         eave 101.5 in
Json gableWindow(double widthIn, double sillIn, double heightIn = 12) {
    return {{"DOORS", Json::array()},
            {"WINDOWS", Json::array({{{"wall", "south"},
                                      {"gable", true},
                                      {"width", widthIn},
                                      {"height", heightIn},
                                      {"sill_height", sillIn},
                                      {"x_center_pct", 50}}})}};
}

Json with(Json patch, const Json& more) {
    patch.update(more);
    return patch;
}

TEST(GableFraming, DefaultsRaftersStandWhereTheWorkedExamplePutsThem) {
    FramingResult r = generateShed(design());
    std::vector<Bounds> rafters = boxesIn(r, "rafters");
    ASSERT_EQ(rafters.size(), 34u);
    // Gable pairs, doubled rafters, rake rafters, then the eleven interior pairs (west rafter first).
    std::vector<double> pairs = {0.75, 189.75, -0.75, 191.25, -6, 196.5};
    for (double y = 16.75; y < 180; y += 16) pairs.push_back(y);
    expectPositions(starts(rafters, &Bounds::y0, 2), pairs);
    // West rafter: from the 12 in eave tail (bottom 5 in below the eave) to the ridge, 5.5 in deep.
    expectBounds(rafters[0], {-12, 0.75, 96.5, 60, 2.25, 132});
    expectBounds(rafters[1], {60, 0.75, 96.5, 132, 2.25, 132});

    std::vector<Bounds> gussets = chunksOf(layerOf(r, "gussets"), PRISM_FLOATS);
    ASSERT_EQ(gussets.size(), 24u);
    expectBounds(gussets[0], {42, 2.25, 124.5, 78, 2.75, 132});     // south gable pair, north face
    expectBounds(gussets[1], {42, 189.25, 124.5, 78, 189.75, 132}); // north gable pair, south face
    EXPECT_NEAR(gussets[2].y0, 16.25, TOL);                         // first interior pair, both faces
    EXPECT_NEAR(gussets[3].y0, 18.25, TOL);

    std::vector<Bounds> ties = boxesIn(r, "rafter_ties");
    ASSERT_EQ(ties.size(), 17u);
    // Lookouts: a south then a north one at each position, then the rafter ties.
    std::vector<Bounds> lookouts(ties.begin(), ties.begin() + 12);
    expectPositions(starts(lookouts, &Bounds::x0, 2), {0, 24, 48, 72, 96, 118.5});
    expectBounds(ties[0], {0, -4.5, 101.5, 1.5, -0.75, 107.625});
    expectBounds(ties[1], {0, 192.75, 101.5, 1.5, 196.5, 107.625});
    std::vector<double> rafterTies;
    for (std::size_t i = 12; i < ties.size(); ++i) {
        rafterTies.push_back(ties[i].y0 - 1.5);
        expectBounds(ties[i], {0.75, ties[i].y0, 101.5, 119.25, ties[i].y0 + 1.5, 105});
    }
    expectPositions(rafterTies, {32.75, 64.75, 96.75, 128.75, 160.75});

    std::vector<Bounds> studs = boxesIn(r, "gable_studs");
    ASSERT_EQ(studs.size(), 12u);
    std::vector<double> studX = starts(studs, &Bounds::x0);
    expectPositions(studX, {16, 32, 48, 64, 80, 96, 16, 32, 48, 64, 80, 96});
    // From the eave up to the rafter bottom line, sloping with it.
    expectBounds(studs[0], {16, 0.75, 101.5, 17.5, 4.25, 108.7917});
    expectBounds(studs[9], {64, 187.75, 101.5, 65.5, 191.25, 124.8333});
}

TEST(GableFraming, HurricaneTiesFollowTheTieModelAtBothSeats) {
    std::vector<float> data = layerFor(Json::object(), "hurricane_ties");
    ASSERT_EQ(data.size(), 11 * 2 * TIE_FLOATS); // every interior pair, west seat then east seat
    // First interior pair, rafter faces at y 16.75 and 18.25, west wall framing face x = 0.75.
    expectBounds(boundsOf(data, 0, 108), {0.703, 14.891, 101.453, 0.75, 20.109, 101.5});    // top bar
    expectBounds(boundsOf(data, 108, 108), {0.8438, 16.703, 101.5, 1.6098, 16.75, 104.25}); // r0 tab
    expectBounds(boundsOf(data, 216, 108), {0.8438, 18.25, 101.5, 1.6098, 18.297, 104.25}); // r1 tab
    expectBounds(boundsOf(data, 324, 144), {0.703, 14.891, 99.094, 0.75, 20.109, 101.5});   // flange
    // The flange tapers to 0.376 in about the rafter's centre at its bottom edge.
    for (std::size_t i = 324; i < TIE_FLOATS; i += 3)
        if (data[i + 2] * 12.0 < 99.1) {
            EXPECT_NEAR(data[i + 1] * 12.0, 17.5, 0.188 + TOL);
        }
    // East seat: mirrored about the east wall's framing face x = 119.25.
    expectBounds(boundsOf(data, TIE_FLOATS, 108), {119.25, 14.891, 101.453, 119.297, 20.109, 101.5});
    expectBounds(boundsOf(data, TIE_FLOATS + 108, 108), {118.3902, 16.703, 101.5, 119.1562, 16.75, 104.25});
}

TEST(GableFraming, RakeOverhangDecidesDoubledRakeRaftersAndLookouts) {
    struct Case {
        double rake;
        std::size_t rafters, rafterTies;
    };
    for (Case c : {Case{0, 26, 5}, Case{0.01, 26, 5}, Case{0.25, 34, 17}}) {
        SCOPED_TRACE("OVERHANG_RAKE " + std::to_string(c.rake));
        FramingResult r = generateShed(design({{"OVERHANG_RAKE", c.rake}}));
        EXPECT_EQ(boxesIn(r, "rafters").size(), c.rafters);
        EXPECT_EQ(boxesIn(r, "rafter_ties").size(), c.rafterTies);
        EXPECT_EQ(layerOf(r, "gussets").size(), 24 * PRISM_FLOATS); // rake rafters never get gussets
    }
}

TEST(GableFraming, OffCentreRidgeGivesAFlatterEastSlopeAndAnAsymmetricGusset) {
    FramingResult r = generateShed(design({{"RIDGE_POSITION", 0.3}}));
    // Ridge at 36 in, rise 15 in (5/12 over the 36 in west run); the 84 in east run is flatter.
    std::vector<Bounds> rafters = boxesIn(r, "rafters");
    expectBounds(rafters[0], {-12, 0.75, 96.5, 36, 2.25, 122});
    expectBounds(rafters[1], {36, 0.75, 99.3571, 132, 2.25, 122});
    // Corners A (west), B (east), C (ridge) on the rafter tops 18 in either side of the ridge.
    const std::vector<float>& g = layerOf(r, "gussets");
    ASSERT_GE(g.size(), 9u);
    double expected[3][2] = {{18, 114.5}, {54, 118.7857}, {36, 122}};
    for (int corner = 0; corner < 3; ++corner) {
        EXPECT_NEAR(g[corner * 3] * 12.0, expected[corner][0], TOL) << "corner " << corner;
        EXPECT_NEAR(g[corner * 3 + 2] * 12.0, expected[corner][1], TOL) << "corner " << corner;
    }
}

TEST(GableFraming, RafterTiesOnlyOnEvenPairsClearOfTheGables) {
    struct Case {
        Json patch;
        std::vector<double> tieY0; // the pair each tie stands beside
        bool hurricaneTies;
    };
    // No rake overhang, so the rafter_ties layer holds rafter ties only.
    std::vector<Case> cases = {
        {{{"DEPTH", 5}}, {}, true},             // second pair at 32.75 in is too near the north gable
        {{{"DEPTH", 6}}, {32.75}, true},        // the second pair clears both ends
        {{{"RAFTER_SPACING", 200}}, {}, false}, // no interior pair at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch.dump());
        FramingResult r = generateShed(design(with(c.patch, {{"OVERHANG_RAKE", 0}})));
        std::vector<double> tieY0;
        for (const Bounds& b : boxesIn(r, "rafter_ties")) tieY0.push_back(b.y0 - 1.5);
        expectPositions(tieY0, c.tieY0);
        EXPECT_EQ(!layerOf(r, "hurricane_ties").empty(), c.hurricaneTies);
    }
    FramingResult sparse = generateShed(design({{"RAFTER_SPACING", 200}}));
    EXPECT_EQ(boxesIn(sparse, "rafters").size(), 12u); // gable, doubled and rake rafters only
    EXPECT_EQ(layerOf(sparse, "gussets").size(), 2 * PRISM_FLOATS);
}

TEST(GableFraming, DeeperRaftersRaiseEveryRafterDeepMemberAndTheGussets) {
    FramingResult r = generateShed(design({{"RAFTER_SIZE", "2x10"}}));
    for (const char* layer : {"rafters", "rafter_ties"}) {
        const std::vector<float>& data = layerOf(r, layer);
        std::size_t lookoutFloats = std::string(layer) == "rafter_ties" ? 12 * 108 : data.size();
        ASSERT_FALSE(data.empty());
        for (std::size_t off = 0; off < lookoutFloats; off += 108)
            EXPECT_NEAR(depthAtStart(data, off), 9.25, TOL) << layer << " piece " << off / 108;
    }
    const std::vector<float>& g = layerOf(r, "gussets");
    EXPECT_NEAR(g[8] * 12.0, 126.5 + 9.25, TOL); // the ridge corner sits on the rafter tops
    EXPECT_NEAR(g[2] * 12.0, 126.5 + 9.25 - 7.5, TOL);
}

TEST(GableFraming, GableStudsKeepClearOfOpeningsAndOfTheEave) {
    struct Case {
        Json patch;
        std::vector<double> southStuds;
    };
    std::vector<Case> cases = {
        {gableWindow(36.9, 92), {16, 32, 80, 96}}, // e + 1.5 in = 79.95: the stud at 80 just stays
        {gableWindow(37.6, 92), {16, 32, 96}},     // e + 1.5 in = 80.3: within 1.5 in, dropped
        {gableWindow(54, 92), {16, 96}},           // s - 1.5 in = 31.5 reaches the stud at 32
        {{{"ROOF_PITCH", 0.1}}, {}},               // nothing rises 0.05 ft above the eave
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch.dump());
        std::vector<double> south;
        for (const Bounds& b : boxesIn(generateShed(design(c.patch)), "gable_studs"))
            if (b.y0 < 96) south.push_back(b.x0);
        expectPositions(south, c.southStuds);
    }
}

TEST(GableFraming, GableWindowGetsKingsJacksHeaderAndOnlyARaisedOneASill) {
    // Window 36 in wide (x 42 to 78 in), 12 in tall, its bottom 2 in above the eave.
    FramingResult r = generateShed(design(gableWindow(36, 92)));
    std::vector<Bounds> kings = boxesIn(r, "king_studs");
    ASSERT_EQ(kings.size(), 2u);
    expectBounds(kings[0], {40.5, 0.75, 101.5, 42, 4.25, 119});
    expectBounds(kings[1], {78, 0.75, 101.5, 79.5, 4.25, 119});
    std::vector<Bounds> headers = boxesIn(r, "headers");
    ASSERT_EQ(headers.size(), 1u);
    expectBounds(headers[0], {42, 0.75, 115.5, 78, 4.25, 121}); // 5.5 in deep for a 3 ft opening
    std::vector<Bounds> jacks = boxesIn(r, "jack_studs");
    ASSERT_EQ(jacks.size(), 2u);
    expectBounds(jacks[0], {42, 0.75, 101.5, 43.5, 4.25, 115.5});
    expectBounds(jacks[1], {76.5, 0.75, 101.5, 78, 4.25, 115.5});
    std::vector<Bounds> sills = boxesIn(r, "sills");
    ASSERT_EQ(sills.size(), 1u);
    expectBounds(sills[0], {42, 0.75, 102, 78, 4.25, 103.5});
    // Cripples on the 16 in layout from the wall's start, inside the jacks.
    std::vector<Bounds> cripples = boxesIn(r, "cripples");
    expectPositions(starts(cripples, &Bounds::x0), {48, 64});
    expectBounds(cripples[0], {48, 0.75, 101.5, 49.5, 4.25, 102});

    // A window sitting on the eave, or within 0.1 ft above it, has no sill and no cripples.
    for (double sill : {90.0, 91.1}) {
        SCOPED_TRACE(sill);
        FramingResult low = generateShed(design(gableWindow(36, sill)));
        EXPECT_EQ(boxesIn(low, "jack_studs").size(), 2u);
        EXPECT_TRUE(layerOf(low, "sills").empty());
        EXPECT_TRUE(layerOf(low, "cripples").empty());
    }

    // A window whose top reaches the ridge (126.5 in, so a sill of 92 and a height of 23 in) or
    // passes it has no room for a header; its kings and jacks stay.
    for (double height : {23.0, 40.0}) {
        SCOPED_TRACE(height);
        FramingResult tall = generateShed(design(gableWindow(12, 92, height)));
        EXPECT_TRUE(layerOf(tall, "headers").empty());
        EXPECT_EQ(boxesIn(tall, "jack_studs").size(), 2u);
    }
}

// The closest spacing over the longest shed would place 12,000 interior pairs, each with its
// gussets and ties; the design budget stops them well before.
TEST(GableFraming, AbsurdRafterSpacingStaysBounded) {
    FramingResult r = generateShed(design({{"RAFTER_SPACING", MIN_SPACING_IN}, {"DEPTH", MAX_LENGTH_FT}}));
    const std::size_t rafters = boxesIn(r, "rafters").size();
    EXPECT_GT(rafters, 2 * 5'000u);
    EXPECT_LT(rafters, 12u + 2u * MAX_RUN_PIECES);
}

TEST(GableSkins, SheathingShinglesAndFasciaReachTheRoofEdges) {
    FramingResult r = generateShed(design());
    // Edge lines: 0.75 in beyond the 12 in eave tails and the 6 in rakes.
    std::vector<Bounds> sheathing = boxesIn(r, "roof_sheathing");
    ASSERT_EQ(sheathing.size(), 2u);
    expectBounds(sheathing[0], {-12.75, -6.75, 101.6875, 60, 198.75, 132.4375});
    expectBounds(sheathing[1], {60, -6.75, 101.6875, 132.75, 198.75, 132.4375});
    std::vector<Bounds> shingles = boxesIn(r, "shingles");
    ASSERT_EQ(shingles.size(), 2u);
    expectBounds(shingles[0], {-13, -7, 102.0208, 60, 199, 132.8125});

    std::vector<Bounds> fascia = boxesIn(r, "fascia");
    ASSERT_EQ(fascia.size(), 6u);
    expectBounds(fascia[0], {-12.75, -6.75, 94.5, -12, 198.75, 101.75});
    expectBounds(fascia[1], {132, -6.75, 94.5, 132.75, 198.75, 101.75});
    expectBounds(fascia[2], {-12, -6.75, 94.75, 60, -6, 132}); // south rake, west slope
    expectBounds(fascia[5], {60, 198, 94.75, 132, 198.75, 132});
    // Without a rake overhang the rake boards sit right outside the gable walls.
    std::vector<Bounds> flush = boxesIn(generateShed(design({{"OVERHANG_RAKE", 0}})), "fascia");
    ASSERT_EQ(flush.size(), 6u);
    EXPECT_NEAR(flush[2].y0, -0.75, TOL);
    EXPECT_NEAR(flush[2].y1, 0, TOL);
}

TEST(GableSkins, DripEdgeIsTwelvePiecesInOrder) {
    std::vector<Bounds> drip = boxesIn(generateShed(design()), "drip_edge");
    ASSERT_EQ(drip.size(), 12u);
    // x and y extents only: eave flange and face, west then east, then south and north rakes
    // (flanges before faces, west slope before east).
    double expected[12][4] = {
        {-12.75, -10.75, -4.75, 196.75},  // west eave flange, short of the rake flanges
        {-12.774, -12.75, -6.75, 198.75}, // west eave face
        {130.75, 132.75, -4.75, 196.75},  // east eave flange
        {132.75, 132.774, -6.75, 198.75}, // east eave face
        {-12.75, 60, -6.75, -4.75},       // south rake flanges, west and east slope
        {60, 132.75, -6.75, -4.75},       //
        {-12.75, 60, -6.774, -6.75},      // south rake faces
        {60, 132.75, -6.774, -6.75},      //
        {-12.75, 60, 196.75, 198.75},     // north rake flanges
        {60, 132.75, 196.75, 198.75},     //
        {-12.75, 60, 198.75, 198.774},    // north rake faces
        {60, 132.75, 198.75, 198.774},    //
    };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(drip[i].x0, expected[i][0], TOL);
        EXPECT_NEAR(drip[i].x1, expected[i][1], TOL);
        EXPECT_NEAR(drip[i].y0, expected[i][2], TOL);
        EXPECT_NEAR(drip[i].y1, expected[i][3], TOL);
    }
    // The west eave face hangs 2 in down from the sheathing top at the edge.
    EXPECT_NEAR(drip[1].z0, 100.125, TOL);
    EXPECT_NEAR(drip[1].z1, 102.125, TOL);
}

TEST(GableSkins, SoffitsOnlyUnderOverhangs) {
    struct Case {
        double eave, rake;
        std::size_t soffits;
    };
    for (Case c :
         {Case{1, 0.5, 6}, Case{0, 0.5, 4}, Case{1, 0, 2}, Case{0.05, 0.05, 0}, Case{0.06, 0.06, 6}}) {
        SCOPED_TRACE(std::to_string(c.eave) + " / " + std::to_string(c.rake));
        FramingResult r = generateShed(design({{"OVERHANG_EAVE", c.eave}, {"OVERHANG_RAKE", c.rake}}));
        EXPECT_EQ(boxesIn(r, "soffit").size(), c.soffits);
        EXPECT_EQ(boxesIn(r, "drip_edge").size(), 12u);
        EXPECT_EQ(boxesIn(r, "fascia").size(), 6u);
    }
    std::vector<Bounds> soffits = boxesIn(generateShed(design()), "soffit");
    expectBounds(soffits[0], {-12, 0, 95.75, 0, 192, 101.5}); // hung under the west rafter tails
    expectBounds(soffits[2], {-12, -6, 95.75, 60, 0, 126.5}); // south rake, west slope
}

// True when the piece's inside overlaps the rectangle x [x0, x1], z [z0, z1].
bool overlapsHole(const Bounds& b, double x0, double x1, double z0, double z1) {
    return b.x0 < x1 - TOL && b.x1 > x0 + TOL && b.z0 < z1 - TOL && b.z1 > z0 + TOL;
}

TEST(GableSkins, GableSidingLeavesTheGableWindowsHole) {
    // Window x [48, 72] in, z [105.5, 117.5] in, straddling nothing: the ridge at 60 splits the
    // piece above it.
    Json window = gableWindow(24, 94);
    std::vector<float> siding = layerFor(window, "gable_siding");
    ASSERT_EQ(siding.size(), 5 * 108 + PRISM_FLOATS); // south columns, then the north prism
    std::vector<Bounds> south;
    for (std::size_t i = 0; i < 5; ++i) south.push_back(boundsOf(siding, i * 108, 108));
    for (const Bounds& b : south) EXPECT_FALSE(overlapsHole(b, 48, 72, 105.5, 117.5)) << b;
    expectBounds(south[0], {0, 0, 101.5, 48, 0.75, 121.5});
    expectBounds(south[1], {48, 0, 101.5, 72, 0.75, 105.5}); // under the window
    expectBounds(south[2], {48, 0, 117.5, 60, 0.75, 126.5}); // above it, up to the ridge
    expectBounds(south[3], {60, 0, 117.5, 72, 0.75, 126.5});
    expectBounds(boundsOf(siding, 5 * 108, PRISM_FLOATS), {0, 191.25, 101.5, 120, 192, 126.5});

    // Without a rake overhang the siding reaches the rafter tops, and still leaves the hole: the
    // same columns below the gable line, then a strip from the gable line up to the rafter tops.
    std::vector<float> flush = layerFor(with(window, {{"OVERHANG_RAKE", 0}}), "gable_siding");
    std::vector<Bounds> pieces = boxesOf(flush);
    ASSERT_EQ(pieces.size(), 9u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(overlapsHole(pieces[i], 48, 72, 105.5, 117.5)) << pieces[i];
    expectBounds(pieces[5], {0, 0, 101.5, 60, 0.75, 132});
    EXPECT_NEAR(flush[5 * 108 + 20] * 12.0, 101.5, TOL); // strip bottom on the gable line
    EXPECT_NEAR(flush[5 * 108 + 23] * 12.0, 126.5, TOL);
    expectBounds(pieces[7], {0, 191.25, 101.5, 60, 192, 132}); // the north gable, no openings: solid
    EXPECT_NEAR(flush[7 * 108 + 23] * 12.0, 101.5, TOL);
}

TEST(GableSkins, DoorOnTheEaveLeavesNoStripUnderIt) {
    Json door = {
        {"DOORS",
         Json::array(
             {{{"wall", "south"}, {"gable", true}, {"width", 24}, {"height", 12}, {"sill_height", 90.1}}})}};
    std::vector<float> data = layerFor(door, "gable_siding");
    // West column, two pieces above the door, east column, then the north prism.
    ASSERT_EQ(data.size(), 4 * 108 + PRISM_FLOATS);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(overlapsHole(boundsOf(data, i * 108, 108), 48, 72, 101.5, 113.6));
}

TEST(GableSkins, GableSheathingOnlyWithSeparateSiding) {
    EXPECT_TRUE(layerOf(generateShed(design()), "sheathing").empty());
    struct Case {
        double rake;
        double southY0, southY1, northY0, northY1;
    };
    for (Case c : {Case{0.5, 0.75, 1.1875, 190.8125, 191.25}, Case{0, 1.1875, 2.25, 189.75, 190.8125}}) {
        SCOPED_TRACE(c.rake);
        std::vector<float> data = layerFor({{"SIDING", "lap"}, {"OVERHANG_RAKE", c.rake}}, "sheathing");
        // The two gables come last in the layer, after the walls' sheathing.
        ASSERT_GE(data.size(), 2 * PRISM_FLOATS);
        std::size_t north = data.size() - PRISM_FLOATS, south = north - PRISM_FLOATS;
        expectBounds(boundsOf(data, south, PRISM_FLOATS), {0, c.southY0, 101.5, 120, c.southY1, 126.5});
        expectBounds(boundsOf(data, north, PRISM_FLOATS), {0, c.northY0, 101.5, 120, c.northY1, 126.5});
    }
}

} // namespace
} // namespace tc::test
