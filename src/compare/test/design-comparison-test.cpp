// Comparing designs: the defaults against the workshop template, a design against itself, and
// single opening edits, checked against the takeoff and cutting plan computed on their own.
#include "comparison-json.h"
#include "comparison-rows.h"
#include "cutting-plan.h"
#include "design-comparison.h"
#include "shed-materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tc {
namespace {

ShedConfig workshop() {
    // The result of the lookup is dereferenced at once, so these tests need a template named
    // workshop.
    return mergeConfig(findTemplate("workshop")->defaults);
}

// Takes the design by value, so the caller's design keeps its own window list and can serve as the
// other side of a comparison.
ShedConfig withWindow(ShedConfig design, const Json& window) {
    design["WINDOWS"].push_back(window);
    return design;
}

Json patched(Json record, const Json& patch) {
    // A merge patch replaces the keys it names and keeps the others; a null in it would remove a
    // key.
    record.merge_patch(patch);
    return record;
}

// The figures the comparison's totals must agree with, computed the way the program shows them.
struct Figures {
    // Two separate costs: the estimate comes from the materials takeoff, cutList from the plan
    // that cuts the pieces out of boards.
    double estimate, cutList;
    std::size_t boards;
};

// Runs the takeoff and the cutting plan directly, without compareDesigns, so the totals are
// checked against a second route.
Figures figuresOf(const ShedConfig& design) {
    const MaterialsEstimate estimate = estimateMaterials(generateShed(design).members, design);
    const CutList list = cutListOf(generateShedPieces(design));
    const CuttingPlan plan = planCuts(list);
    return {estimate.totalCost, plan.totalCost, plan.boards.size()};
}

// Returns null for an absent key, so callers assert before dereferencing. The pointer leads into
// c.totals and is valid only while that comparison lives.
const TotalChange* total(const DesignComparison& c, std::string_view key) {
    auto it =
        std::find_if(c.totals.begin(), c.totals.end(), [&](const TotalChange& t) { return t.key == key; });
    return it == c.totals.end() ? nullptr : &*it;
}

TEST(CompareDesigns, DefaultsAgainstWorkshopListEveryDifference) {
    // The defaults are side A and the workshop side B, so "added" means present only in the
    // workshop.
    const DesignComparison c = compareDesigns(mergeConfig(nullptr), workshop());

    const std::vector<std::tuple<std::string, std::string, std::string>> parameters = {
        {"Size", "10' × 16'", "12' × 16'"}, {"Wall Height", "7.5'", "9'"}, {"Roof Pitch", "5/12", "8/12"}};
    // Asserted, not expected: the loop below indexes c.parameters by the expected count and would
    // run past the end of a shorter list.
    ASSERT_EQ(c.parameters.size(), parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        SCOPED_TRACE(std::get<0>(parameters[i]));
        EXPECT_EQ(c.parameters[i].name, std::get<0>(parameters[i]));
        EXPECT_EQ(c.parameters[i].a, std::get<1>(parameters[i]));
        EXPECT_EQ(c.parameters[i].b, std::get<2>(parameters[i]));
    }

    // The single door became a double one in place; the three windows are new, one per wall.
    const std::vector<std::tuple<OpeningChangeKind, std::string, std::string>> openings = {
        {OpeningChangeKind::changed, "door", "south"},
        {OpeningChangeKind::added, "window", "east"},
        {OpeningChangeKind::added, "window", "west"},
        {OpeningChangeKind::added, "window", "north"}};
    ASSERT_EQ(c.openings.size(), openings.size());
    for (std::size_t i = 0; i < openings.size(); ++i) {
        EXPECT_EQ(c.openings[i].kind, std::get<0>(openings[i]));
        EXPECT_EQ(c.openings[i].opening, std::get<1>(openings[i]));
        EXPECT_EQ(c.openings[i].wall, std::get<2>(openings[i]));
    }
    // The text runs size, features, place. The double door has no swing in its text, which is why
    // the features differ as well as the size and the pair is changed, not resized.
    EXPECT_EQ(c.openings[0].a, "36\" × 72\" single left at 50%");
    EXPECT_EQ(c.openings[0].b, "60\" × 72\" double at 50%");
    // An added opening has no text on side A.
    EXPECT_EQ(c.openings[1].a, "");
    EXPECT_EQ(c.openings[1].b, "18\" × 22\" sill 40\" at 50%");

    // The totals are the program's own figures, and the takeoff lines listed account for the
    // whole change of the estimate: the lines left out cost the same on both sides.
    const Figures a = figuresOf(mergeConfig(nullptr)), b = figuresOf(workshop());
    ASSERT_TRUE(total(c, "estimate_total") && total(c, "cut_list_total") && total(c, "board_count"));
    // Half a cent of tolerance leaves room for a total rounded to cents.
    EXPECT_NEAR(total(c, "estimate_total")->a, a.estimate, 0.005);
    EXPECT_NEAR(total(c, "estimate_total")->b, b.estimate, 0.005);
    // Only the change between the two sides is compared here, not each side's cost.
    EXPECT_NEAR(total(c, "cut_list_total")->b - total(c, "cut_list_total")->a, b.cutList - a.cutList, 0.01);
    EXPECT_EQ(total(c, "board_count")->a, a.boards);
    EXPECT_EQ(total(c, "board_count")->b, b.boards);
    double takeoffChange = 0;
    for (const TakeoffChange& t : c.takeoff) {
        // A listed line must differ in count or in cost; one equal in both has no place in the
        // list.
        EXPECT_TRUE(t.countA != t.countB || t.costA != t.costB) << t.item;
        takeoffChange += t.costB - t.costA;
    }
    EXPECT_NEAR(takeoffChange, b.estimate - a.estimate, 0.01);
    const auto windows = std::find_if(c.takeoff.begin(), c.takeoff.end(), [](const TakeoffChange& t) {
        return t.item == "Window 18x22\" (flush mount)";
    });
    ASSERT_NE(windows, c.takeoff.end());
    EXPECT_EQ(windows->countA, 0);
    EXPECT_EQ(windows->countB, 3);

    // Taller walls: the common studs are longer in the workshop.
    const auto studs = std::find_if(c.cutList.begin(), c.cutList.end(),
                                    [](const CutListChange& p) { return p.mark == "S1"; });
    // S1 is the mark cutListOf gives the most numerous group of studs. Both lengths are 4.5 in
    // less than the wall height: 7.5' is 90 in, giving 85.5, and 9' is 108 in, giving 103.5.
    ASSERT_NE(studs, c.cutList.end());
    EXPECT_EQ(studs->lengthInA, 85.5);
    EXPECT_EQ(studs->lengthInB, 103.5);
}

TEST(CompareDesigns, IdenticalDesignsDifferInNothing) {
    // A partial record compares like the merged design it loads as.
    for (const ShedConfig& design : {mergeConfig(nullptr), workshop(), ShedConfig::object()}) {
        const DesignComparison c = compareDesigns(design, mergeConfig(design));
        EXPECT_TRUE(c.empty());
        EXPECT_EQ(comparisonTable(c, "A", "B"), "No differences: the designs are the same.");
        // The sections stay in the JSON even when empty, since at() throws for a missing key.
        const Json json = comparisonJson(c);
        for (const char* key : {"parameters", "openings", "takeoff", "cut_list", "totals"})
            EXPECT_TRUE(json.at(key).empty()) << key;
    }
}

TEST(CompareDesigns, AnAddedWindowIsOneOpeningAndChangesTheFraming) {
    // Kept as a separate design, because it is compared in both directions below.
    const ShedConfig before = mergeConfig(nullptr);
    const ShedConfig after =
        withWindow(before, {{"wall", "east"}, {"width", 24}, {"height", 24}, {"x_center_pct", 50}});
    const DesignComparison c = compareDesigns(before, after);
    EXPECT_TRUE(c.parameters.empty());
    ASSERT_EQ(c.openings.size(), 1u);
    EXPECT_EQ(c.openings[0].kind, OpeningChangeKind::added);
    EXPECT_EQ(c.openings[0].wall, "east");
    // The window's sill and header come in as marks of their own; studs give way to them.
    EXPECT_TRUE(std::any_of(c.cutList.begin(), c.cutList.end(),
                            [](const CutListChange& p) { return !p.countA && p.countB; }));
    // A mark found in only one design has no count on the other side, so both counts are tested
    // before they are dereferenced.
    EXPECT_TRUE(std::any_of(c.cutList.begin(), c.cutList.end(), [](const CutListChange& p) {
        return p.countA && p.countB && *p.countA != *p.countB;
    }));
    // Removing it again is the mirror image.
    const DesignComparison back = compareDesigns(after, before);
    ASSERT_EQ(back.openings.size(), 1u);
    EXPECT_EQ(back.openings[0].kind, OpeningChangeKind::removed);
    // Swapping the sides turns each row round but neither adds nor drops one.
    EXPECT_EQ(back.cutList.size(), c.cutList.size());
}

TEST(CompareDesigns, OpeningEditsAreToldApart) {
    const Json window = {
        {"wall", "east"}, {"width", 18}, {"height", 22}, {"sill_height", 40}, {"x_center_pct", 30}};
    // The defaults bring no window of their own, so index 0 is the east window and index 1 the
    // west one. The loop below relies on that.
    const ShedConfig base = withWindow(withWindow(mergeConfig(nullptr), window), {{"wall", "west"}});
    struct Case {
        const char* name;
        Json edited;
        // Empty when the edit does not come out as one paired change: either the window left its
        // wall, or nothing shown changed.
        std::optional<OpeningChangeKind> kind;
    };
    // The sill is part of the place, so a raised window counts as moved. Width and position
    // together alter both size and place, and a fixed sash alters the features, so those two are
    // changed. Spelling out one column and an operable sash gives the same text as leaving them
    // out.
    const Case cases[] = {
        {"moved along the wall", patched(window, {{"x_center_pct", 60}}), OpeningChangeKind::moved},
        {"raised", patched(window, {{"sill_height", 48}}), OpeningChangeKind::moved},
        {"widened", patched(window, {{"width", 24}}), OpeningChangeKind::resized},
        {"widened and moved", patched(window, {{"width", 24}, {"x_center_pct", 60}}),
         OpeningChangeKind::changed},
        {"made fixed", patched(window, {{"operable", false}}), OpeningChangeKind::changed},
        {"to the north wall", patched(window, {{"wall", "north"}}), std::nullopt},
        {"with its defaults spelt out", patched(window, {{"grid_cols", 1}, {"operable", true}}),
         std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ShedConfig edited = base;
        // Listed after the untouched west window: identity is what the opening is, not its index.
        edited["WINDOWS"] = Json::array({base["WINDOWS"][1], test.edited});
        // The west window matches exactly and drops out, which leaves only the edited window to
        // report.
        const DesignComparison c = compareDesigns(base, edited);
        if (test.kind) {
            ASSERT_EQ(c.openings.size(), 1u);
            EXPECT_EQ(c.openings[0].kind, *test.kind);
            EXPECT_EQ(c.openings[0].wall, "east");
        } else if (test.edited["wall"] == "north") {
            // Pairing stays within a wall, so a window that goes from east to north finds no
            // partner. It is reported as removed and then added, as A's openings are handled
            // before the leftovers of B.
            ASSERT_EQ(c.openings.size(), 2u);
            EXPECT_EQ(c.openings[0].kind, OpeningChangeKind::removed);
            EXPECT_EQ(c.openings[1].kind, OpeningChangeKind::added);
            EXPECT_EQ(c.openings[1].wall, "north");
        } else {
            EXPECT_TRUE(c.openings.empty());
        }
    }
}

TEST(ComparisonTable, AlignsTheValueColumnsUnderTheirHeaders) {
    const DesignComparison c = compareDesigns(mergeConfig(nullptr), workshop());
    const std::string table = comparisonTable(c, "saved.json", "current.json");
    const std::string header = table.substr(0, table.find('\n'));
    // The design names in the first line mark where each value column starts.
    const std::size_t columnA = header.find("saved.json"), columnB = header.find("current.json");
    ASSERT_NE(columnA, std::string::npos);
    // Rows of plain ASCII: byte offsets are columns.
    for (const char* row : {"  Wall Height", "  Roof Pitch"}) {
        // The two leading spaces are part of the search text, so the label is found as an indented
        // row.
        const std::size_t at = table.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        const std::string line = table.substr(at, table.find('\n', at) - at);
        EXPECT_EQ(line.find_first_not_of(' ', std::string(row).size()), columnA) << line;
        // The last space comes just before the B value, which works because these values, such as
        // 9' and 8/12, contain no space.
        EXPECT_EQ(line.rfind(' ') + 1, columnB) << line;
    }
    // The line breaks on both sides make sure each title stands alone on its line, not merely
    // somewhere in a row.
    for (const char* title : {"\nParameters\n", "\nOpenings\n", "\nTakeoff\n", "\nCut list\n", "\nTotals\n"})
        EXPECT_NE(table.find(title), std::string::npos) << title;
}

} // namespace
} // namespace tc
