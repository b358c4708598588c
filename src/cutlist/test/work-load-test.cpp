// The work a cut list asks for, and the refusal of one past the work budget: pieces as counted,
// saw cuts a spliced piece counts once per stock length, and each limit met exactly or passed by one.
#include "work-load.h"

#include "work-budget.h"

#include <gtest/gtest.h>

#include <limits>

namespace tc {
namespace {

// The longest 2x4 sold is 16 ft (192 in); the catalog sells no 2x5.
CutPiece lumber(const char* size, double lengthIn, int count) {
    return {"S1", Layer::studs, size, lengthIn, 0, "square", {"south wall"}, count, false, true};
}

CutPiece gusset(int count) {
    return {"G1", Layer::gussets, "plywood 3/4 4x8", 24, 8, "triangle, 8 high", {"roof"}, count, true, true};
}

TEST(WorkLoad, CountsPiecesAndSawCutsAndRefusesPastEachLimit) {
    constexpr double NAN_IN = std::numeric_limits<double>::quiet_NaN();
    const int pieces = static_cast<int>(MAX_WORK_PIECES), cuts = static_cast<int>(MAX_WORK_SAW_CUTS);
    struct Case {
        const char* what;
        std::vector<CutPiece> pieces;
        WorkLoad load;
        const char* refusal; // "" when within the budget
    };
    const Case cases[] = {
        {"an empty list", {}, {0, 0, 0}, ""},
        {"a stock length is one cut", {lumber("2x4", 192, 3)}, {3, 3, 1}, ""},
        {"a piece spanning 63 stock lengths", {lumber("2x4", 12'000, 2)}, {2, 126, 1}, ""},
        {"gussets are pieces, not saw cuts", {gusset(8), lumber("2x4", 90, 2)}, {10, 2, 2}, ""},
        {"a size the catalog lacks is one cut a piece", {lumber("2x5", 12'000, 4)}, {4, 4, 1}, ""},
        {"a length that is no number counts past the budget",
         {lumber("2x4", NAN_IN, 1)},
         {1, MAX_WORK_SAW_CUTS + 1, 1},
         "the design has 20,001 saw cuts, more than the 20,000 of the work budget"},
        {"saw cuts at the limit", {lumber("2x4", 100, cuts)}, {MAX_WORK_SAW_CUTS, MAX_WORK_SAW_CUTS, 1}, ""},
        {"spliced past the limit",
         {lumber("2x4", 200, cuts / 2 + 1)},
         {10'001, 20'002, 1},
         "the design has 20,002 saw cuts, more than the 20,000 of the work budget"},
        {"pieces at the limit", {gusset(pieces)}, {MAX_WORK_PIECES, 0, 1}, ""},
        {"one piece past the limit",
         {gusset(pieces + 1)},
         {MAX_WORK_PIECES + 1, 0, 1},
         "the design has 20,001 framing pieces, more than the 20,000 of the work budget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorkLoad load = workLoadOf(CutList{c.pieces});
        EXPECT_EQ(load.pieces, c.load.pieces);
        EXPECT_EQ(load.sawCuts, c.load.sawCuts);
        EXPECT_EQ(load.marks, c.load.marks);
        EXPECT_EQ(workBudgetRefusal(load), c.refusal);
    }
    WorkLoad marks;
    marks.marks = MAX_WORK_MARKS + 1;
    EXPECT_EQ(workBudgetRefusal(marks),
              "the design has 2,001 cut list marks, more than the 2,000 of the work budget");
}

// Designs framed from records: the defaults and every template are far inside the budget, the
// records that once took gigabytes are refused before any product is made.
TEST(WorkLoad, RealDesignsPassAndAbsurdOnesAreRefused) {
    EXPECT_EQ(workBudgetRefusal(DEFAULTS), "");
    for (const auto& t : TEMPLATES) EXPECT_EQ(workBudgetRefusal(mergeConfig(t.defaults)), "") << t.id;
    const char* absurd[] = {
        R"({"ROOF_PITCH":1000,"WIDTH":1000})",
        R"({"WIDTH":1000,"DEPTH":1000,"WALL_HEIGHT":1000,"STUD_SPACING":1,"RAFTER_SPACING":1,"ROOF_PITCH":1000})",
        R"({"MAX_PLATE_LENGTH":5e-324,"WIDTH":999.99,"DEPTH":999.99,"WALL_HEIGHT":999.99})",
    };
    for (const char* record : absurd)
        EXPECT_NE(workBudgetRefusal(mergeConfig(Json::parse(record))), "") << record;
}

} // namespace
} // namespace tc
