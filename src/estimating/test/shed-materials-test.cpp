/*
 * Checks the takeoff that turns a shed configuration and its framing members into counted and
 * priced lines for lumber, sheets, roofing, trim and hardware. Tests take one of two paths:
 * estimateFor generates the members from the configuration first, while a direct call with an
 * empty member list drops lumber and isolates what the configuration alone produces.
 * Configurations are built by merging changes over the defaults, or by erasing keys from them
 * where absence itself is under test. Results are then compared line by line in display order, or
 * flattened and compared whole when two configurations must price alike. The tests share no
 * mutable state, so their order does not matter.
 */
#include "shed-materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace tc {
namespace {

// Costs are sums of doubles: compare to the cent's hundredth.
constexpr double MONEY = 1e-6;

// One line wanted in an estimate section. The cost is for the whole line, not per unit, which is
// why the tables write it as count times price.
struct Expected {
    std::string label;
    double count;
    double cost;
};

// Compares by position, so a line in the wrong place fails just as a wrong price does. Counts must
// match exactly, because they are whole numbers; costs get the MONEY tolerance.
void expectLines(const LineMap<EstimateLine>& map, const std::vector<Expected>& want,
                 const std::string& section) {
    SCOPED_TRACE(section);
    // The loop below advances the map's iterator once per wanted line without checking for the
    // end, so unequal sizes must stop here. The assertion leaves this helper but not the calling
    // test, which goes on to its next section.
    ASSERT_EQ(map.size(), want.size());
    auto it = map.begin();
    for (const Expected& line : want) {
        const auto& [label, got] = *it++;
        EXPECT_EQ(label, line.label);
        EXPECT_EQ(got.count, line.count) << line.label;
        EXPECT_NEAR(got.cost, line.cost, MONEY) << line.label;
    }
}

// Labels in the map's own order, so tests can check which lines exist and where they stand without
// repeating prices.
std::vector<std::string> labelsOf(const LineMap<EstimateLine>& map) {
    std::vector<std::string> labels;
    for (const auto& [label, line] : map) labels.push_back(label);
    return labels;
}

// Every line of an estimate, for comparing two estimates whole.
using Flat = std::vector<std::tuple<std::string, std::string, double, double>>;
// Turns an estimate into a plain vector that compares with ==. Unpriced lumber gets -1, so it
// cannot pass for lumber that costs 0. Costs are compared exactly here, which suits two runs
// expected to do the same arithmetic. Stock length and unit price are not carried over.
Flat flatten(const MaterialsEstimate& e) {
    Flat flat;
    for (const auto& [size, line] : e.lumber)
        flat.emplace_back("lumber", size, line.count, line.pricing ? line.pricing->totalCost : -1);
    // The four sections share one element type and are walked in a fixed order. They all get the
    // same tag, so a line is told apart by its label and position.
    for (const auto* map : {&e.sheets, &e.roofing, &e.trim, &e.hardware})
        for (const auto& [label, line] : *map) flat.emplace_back("line", label, line.count, line.cost);
    flat.emplace_back("total", "", 0, e.totalCost);
    return flat;
}

// The same configuration goes to both steps, so the members and the lines derived from plan sizes
// describe one shed.
MaterialsEstimate estimateFor(const ShedConfig& config) {
    return estimateMaterials(generateShed(config).members, config);
}

ShedConfig defaultsWith(const Json& changes) {
    return mergeConfig(changes);
}

// Price of one 8 ft 1x4, shared by the corner boards, door trim and window trim expectations. The
// corner board table further down writes the same 6.98 out as a number.
const double ONE_BY_FOUR_8 = 6.98;

TEST(EstimateMaterials, defaultsGiveTheWorkedExample) {
    MaterialsEstimate e = estimateFor(DEFAULTS);

    ASSERT_EQ(e.lumber.size(), 2u);
    struct Lumber {
        std::string size;
        double count, totalLength, stdLength, unitCost, totalCost;
    };
    // 4x6 stands before 2x8 because lines follow the order in which sizes first appear among the
    // members; an alphabetical map would swap them. The 9.625 ft joists land on 12 ft stock
    // because 2x8 has no price at 10 ft.
    std::vector<Lumber> lumber = {{"4x6", 3, 3 * 15.875, 12, 22.98, 68.94},
                                  {"2x8", 11, 11 * 9.625, 12, 15.98, 175.78}};
    auto it = e.lumber.begin();
    for (const Lumber& want : lumber) {
        const auto& [size, line] = *it++;
        SCOPED_TRACE(want.size);
        EXPECT_EQ(size, want.size);
        EXPECT_EQ(line.count, want.count);
        EXPECT_NEAR(line.totalLength, want.totalLength, 1e-9);
        ASSERT_TRUE(line.pricing);
        // One board is bought per piece: the count is not recomputed from the total length.
        EXPECT_EQ(line.pricing->boardsNeeded, want.count);
        EXPECT_EQ(line.pricing->stdLength, want.stdLength);
        EXPECT_EQ(line.pricing->unitCost, want.unitCost);
        EXPECT_NEAR(line.pricing->totalCost, want.totalCost, MONEY);
    }

    expectLines(e.sheets,
                {{"Roof sheathing (OSB 7/16)", 6, 6 * 12.98},
                 {"Subfloor (3/4 plywood)", 5, 5 * 42.98},
                 {"Siding (T1-11)", 13, 13 * 32.98}},
                "sheets");
    expectLines(e.roofing,
                {{"Shingles (bundles)", 6, 6 * 32.98},
                 {"Drip edge (10ft)", 6, 6 * 5.98},
                 {"Felt underlayment", 1, 22.98}},
                "roofing");
    expectLines(e.trim,
                {{"Fascia 1x8x16", 4, 4 * 31.98},
                 {"Soffit 1x6x16", 6, 6 * 23.98},
                 {"Corner boards 1x4x8", 8, 8 * ONE_BY_FOUR_8},
                 {"Door trim 1x4x8", 2, 2 * ONE_BY_FOUR_8},
                 {"Door panel trim 1x4x8", 3, 3 * ONE_BY_FOUR_8}},
                "trim");
    expectLines(e.hardware,
                {{"T-hinge set (3 per leaf)", 1, 12.98},
                 {"T-handle latch w/lock", 1, 14.98},
                 {"Joist hangers", 12, 12 * 1.28},
                 {"Hurricane ties", 24, 24 * 1.38},
                 {"16d nails (5lb box)", 3, 3 * 12.98},
                 {"3\" screws (5lb box)", 2, 2 * 18.98}},
                "hardware");
    // The five sections add up as 244.72 lumber + 721.52 sheets + 256.74 roofing + 362.54 trim +
    // 153.34 hardware = 1738.86. A change to any default price or quantity moves this figure and
    // the one derived from it in the next test.
    EXPECT_NEAR(e.totalCost, 1738.86, MONEY);
}

// Without members just the two lumber lines disappear, leaving 1494.14. Later tests rely on this:
// they pass an empty list and still get full sheets, trim and hardware.
TEST(EstimateMaterials, emptyMemberListLeavesLumberOutOfTheTotal) {
    MaterialsEstimate e = estimateMaterials({}, DEFAULTS);
    EXPECT_TRUE(e.lumber.empty());
    EXPECT_NEAR(e.totalCost, 1738.86 - 68.94 - 175.78, MONEY);
}

// The stock length is chosen from total length divided by count: the shortest priced length that
// covers the average, or the longest one if none does. Lengths of 6 and 12 ft average 9, so both
// pieces are priced as 10 ft boards at 7.18.
TEST(EstimateMaterials, lumberIsPricedByAverageLengthAtTheShortestCoveringStock) {
    struct Case {
        const char* what;
        std::vector<MemberRecord> members;
        double count, totalLength;
        double stdLength, unitCost; // 0: the size is not priced
    };
    // A single NaN would turn the whole sum into NaN. The case using it expects 0 + 16 = 16 ft
    // over two pieces, an average of 8 ft and therefore 8 ft stock.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Case> cases = {
        {"longer than any stock: the longest", {{"skid", "4x6", 15.875, 1}}, 1, 15.875, 12, 22.98},
        {"unpriced 10 ft is skipped", {{"j", "2x8", 9.625, 1}}, 1, 9.625, 12, 15.98},
        {"shortest priced is 10 ft", {{"j", "2x10", 7, 1}}, 1, 7, 10, 18.98},
        {"exact stock length", {{"s", "2x4", 8, 1}}, 1, 8, 8, 4.98},
        {"average of mixed lengths", {{"s", "2x4", 6, 1}, {"s", "2x4", 12, 1}}, 2, 18, 10, 7.18},
        {"count multiplies length", {{"s", "2x6", 9, 3}}, 3, 27, 10, 10.48},
        {"count 0 counts as 1", {{"s", "2x6", 9, 0}}, 1, 9, 10, 10.48},
        {"negative count counts as 1", {{"s", "2x6", 9, -4}}, 1, 9, 10, 10.48},
        {"unusable length counts as 0", {{"s", "2x6", nan, 1}, {"s", "2x6", 16, 1}}, 2, 16, 8, 7.98},
        {"2x2x prefix priced as 2x", {{"b", "2x2x6", 10, 1}}, 1, 10, 10, 10.48},
        {"size not in the catalog", {{"b", "2x3", 8, 2}}, 2, 16, 0, 0},
    };
    // Each case uses a single size, so exactly one lumber line must come back, keyed by the size
    // as the member spelled it. That holds for 2x2x6 too, although its price is the 2x6 one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialsEstimate e = estimateMaterials(c.members, DEFAULTS);
        ASSERT_EQ(e.lumber.size(), 1u);
        const LumberLine& line = e.lumber.begin()->second;
        EXPECT_EQ(e.lumber.begin()->first, c.members.front().size);
        EXPECT_EQ(line.count, c.count);
        EXPECT_DOUBLE_EQ(line.totalLength, c.totalLength);
        // The total without lumber is the baseline; whatever lies above it must come from this
        // case's line.
        double othersTotal = estimateMaterials({}, DEFAULTS).totalCost;
        // An unpriced size is still listed with its count and length but adds nothing, so the
        // total equals the baseline exactly. The remaining checks read through the pricing and
        // have to be skipped.
        if (c.stdLength == 0) {
            EXPECT_FALSE(line.pricing);
            EXPECT_EQ(e.totalCost, othersTotal);
            continue;
        }
        ASSERT_TRUE(line.pricing);
        EXPECT_EQ(line.pricing->boardsNeeded, c.count);
        EXPECT_EQ(line.pricing->stdLength, c.stdLength);
        EXPECT_EQ(line.pricing->unitCost, c.unitCost);
        EXPECT_NEAR(line.pricing->totalCost, c.count * c.unitCost, MONEY);
        EXPECT_NEAR(e.totalCost, othersTotal + c.count * c.unitCost, MONEY);
    }
}

// The second 2x8 record joins the first line, giving a count of 2, instead of opening a new line
// after 4x6. The record with an empty size yields no line at all.
TEST(EstimateMaterials, lumberLinesKeepTheOrderOfFirstAppearanceAndSkipUnsizedMembers) {
    MaterialsEstimate e = estimateMaterials(
        {{"joist", "2x8", 10, 1}, {"odd", "", 10, 1}, {"skid", "4x6", 12, 1}, {"joist", "2x8", 10, 1}},
        DEFAULTS);
    ASSERT_EQ(e.lumber.size(), 2u);
    EXPECT_EQ(e.lumber.begin()->first, "2x8");
    EXPECT_EQ(e.lumber.begin()->second.count, 2);
    EXPECT_EQ(std::next(e.lumber.begin())->first, "4x6");
}

// Hinges go by leaf, latches by door and barrel bolts by double door. Trim is worked out in feet
// per door and rounded up to 8 ft boards: a 36 x 72 door needs 12 + 3 = 15 ft around the opening,
// so 2 boards, and 12 + 6 = 18 ft on its panel, so 3.
TEST(EstimateMaterials, doorsAddHardwareAndTrimPerDoor) {
    const Json single = {{"type", "single"}, {"width", 36}, {"height", 72}};
    const Json dbl = {{"type", "double"}, {"width", 60}, {"height", 72}};
    struct Case {
        const char* what;
        Json doors;
        std::vector<Expected> hardware; // the door lines, before the fixed hardware
        std::vector<Expected> trim;     // the door lines, after the corner boards
    };
    // Panel trim is rounded door by door as well: the mixed case has 18 ft and 44 ft, giving 3 + 6
    // = 9 boards where the pooled 62 ft would give 8. In the last case a number and a null still
    // count as doors, hence three of everything a single door takes.
    std::vector<Case> cases = {
        {"no doors", Json::array(), {}, {}},
        {"single door: no barrel bolts",
         {single},
         {{"T-hinge set (3 per leaf)", 1, 12.98}, {"T-handle latch w/lock", 1, 14.98}},
         {{"Door trim 1x4x8", 2, 2 * ONE_BY_FOUR_8}, {"Door panel trim 1x4x8", 3, 3 * ONE_BY_FOUR_8}}},
        {"double door: two leaves and bolts",
         {dbl},
         {{"T-hinge set (3 per leaf)", 2, 2 * 12.98},
          {"T-handle latch w/lock", 1, 14.98},
          {"Barrel bolts (pair)", 1, 8.98}},
         // trim (12 + 5) / 8 -> 3; panel 2 leaves x (12 + 10) = 44 -> 6
         {{"Door trim 1x4x8", 3, 3 * ONE_BY_FOUR_8}, {"Door panel trim 1x4x8", 6, 6 * ONE_BY_FOUR_8}}},
        {"door trim is rounded up door by door: 2 + 3, not 32 / 8",
         {single, dbl},
         {{"T-hinge set (3 per leaf)", 3, 3 * 12.98},
          {"T-handle latch w/lock", 2, 2 * 14.98},
          {"Barrel bolts (pair)", 1, 8.98}},
         {{"Door trim 1x4x8", 5, 5 * ONE_BY_FOUR_8}, {"Door panel trim 1x4x8", 9, 9 * ONE_BY_FOUR_8}}},
        {"entries without usable sizes are 36 x 72 single doors",
         {5, nullptr, {{"width", 0}, {"height", "tall"}, {"type", 2}}},
         {{"T-hinge set (3 per leaf)", 3, 3 * 12.98}, {"T-handle latch w/lock", 3, 3 * 14.98}},
         {{"Door trim 1x4x8", 6, 6 * ONE_BY_FOUR_8}, {"Door panel trim 1x4x8", 9, 9 * ONE_BY_FOUR_8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialsEstimate e = estimateMaterials({}, defaultsWith({{"DOORS", c.doors}}));
        std::vector<Expected> hardware = c.hardware;
        // Door lines come before the fixed hardware but after the fixed trim, so the two expected
        // lists are assembled in opposite orders.
        for (Expected fixed : std::vector<Expected>{{"Joist hangers", 12, 12 * 1.28},
                                                    {"Hurricane ties", 24, 24 * 1.38},
                                                    {"16d nails (5lb box)", 3, 3 * 12.98},
                                                    {"3\" screws (5lb box)", 2, 2 * 18.98}})
            hardware.push_back(fixed);
        expectLines(e.hardware, hardware, "hardware");
        std::vector<Expected> trim = {{"Fascia 1x8x16", 4, 4 * 31.98},
                                      {"Soffit 1x6x16", 6, 6 * 23.98},
                                      {"Corner boards 1x4x8", 8, 8 * ONE_BY_FOUR_8}};
        trim.insert(trim.end(), c.trim.begin(), c.trim.end());
        expectLines(e.trim, trim, "trim");
    }
}

// Windows of equal size share one hardware line, and the size is part of its label. The trim takes
// one length, the first window's perimeter, times the number of windows, so reordering the list
// can change the board count.
TEST(EstimateMaterials, windowsAreGroupedBySizeAndTrimmedByTheFirstWindowsPerimeter) {
    Json windows = {{{"width", 18}, {"height", 23}}, {{"width", 24}, {"height", 36}}, Json::object()};
    MaterialsEstimate e = estimateMaterials({}, defaultsWith({{"WINDOWS", windows}}));
    std::vector<std::string> hardware = labelsOf(e.hardware);
    // Guards the two index reads below; a shorter list would make them undefined behaviour.
    ASSERT_GE(hardware.size(), 2u);
    EXPECT_EQ(hardware[0], "Window 18x23\" (flush mount)");
    EXPECT_EQ(hardware[1], "Window 24x36\" (flush mount)");
    EXPECT_EQ(e.hardware.find(hardware[0])->count, 2); // the empty entry reads as 18 x 23
    EXPECT_NEAR(e.hardware.find(hardware[0])->cost, 130, MONEY);
    EXPECT_EQ(e.hardware.find(hardware[1])->count, 1);
    // 3 windows x 2 x (18 + 23) / 12 ft = 20.5 ft -> 3 boards, though the 24 x 36 one alone needs 2.
    const EstimateLine* trim = e.trim.find("Window trim 1x4x8");
    ASSERT_TRUE(trim);
    EXPECT_EQ(trim->count, 3);
    EXPECT_NEAR(trim->cost, 3 * ONE_BY_FOUR_8, MONEY);
    EXPECT_EQ(labelsOf(e.trim)[3], "Window trim 1x4x8"); // after the corner boards, before the door trim

    // A fractional width shows in the label as 18.5, and a height of 0 is replaced by 23 just as a
    // missing one is.
    MaterialsEstimate odd =
        estimateMaterials({}, defaultsWith({{"WINDOWS", {{{"width", 18.5}, {"height", 0}}}}}));
    EXPECT_TRUE(odd.hardware.find("Window 18.5x23\" (flush mount)"));

    // An empty list and a value that is not a list both mean no windows. The whole estimate then
    // equals the default one, so no stray window line or cost may remain in any section.
    for (const Json& none : {Json::array(), Json("many")}) {
        MaterialsEstimate without = estimateMaterials({}, defaultsWith({{"WINDOWS", none}}));
        EXPECT_FALSE(without.trim.find("Window trim 1x4x8"));
        EXPECT_EQ(flatten(without), flatten(estimateMaterials({}, DEFAULTS)));
    }
}

// The stock length is part of the label, so finding the line already proves which length was
// chosen. The count stays at 8 for any height.
TEST(EstimateMaterials, cornerBoardsAreTheShortestStockThatSpansTheWall) {
    struct Case {
        Json height;
        double length, price;
    };
    // The comparison includes equality: 8 ft still fits 8 ft stock, while 9 moves up to 10.
    // Nothing lies between 12 and 16, so 12.5 takes 16, and a 20 ft wall stays at the longest
    // stock. Zero, null and text end up at 8 ft.
    std::vector<Case> cases = {{7.5, 8, 6.98},     {8, 8, 6.98},      {9, 10, 8.98},   {10, 10, 8.98},
                               {12, 12, 10.98},    {12.5, 16, 14.98}, {20, 16, 14.98}, {0, 8, 6.98},
                               {nullptr, 8, 6.98}, {"tall", 8, 6.98}};
    for (const Case& c : cases) {
        SCOPED_TRACE("WALL_HEIGHT " + c.height.dump());
        MaterialsEstimate e = estimateMaterials({}, defaultsWith({{"WALL_HEIGHT", c.height}}));
        // The cast drops the decimals, since to_string on a double would print 8.000000 and miss
        // the label.
        std::string label = "Corner boards 1x4x" + std::to_string(static_cast<int>(c.length));
        const EstimateLine* line = e.trim.find(label);
        ASSERT_TRUE(line) << label;
        EXPECT_EQ(line->count, 8);
        EXPECT_NEAR(line->cost, 8 * c.price, MONEY);
    }
}

// Wall sheathing is left out for the exact value T1-11 and comes first when present. Empty, null
// or numeric values fall back to T1-11 in the siding label yet still get the sheathing, so label
// and sheathing must not be derived from one another.
TEST(EstimateMaterials, sidingOtherThanT111NeedsWallSheathing) {
    struct Case {
        Json siding;
        std::vector<std::string> labels;
    };
    const std::string roof = "Roof sheathing (OSB 7/16)", subfloor = "Subfloor (3/4 plywood)";
    const std::string wall = "Wall sheathing (OSB 7/16)";
    std::vector<Case> cases = {
        {"T1-11", {roof, subfloor, "Siding (T1-11)"}},  {"vinyl", {wall, roof, subfloor, "Siding (vinyl)"}},
        {"", {wall, roof, subfloor, "Siding (T1-11)"}}, {nullptr, {wall, roof, subfloor, "Siding (T1-11)"}},
        {7, {wall, roof, subfloor, "Siding (T1-11)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("SIDING " + c.siding.dump());
        MaterialsEstimate e = estimateMaterials({}, defaultsWith({{"SIDING", c.siding}}));
        EXPECT_EQ(labelsOf(e.sheets), c.labels);
        if (const EstimateLine* sheathing = e.sheets.find(wall)) {
            // 390 / 32 sq ft per sheet is 12.2, rounded up to 13.
            EXPECT_EQ(sheathing->count, 13); // 390 sq ft of wall
            EXPECT_NEAR(sheathing->cost, 13 * 12.98, MONEY);
        }
    }
}

// An overhang of 0 is a real choice and must not be replaced by the fallback; with both at 0 the
// soffit line vanishes instead of showing a count of 0. An eave given as text gives the same 5
// boards as an eave of 1: 32 / 7.333 = 4.4.
TEST(EstimateMaterials, overhangsFallBackOnlyWhenMissing) {
    struct Case {
        Json eave, rake;
        double soffitBoards; // 0: no soffit line
    };
    // Soffit area 2 x D x eave + 2 x W x rake, one board per 7.333 sq ft; D 16, W 10.
    std::vector<Case> cases = {{nullptr, nullptr, 6}, {0, 0, 0}, {0, 0.5, 2}, {1, 0, 5}, {"wide", 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("eave " + c.eave.dump() + ", rake " + c.rake.dump());
        // Null in the table stands for an absent key. Both keys are erased first, because
        // otherwise the default overhangs would stay in place and the fallback would not be
        // reached.
        ShedConfig config = DEFAULTS;
        config.erase("OVERHANG_EAVE");
        config.erase("OVERHANG_RAKE");
        if (!c.eave.is_null()) config["OVERHANG_EAVE"] = c.eave;
        if (!c.rake.is_null()) config["OVERHANG_RAKE"] = c.rake;
        // Kept in a named variable because the soffit pointer found next points into it.
        MaterialsEstimate estimate = estimateMaterials({}, config);
        const EstimateLine* soffit = estimate.trim.find("Soffit 1x6x16");
        if (c.soffitBoards == 0) {
            EXPECT_FALSE(soffit);
        } else {
            ASSERT_TRUE(soffit);
            EXPECT_EQ(soffit->count, c.soffitBoards);
        }
    }
}

TEST(EstimateMaterials, roofAreaTakesTheRakeButNotTheEave) {
    // D 14, W 10, pitch 5: roof area 2 x 5.4167 x (14 + 2 x rake) = 151.7 sq ft bare, 162.5 with 0.5 ft
    // rakes.
    auto roofSheets = [](double eave, double rake) {
        ShedConfig config = defaultsWith({{"DEPTH", 14}, {"OVERHANG_EAVE", eave}, {"OVERHANG_RAKE", rake}});
        // The estimate is a temporary, so the count is read out before the statement ends and the
        // pointer into it dies.
        return estimateMaterials({}, config).sheets.find("Roof sheathing (OSB 7/16)")->count;
    };
    EXPECT_EQ(roofSheets(0, 0), 5);
    EXPECT_EQ(roofSheets(2, 0), 5);
    EXPECT_EQ(roofSheets(0, 0.5), 6);
}

// The plan is enlarged because the default one needs 6 sheets at either pitch. The fallback of 6
// differs from the default pitch of 5, so the two cannot be confused here.
TEST(EstimateMaterials, pitchFallsBackToSixWhenMissingOrZero) {
    // W 20, D 30, 0.5 ft rakes: pitch 5 gives 671.7 sq ft of roof (21 sheets), pitch 6 693.2 (22).
    struct Case {
        Json pitch;
        double sheets;
    };
    std::vector<Case> cases = {{nullptr, 22}, {0, 22}, {"steep", 22}, {6, 22}, {5, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ROOF_PITCH " + c.pitch.dump());
        ShedConfig config = defaultsWith({{"WIDTH", 20}, {"DEPTH", 30}});
        // Erased for the same reason as the overhangs: the merged configuration already carries a
        // pitch of 5.
        config.erase("ROOF_PITCH");
        if (!c.pitch.is_null()) config["ROOF_PITCH"] = c.pitch;
        EXPECT_EQ(estimateMaterials({}, config).sheets.find("Roof sheathing (OSB 7/16)")->count, c.sheets);
    }
}

// A shed roof type, an off-centre ridge or another rafter spacing leaves the estimate unchanged,
// lumber included, since members are generated here too. Gambrel is the exception, measured over
// its own slopes in the Takeoff test below.
TEST(EstimateMaterials, roofIsAlwaysACentredGable) {
    Flat gable = flatten(estimateFor(DEFAULTS));
    EXPECT_EQ(flatten(estimateFor(defaultsWith({{"ROOF_TYPE", "shed"}}))), gable);
    EXPECT_EQ(flatten(estimateFor(defaultsWith({{"RIDGE_POSITION", 0.3}, {"RAFTER_SPACING", 24}}))), gable);
}

TEST(EstimateMaterials, unusablePlanSizesReadAsTheEnginesFallbacks) {
    // DEFAULTS is 10 ft wide, so a width the takeoff cannot use prices exactly like DEFAULTS.
    const double inf = std::numeric_limits<double>::infinity();
    Flat defaults = flatten(estimateMaterials({}, DEFAULTS));
    // Covers an absent key, wrong types, a length just past the limit, huge values of either sign
    // and non-finite numbers. None of these is clamped to the limit: they all price like a 10 ft
    // width.
    for (const Json& width : {Json(nullptr), Json("ten"), Json(true), Json(MAX_LENGTH_FT + 1), Json(1e300),
                              Json(-1e300), Json(inf), Json(std::nan(""))}) {
        SCOPED_TRACE("WIDTH " + width.dump());
        ShedConfig config = DEFAULTS;
        if (width.is_null())
            config.erase("WIDTH");
        else
            config["WIDTH"] = width;
        EXPECT_EQ(flatten(estimateMaterials({}, config)), defaults);
    }
    // Missing DEPTH and WALL_HEIGHT read as 12 and 8 ft, as the engine frames them.
    ShedConfig bare = DEFAULTS;
    // These fallbacks differ from the default sizes, so the comparison is against a configuration
    // that states 12 and 8 explicitly, not against the defaults.
    bare.erase("DEPTH");
    bare.erase("WALL_HEIGHT");
    EXPECT_EQ(flatten(estimateMaterials({}, bare)),
              flatten(estimateMaterials({}, defaultsWith({{"DEPTH", 12}, {"WALL_HEIGHT", 8}}))));
    // 0 is a size like any other: nothing to floor.
    EXPECT_EQ(
        estimateMaterials({}, defaultsWith({{"WIDTH", 0}})).sheets.find("Subfloor (3/4 plywood)")->count, 0);
}

// Bad records need not give sensible amounts, but counts must stay finite, whole and not negative,
// and costs finite. The records cover negative, enormous and zero sizes, and doors, windows or
// siding of the wrong shape, such as a lone window object in place of a list.
TEST(EstimateMaterials, anyRecordGivesFiniteWholeQuantities) {
    std::vector<Json> records = {
        {{"WIDTH", -10}, {"DEPTH", -16}, {"WALL_HEIGHT", -7.5}},
        {{"WIDTH", 1e6}, {"DEPTH", 1e6}, {"WALL_HEIGHT", 1e6}, {"ROOF_PITCH", 1e6}, {"OVERHANG_RAKE", 1e6}},
        {{"WIDTH", 0}, {"DEPTH", 0}, {"WALL_HEIGHT", 0}, {"OVERHANG_RAKE", 0}, {"OVERHANG_EAVE", -1}},
        {{"DOORS", {{{"width", 1e300}, {"height", -1e300}}}}, {"WINDOWS", {{{"width", -1e9}}, 3, "x"}}},
        {{"DOORS", "front"}, {"WINDOWS", {{"width", 18}}}, {"SIDING", Json::array()}},
    };
    for (const Json& record : records) {
        SCOPED_TRACE(record.dump());
        ShedConfig config = mergeConfig(record);
        MaterialsEstimate e = estimateMaterials(generateShed(config).members, config);
        for (const auto& [size, line] : e.lumber) {
            EXPECT_TRUE(std::isfinite(line.totalLength)) << size;
            // Lumber without a price is acceptable here; where there is one, its cost must be
            // finite.
            EXPECT_TRUE(!line.pricing || std::isfinite(line.pricing->totalCost)) << size;
        }
        for (const auto* map : {&e.sheets, &e.roofing, &e.trim, &e.hardware}) {
            for (const auto& [label, line] : *map) {
                // The finite check is needed beside the floor comparison, because infinity equals
                // its own floor and would pass as whole.
                EXPECT_TRUE(std::isfinite(line.count) && line.count >= 0 &&
                            line.count == std::floor(line.count))
                    << label << " " << line.count;
                EXPECT_TRUE(std::isfinite(line.cost)) << label;
            }
        }
        EXPECT_TRUE(std::isfinite(e.totalCost));
    }
}

// The gambrel barn template (W 12, D 16, rake 0.5 ft, pitches 20 and 6, break 0.5): each half
// is 3 ft at 20/12 (slope length hypot(3, 5) = 5.831 ft) and 3 ft at 6/12 (hypot(3, 1.5) =
// 3.354 ft), 9.185 ft in all, so the roof is 2 × 9.185 × 17 = 312.3 sq ft: ten 32 sq ft sheets
// where a 5/12 gable of the same plan (2 × 6.5 × 17 = 221 sq ft) takes seven. The drip edge runs
// 2 × 17 ft of eaves and 4 × 9.185 ft of rakes, 70.7 ft: eight 10 ft pieces.
TEST(Takeoff, gambrelRoofIsMeasuredOverItsFourSlopes) {
    const ShedConfig barn = mergeConfig(findTemplate("gambrel-barn")->defaults);
    MaterialsEstimate gambrel = estimateFor(barn);
    // Copying the barn keeps its plan and rakes, so the roof shape alone accounts for the
    // difference between 10 and 7 sheets. The pitch is set because the 221 sq ft figure depends on
    // 5/12.
    ShedConfig gable = barn;
    gable["ROOF_TYPE"] = "gable";
    gable["ROOF_PITCH"] = 5;
    MaterialsEstimate twoSlopes = estimateFor(gable);
    EXPECT_EQ(gambrel.sheets.find("Roof sheathing (OSB 7/16)")->count, 10);
    EXPECT_EQ(twoSlopes.sheets.find("Roof sheathing (OSB 7/16)")->count, 7);
    EXPECT_EQ(gambrel.roofing.find("Drip edge (10ft)")->count, 8);
}

// Foundation items and a sliding door's track kit have no price in the list: they are counted,
// cost nothing and leave the total as it was. W 10, D 16 (DEFAULTS): 15 blocks or 12 piers (the
// engine's worked examples); a 4 in pad 1 ft beyond the walls, 12 × 18 × 1/3 = 72 cu ft, is
// 3 cu yd of gravel; a 4 in slab, 10 × 16 × 1/3 = 53.3 cu ft, 2 cu yd of concrete with 4 + 2 ×
// (1 + 2) anchor bolts.
TEST(Takeoff, foundationAndTrackItemsAreCountedButNotPriced) {
    struct Case {
        const char* name;
        Json changes;
        std::vector<std::pair<std::string, double>> unpriced; // in display order
    };
    // The skids case expects an empty list, which means that every default hardware line has a
    // price. Twelve piers take 60 bags of mix, 5 for each.
    const Case cases[] = {
        {"skids", Json::object(), {}},
        {"blocks", {{"FOUNDATION", "blocks"}}, {{"Concrete blocks 8x8x16", 15}}},
        {"piers",
         {{"FOUNDATION", "piers"}},
         {{"Concrete piers (10\" forms, 4ft)", 12}, {"Concrete mix (60lb bags)", 60}}},
        {"gravel pad", {{"FOUNDATION", "gravel-pad"}}, {{"Gravel (cu yd)", 3}}},
        {"slab", {{"FOUNDATION", "slab"}}, {{"Concrete (cu yd)", 2}, {"Anchor bolts", 10}}},
        {"sliding door", {{"DOORS", Json::array({{{"type", "sliding"}}})}}, {{"Sliding door track kit", 1}}},
    };
    const MaterialsEstimate onSkids = estimateFor(DEFAULTS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialsEstimate e = estimateFor(defaultsWith(c.changes));
        // Collected in map order and compared whole, so an unexpected unpriced line fails as well
        // as a missing or misplaced one.
        std::vector<std::pair<std::string, double>> unpriced;
        for (const auto& [label, line] : e.hardware)
            if (!line.priced) {
                unpriced.emplace_back(label, line.count);
                EXPECT_EQ(line.cost, 0) << label;
            }
        EXPECT_EQ(unpriced, c.unpriced);
        // Lumber lines are built from member sizes, so foundation blocks must not turn up there in
        // addition to their hardware line.
        for (const auto& [size, line] : e.lumber)
            EXPECT_TRUE(size.find("block") == std::string::npos) << size;
        // Totals are compared for these two cases because a slab or a sliding door also removes
        // priced lines, as the checks after the loop show. The names are wrapped in std::string
        // since == on two character pointers would compare addresses.
        if (std::string(c.name) == "blocks" || std::string(c.name) == "gravel pad") {
            EXPECT_NEAR(e.totalCost, onSkids.totalCost, MONEY) << "unpriced items stay out of the total";
        }
    }
    // A slab is the floor: no subfloor sheets, no skids or joists.
    MaterialsEstimate slab = estimateFor(defaultsWith({{"FOUNDATION", "slab"}}));
    EXPECT_EQ(slab.sheets.find("Subfloor (3/4 plywood)"), nullptr);
    EXPECT_EQ(slab.lumber.find("4x6"), nullptr);
    // A sliding door has no hinges or latch.
    MaterialsEstimate sliding = estimateFor(defaultsWith({{"DOORS", Json::array({{{"type", "sliding"}}})}}));
    EXPECT_EQ(sliding.hardware.find("T-hinge set (3 per leaf)"), nullptr);
    EXPECT_EQ(sliding.trim.find("Door panel trim 1x4x8"), nullptr);
}

} // namespace
} // namespace tc
