// Wall framing read back from the layers in wall terms: along-wall positions and heights above the
// floor, in inches. With T1-11 the framing zone lies 0.75 to 4.25 in inside a wall's outer line.
#include "pieces.h"

#include <cmath>
#include <string>

namespace tc::test {
namespace {

// One piece on a wall: along-wall [a0, a1] and heights [z0, z1] above the floor surface.
struct Piece {
    double a0, a1, z0, z1;
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << "[" << p.a0 << " .. " << p.a1 << "] x [" << p.z0 << " .. " << p.z1 << "]";
}

bool near(double a, double b) {
    return std::abs(a - b) < TOL;
}

// A design framed once, with its pieces read back per wall.
struct Framed {
    explicit Framed(const Json& patch)
        : config(design(patch)), r(generateShed(config)), W(config["WIDTH"].get<double>() * 12),
          D(config["DEPTH"].get<double>() * 12), floor(r.levels.floor * 12) {}

    // The pieces of `layer` on `wall` lying exactly [d0, d1] inches inside its outer line, in
    // the order they were emitted.
    std::vector<Piece> on(std::string_view layer, std::string_view wall, double d0 = 0.75,
                          double d1 = 4.25) const {
        std::vector<Piece> pieces;
        for (const Bounds& b : boxesIn(r, layer)) {
            bool alongX = wall == "south" || wall == "north";
            double c0 = alongX ? b.y0 : b.x0, c1 = alongX ? b.y1 : b.x1;
            double outer = wall == "north" ? D : wall == "east" ? W : 0;
            bool mirrored = wall == "north" || wall == "east";
            bool matches =
                mirrored ? near(c0, outer - d1) && near(c1, outer - d0) : near(c0, d0) && near(c1, d1);
            if (matches)
                pieces.push_back(alongX ? Piece{b.x0, b.x1, b.z0 - floor, b.z1 - floor}
                                        : Piece{b.y0, b.y1, b.z0 - floor, b.z1 - floor});
        }
        return pieces;
    }

    ShedConfig config;
    FramingResult r;
    double W, D, floor;
};

// Braces alone would be ambiguous between a patch and a copy of Framed.
Framed frame(const Json& patch = Json::object()) {
    return Framed(patch);
}

void expectPieces(const std::vector<Piece>& actual, const std::vector<Piece>& expected,
                  const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Piece &a = actual[i], &e = expected[i];
        EXPECT_TRUE(near(a.a0, e.a0) && near(a.a1, e.a1) && near(a.z0, e.z0) && near(a.z1, e.z1))
            << what << " #" << i << ": " << a << ", expected " << e;
    }
}

// Along-wall starts only, for runs of 1.5 in pieces whose heights are checked elsewhere.
void expectStarts(const std::vector<Piece>& actual, const std::vector<double>& starts,
                  const std::string& what) {
    ASSERT_EQ(actual.size(), starts.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].a0, starts[i], TOL) << what << " #" << i;
        EXPECT_NEAR(actual[i].a1 - actual[i].a0, 1.5, TOL) << what << " #" << i;
    }
}

// The pieces whose bottom stands `z0` inches above the floor: 0 for the bottom plate, 87 and 88.5
// for the lower and upper top plates of a 7.5 ft wall.
std::vector<Piece> startingAt(const std::vector<Piece>& pieces, double z0) {
    std::vector<Piece> kept;
    for (const Piece& p : pieces)
        if (near(p.z0, z0)) kept.push_back(p);
    return kept;
}

Json window(const std::string& wall, double width, double height, double sill, double pct) {
    return {
        {"wall", wall}, {"width", width}, {"height", height}, {"sill_height", sill}, {"x_center_pct", pct}};
}

// DEFAULTS: 10 x 16 ft, 7.5 ft walls, T1-11, 16 in spacing, a 36 x 72 in door centred on the
// south wall (s = 42, e = 78). Floor to stud top 87 in; plates at 0..1.5, 87..88.5, 88.5..90.
TEST(Walls, defaultsSouthWallFramesTheDoor) {
    Framed f = frame();
    expectPieces(f.on("studs", "south"),
                 {{0.75, 2.25, 1.5, 87},
                  {16.75, 18.25, 1.5, 87},
                  {32.75, 34.25, 1.5, 87},
                  {96.75, 98.25, 1.5, 87},
                  {112.75, 114.25, 1.5, 87},
                  {117.75, 119.25, 1.5, 87}},
                 "studs (48.75, 64.75, 80.75 blocked by the door's 39..81 zone)");
    expectPieces(f.on("king_studs", "south"), {{39, 40.5, 1.5, 87}, {79.5, 81, 1.5, 87}}, "kings");
    expectPieces(f.on("jack_studs", "south"), {{40.5, 42, 1.5, 72}, {78, 79.5, 1.5, 72}}, "jacks");
    expectPieces(f.on("headers", "south"), {{40.5, 79.5, 72, 77.5}}, "header, 5.5 in deep for 3 ft");
    expectPieces(f.on("cripples", "south"), {{48, 49.5, 77.5, 87}, {64, 65.5, 77.5, 87}}, "upper cripples");
    EXPECT_TRUE(f.on("sills", "south").empty()) << "doors get no sill";
    expectPieces(
        f.on("plates", "south"),
        {{0.75, 42, 0, 1.5}, {78, 119.25, 0, 1.5}, {0.75, 119.25, 87, 88.5}, {4.25, 115.75, 88.5, 90}},
        "bottom plate cut at the door, lower and upper top plates");
}

TEST(Walls, defaultsWestWallFitsBetweenTheLongWalls) {
    Framed f = frame();
    std::vector<double> starts;
    for (double p = 4.25; p <= 180.25; p += 16) starts.push_back(p);
    starts.push_back(186.25);
    expectStarts(f.on("studs", "west"), starts, "12 layout studs and the end stud");
    expectPieces(f.on("plates", "west"),
                 {{4.25, 187.75, 0, 1.5}, {4.25, 187.75, 87, 88.5}, {0.75, 191.25, 88.5, 90}},
                 "upper top plate laps over the long walls");
    EXPECT_TRUE(f.on("king_studs", "west").empty());
    expectPieces(f.on("siding", "west", 0, 0.75), {{0.75, 191.25, -4, 90}}, "siding");
}

// Skin tests frame no roof: the gable skins share the sheathing layer.
TEST(Walls, t111SidingLeavesAStripUnderTheDoorAndNoSheathing) {
    Framed f = frame({{"ROOF_TYPE", "none"}});
    expectPieces(f.on("siding", "south", 0, 0.75),
                 {{0, 42, -4, 90}, {42, 78, 72, 90}, {42, 78, -4, 0}, {78, 120, -4, 90}},
                 "siding around the door");
    EXPECT_TRUE(layerOf(f.r, "sheathing").empty());
}

// Any other siding adds 7/16 in sheathing: skin 1.1875 in, framing 1.1875 to 4.6875 in.
TEST(Walls, otherSidingAddsSheathingAndStartsAtTheFloor) {
    Framed f = frame({{"SIDING", "cedar"}, {"ROOF_TYPE", "none"}});
    expectPieces(f.on("siding", "south", 0, 0.75), {{0, 42, 0, 90}, {42, 78, 72, 90}, {78, 120, 0, 90}},
                 "siding, no strip under the door");
    expectPieces(f.on("sheathing", "south", 0.75, 1.1875),
                 {{0, 42, 0, 90}, {42, 78, 72, 90}, {78, 120, 0, 90}}, "sheathing");
    expectPieces(f.on("sheathing", "west", 0.75, 1.1875), {{1.1875, 190.8125, 0, 90}}, "west sheathing");
    expectPieces(f.on("siding", "west", 0, 0.75), {{0.75, 191.25, 0, 90}}, "west siding");
    expectStarts(f.on("king_studs", "south", 1.1875, 4.6875), {39, 79.5}, "kings in the deeper framing zone");
    EXPECT_NEAR(f.on("studs", "south", 1.1875, 4.6875).front().a0, 1.1875, TOL);
}

// A 12 ft south wall without doors: lower top plate 0.75..143.25, upper 4.25..139.75 in. With a
// 10 ft limit the lower joint aims at 120.75 and snaps to the stud centre at 113.5 in; the upper
// one aims at half a length, 64.25, and snaps to 65.5 in.
TEST(Walls, topPlatesSplitAtStudCentres) {
    Json patch = {{"WIDTH", 12}, {"DOORS", Json::array()}};
    auto topPlates = [](const Framed& f) {
        std::vector<Piece> top = startingAt(f.on("plates", "south"), 87),
                           upper = startingAt(f.on("plates", "south"), 88.5);
        top.insert(top.end(), upper.begin(), upper.end());
        return top;
    };
    const std::vector<Piece> whole = {{0.75, 143.25, 87, 88.5}, {4.25, 139.75, 88.5, 90}};
    expectPieces(topPlates(frame(patch)), whole, "no limit");
    patch["MAX_PLATE_LENGTH"] = -10;
    expectPieces(topPlates(frame(patch)), whole, "a negative limit is no limit");
    patch["MAX_PLATE_LENGTH"] = 12;
    expectPieces(topPlates(frame(patch)), whole, "runs within the limit");
    patch["MAX_PLATE_LENGTH"] = 10;
    expectPieces(topPlates(frame(patch)),
                 {{0.75, 113.5, 87, 88.5},
                  {113.5, 143.25, 87, 88.5},
                  {4.25, 65.5, 88.5, 90},
                  {65.5, 139.75, 88.5, 90}},
                 "10 ft limit");
}

// West wall of a 24 ft deep shed, stud centres at 5 + 16k in. Lower plate 4.25..283.75: targets
// 124.25 (snaps to 117) and 237, exactly halfway between 229 and 245, which rounds up. Upper plate
// 0.75..287.25: targets 60.75 (53) and 173, halfway between 165 and 181 (181).
TEST(Walls, longTopPlatesGetSeveralJointsRoundingHalvesUp) {
    Framed f = frame({{"DEPTH", 24}, {"MAX_PLATE_LENGTH", 10}});
    expectPieces(startingAt(f.on("plates", "west"), 87),
                 {{4.25, 117, 87, 88.5}, {117, 245, 87, 88.5}, {245, 283.75, 87, 88.5}}, "lower top plate");
    expectPieces(startingAt(f.on("plates", "west"), 88.5),
                 {{0.75, 53, 88.5, 90}, {53, 181, 88.5, 90}, {181, 287.25, 88.5, 90}}, "upper top plate");
}

TEST(Walls, doorAtTheWallEndLeavesNoPlateAfterIt) {
    // Door 36 in centred at 102 in: s = 84, e = 120 reaches past the run's end at 119.25.
    Framed f = frame({{"DOORS", {{{"wall", "south"}, {"width", 36}, {"height", 72}, {"x_center_pct", 85}}}}});
    expectPieces(startingAt(f.on("plates", "south"), 0), {{0.75, 84, 0, 1.5}},
                 "only the plate before the door");
    expectStarts(f.on("studs", "south"), {0.75, 16.75, 32.75, 48.75, 64.75},
                 "end stud blocked by the door zone");
    expectPieces(f.on("siding", "south", 0, 0.75), {{0, 84, -4, 90}, {84, 120, 72, 90}, {84, 120, -4, 0}},
                 "no siding after the door");
}

TEST(Walls, nestedDoorsKeepTheOuterDoorwayOpen) {
    // A 60 in door (30..90) with a 24 in door (48..72) inside it: both are framed, and neither the
    // bottom plate nor the siding closes the outer doorway after the inner door.
    Json door60 = {{"wall", "south"}, {"width", 60}, {"height", 72}, {"x_center_pct", 50}};
    Json door24 = {{"wall", "south"}, {"width", 24}, {"height", 72}, {"x_center_pct", 50}};
    Framed f = frame({{"DOORS", {door60, door24}}});
    expectPieces(startingAt(f.on("plates", "south"), 0), {{0.75, 30, 0, 1.5}, {90, 119.25, 0, 1.5}},
                 "bottom plate");
    EXPECT_EQ(f.on("king_studs", "south").size(), 4u) << "overlapping openings are framed as given";
    for (const Piece& p : f.on("siding", "south", 0, 0.75))
        EXPECT_FALSE(p.a0 < 90 - TOL && p.a1 > 30 + TOL && p.z0 < 1 && p.z1 > 71)
            << "full-height siding " << p;
}

// A 24 x 24 window with its sill 40 in above the floor: on the south wall s = 48, e = 72; on the
// west wall (192 in) s = 84, e = 108. Header 64..69.5 in, sill 38.5..40 in.
TEST(Walls, windowSillAndCripplesDifferBetweenLongAndEndWalls) {
    Framed f = frame({{"DOORS", Json::array()},
                      {"WINDOWS", {window("south", 24, 24, 40, 50), window("west", 24, 24, 40, 50)}}});
    expectPieces(f.on("sills", "south"), {{46.5, 73.5, 38.5, 40}}, "long wall sill laps the jacks");
    expectPieces(f.on("sills", "west"), {{84, 108, 38.5, 40}}, "end wall sill fits between the jacks");
    expectPieces(f.on("cripples", "south"),
                 {{48, 49.5, 69.5, 87}, {64, 65.5, 69.5, 87}, {48, 49.5, 1.5, 38.5}, {64, 65.5, 1.5, 38.5}},
                 "upper cripples on the grid, lower ones from s");
    expectPieces(f.on("cripples", "west"), {{96, 97.5, 69.5, 87}, {96, 97.5, 1.5, 38.5}},
                 "end wall cripples on the grid, clear of the jacks");
    expectPieces(f.on("jack_studs", "west"), {{82.5, 84, 1.5, 64}, {108, 109.5, 1.5, 64}}, "west jacks");
}

TEST(Walls, lowSillsGetNoSillOrNoLowerCripples) {
    // Stud bottom is 1.5 in above the floor; 0.05 ft is 0.6 in.
    struct Case {
        double sill;
        std::size_t sills, lowerCripples;
    };
    for (const Case& c : {Case{2, 0, 0}, Case{3, 1, 0}, Case{4, 1, 2}}) {
        Framed f = frame({{"DOORS", Json::array()}, {"WINDOWS", {window("south", 24, 24, c.sill, 50)}}});
        std::string what = "sill height " + std::to_string(c.sill);
        EXPECT_EQ(f.on("sills", "south").size(), c.sills) << what;
        EXPECT_EQ(startingAt(f.on("cripples", "south"), 1.5).size(), c.lowerCripples) << what;
    }
}

TEST(Walls, tallWindowHeaderIsCutAtTheStudTop) {
    // zTop 84 in: the 5.5 in header would reach 89.5, past the stud top at 87.
    Framed cut = frame({{"DOORS", Json::array()}, {"WINDOWS", {window("south", 24, 44, 40, 50)}}});
    expectPieces(cut.on("headers", "south"), {{46.5, 73.5, 84, 87}}, "header cut off");
    EXPECT_EQ(cut.on("cripples", "south").size(), 2u) << "lower cripples only";
    // zTop 90 in: the opening reaches past the stud top and leaves no room for a header.
    Framed none = frame({{"DOORS", Json::array()}, {"WINDOWS", {window("south", 24, 50, 40, 50)}}});
    EXPECT_TRUE(none.on("headers", "south").empty());
}

TEST(Walls, shortWallsKeepTheirFirstAndEndStuds) {
    struct Case {
        const char* key; // WIDTH frames the south wall, DEPTH the west wall
        double feet;
        std::vector<double> starts;
    };
    const Case cases[] = {
        {"WIDTH", 2, {0.75, 16.75, 21.75}}, // shorter than two spacings
        {"WIDTH", 1, {0.75, 9.75}},         // shorter than one
        {"WIDTH", 0.2, {}},                 // too short for any stud
        // The last layout stud lands on the end (84.25 in) a rounding error short of it.
        {"DEPTH", 7.5, {4.25, 20.25, 36.25, 52.25, 68.25, 84.25}},
    };
    for (const Case& c : cases) {
        Framed f = frame({{c.key, c.feet}, {"DOORS", Json::array()}});
        std::string what = std::string(c.key) + " " + std::to_string(c.feet);
        expectStarts(f.on("studs", std::string(c.key) == "WIDTH" ? "south" : "west"), c.starts, what);
    }
}

TEST(Walls, openingOnTheSpacingGridGetsACrippleAtItsStart) {
    // 13 in spacing; an 18 in window from 195 in (exactly 15 spacings) to 213 in, header top 69.5 in.
    Framed f = frame({{"WIDTH", 20},
                      {"STUD_SPACING", 13},
                      {"DOORS", Json::array()},
                      {"WINDOWS", {window("south", 18, 24, 40, 85)}}});
    expectStarts(startingAt(f.on("cripples", "south"), 69.5), {195, 208}, "upper cripples");
}

TEST(Walls, gableOpeningsStayOutOfTheLongWalls) {
    // A window above the eave on the south wall belongs to the gable; the same on the west wall
    // is framed by the wall.
    Framed f = frame({{"DOORS", Json::array()},
                      {"WINDOWS", {window("south", 24, 24, 100, 50), window("west", 24, 24, 60, 50)}}});
    for (const Piece& p : f.on("king_studs", "south"))
        EXPECT_GT(p.z0, 90 - TOL) << "wall king below the eave " << p;
    expectPieces(f.on("siding", "south", 0, 0.75), {{0, 120, -4, 90}}, "south siding whole");
    EXPECT_EQ(f.on("king_studs", "west").size(), 2u);
}

// 10 x 16 ft, T1-11: boards from 4 in below the floor (7.5 in) to the eave (101.5 in).
TEST(CornerBoards, eightBoardsWrapTheCorners) {
    Framed f = frame();
    std::vector<Bounds> expected = {
        {-0.75, -0.75, 7.5, 3.5, 0, 101.5},       {-0.75, 0, 7.5, 0, 3.5, 101.5},
        {116.5, -0.75, 7.5, 120.75, 0, 101.5},    {120, 0, 7.5, 120.75, 3.5, 101.5},
        {-0.75, 192, 7.5, 3.5, 192.75, 101.5},    {-0.75, 188.5, 7.5, 0, 192, 101.5},
        {116.5, 192, 7.5, 120.75, 192.75, 101.5}, {120, 188.5, 7.5, 120.75, 192, 101.5},
    };
    std::vector<Bounds> boards = boxesIn(f.r, "trim");
    ASSERT_EQ(boards.size(), expected.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const Bounds &b = boards[i], &e = expected[i];
        EXPECT_TRUE(near(b.x0, e.x0) && near(b.y0, e.y0) && near(b.z0, e.z0) && near(b.x1, e.x1) &&
                    near(b.y1, e.y1) && near(b.z1, e.z1))
            << "board " << i << ": " << b << ", expected " << e;
    }
    EXPECT_TRUE(layerOf(frame({{"TRIM", false}}).r, "trim").empty());
}

} // namespace
} // namespace tc::test
