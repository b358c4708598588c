// The priced takeoff the design service adds to its build plan and hands out on its own: each line
// with quantity, unit price and cost, the total, pages continued as the list grows, and footers
// that count the whole document.
#include "build-plan.h"
#include "complete-materials.h"
#include "fake-measure.h"
#include "money-text.h"
#include "page-inspection.h"
#include "plan-page-frame.h"
#include "plan-pages.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::expectPlaced;
using test::FAKE_MEASURE;
using test::hasText;

// Rounding to cents comes before the grouping and the sign: 999.995 gains a separator as
// $1,000.00, and -0.001 becomes zero and loses its minus. Values that are not finite show a dash.
TEST(MoneyText, CentsAndThousandsSeparators) {
    const struct {
        double dollars;
        const char* text;
    } cases[] = {{0, "$0.00"},           {3.5, "$3.50"}, {1234.567, "$1,234.57"}, {999.995, "$1,000.00"},
                 {1e6, "$1,000,000.00"}, {-3, "-$3.00"}, {-0.001, "$0.00"},       {NAN, "—"},
                 {INFINITY, "—"}};
    for (const auto& c : cases) EXPECT_EQ(moneyText(c.dollars), c.text) << c.dollars;
}

// The lumber is the cutting plan's, not the takeoff's floor lumber; the total is the complete one.
TEST(PricedMaterials, EachLineWithQuantityUnitPriceAndCostThenTheTotal) {
    MaterialsEstimate e;
    // Its cost of 20 is in neither total, and the line must not appear on the page.
    e.lumber["4x4x10"] = {2, 20, std::nullopt};
    e.sheets["Siding (T1-11)"] = {13, 13 * 42.5};
    // A quantity of zero still gets its line, which the table below expects at y = 188.
    e.hardware["Nails (5 lb)"] = {0, 0};
    e.totalCost = 13 * 42.5;
    CompleteMaterials complete;
    // Read by the texts expected below: 10 boards of 8 feet at 3.98 make 39.80, and one plywood
    // sheet yields 6 parts. The last field marks sheets, which are counted in "sheets" and not in
    // "pcs".
    complete.lumber = {{"2x4", 8, 10, 0, 3.98, 39.8, false},
                       {"plywood 3/4 4x8", 0, 1, 6, 42.98, 42.98, true}};
    // 39.80 + 42.98 + 552.50 = 635.28, the total printed; the takeoff's own total would be 552.50.
    complete.totalCost = 39.8 + 42.98 + 13 * 42.5;
    const std::vector<PlanPage> pages = pricedMaterialsPages({e, complete});
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0].body;
    EXPECT_EQ(pages[0].title, "Priced Materials");
    // A group's first row is 14 points below its heading, further rows 12 apart, and the next
    // heading 18 below the last row. Empty Roofing takes no space: after the siding at 156 the
    // next heading is at 174 and the nails at 188.
    const struct {
        const char* text;
        double x, y;
        FontFace face;
        double size;
        PageColour colour;
        TextAlign align;
    } want[] = {
        {"Unit price", 488, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right},
        {"Lumber", 36, 98, FontFace::bold, 10, PLAN_ACCENT, TextAlign::left},
        {"2x4 lumber (8' boards)", 42, 112, FontFace::regular, 10, PLAN_BODY, TextAlign::left},
        {"10 pcs", 400, 112, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"$3.98", 488, 112, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"$39.80", 576, 112, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"plywood 3/4 4x8 (6 parts)", 42, 124, FontFace::regular, 10, PLAN_BODY, TextAlign::left},
        {"1 sheets", 400, 124, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"Sheet Goods", 36, 142, FontFace::bold, 10, PLAN_ACCENT, TextAlign::left},
        {"13 sheets", 400, 156, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"$42.50", 488, 156, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"$552.50", 576, 156, FontFace::regular, 10, PLAN_BODY, TextAlign::right},
        {"Nails (5 lb)", 42, 188, FontFace::regular, 10, PLAN_BODY, TextAlign::left},
        {"Estimated total", 36, 222, FontFace::bold, 11, PLAN_BODY, TextAlign::left},
        {"$635.28", 576, 222, FontFace::bold, 11, PLAN_BODY, TextAlign::right},
    };
    // expectPlaced needs a text that occurs exactly once on the page. $42.98 is both the unit
    // price and the cost of the plywood, so it could not stand in this table.
    for (const auto& w : want) expectPlaced(page, w.text, {w.x, w.y, w.face, w.size, w.colour, w.align});
    EXPECT_FALSE(hasText(page, "Roofing"));
    EXPECT_FALSE(hasText(page, "4x4x10 lumber")) << "the takeoff's own lumber is not what is bought";
}

TEST(PricedMaterials, AnItemWithoutAPriceSaysSoAndCostsNothing) {
    MaterialsEstimate e;
    e.hardware["Joist hangers"] = {12, 12 * 1.5};
    // The third field, false, marks the item as having no price; a cost of 0 alone does not, as
    // the nails in the test above show.
    e.hardware["Concrete blocks 8x8x16"] = {15, 0, false};
    e.totalCost = 18;
    CompleteMaterials complete;
    complete.otherCost = complete.totalCost = 18;
    const std::vector<PlanPage> pages = pricedMaterialsPages({e, complete});
    const Page& page = pages[0].body;
    EXPECT_TRUE(hasText(page, "Concrete blocks 8x8x16"));
    EXPECT_TRUE(hasText(page, "price not in your list"));
    EXPECT_FALSE(hasText(page, "$0.00")) << "an unpriced line shows no price of its own";
    // Both the hangers' cost, 12 x 1.50, and the total read $18.00, so the check asks only whether
    // the text is there.
    EXPECT_TRUE(hasText(page, "$18.00"));
}

TEST(PricedMaterials, ALongListContinuesOnFurtherPagesAndTheFootersCountThemAll) {
    MaterialsEstimate e;
    // Lines must keep the order they were added in: sorted by name, "item 119" would come before
    // "item 12" and land near the front, not on the last page as expected below.
    for (int i = 0; i < 120; ++i) e.hardware["item " + std::to_string(i)] = {1, 1};
    e.totalCost = 120;
    CompleteMaterials complete;
    complete.totalCost = 120;
    const std::vector<PlanPage> pages = pricedMaterialsPages({e, complete});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(hasText(pages[0].body, "item 0"));
    EXPECT_TRUE(hasText(pages[2].body, "item 119"));
    EXPECT_TRUE(hasText(pages[2].body, "$120.00"));

    // After the priced takeoff come the cut list's pages and the structure checks, then the
    // drawings handed in, every page counted in every footer.
    const ShedConfig design = mergeConfig(nullptr);
    // The one drawing handed in has no content of its own; its title is enough to find its page at
    // the end.
    const PlanDocument plan = composePricedBuildPlan(
        design, e, {{"Front wall framing", "1/2\" = 1'-0\"", {}}}, "3/4/25", FAKE_MEASURE);
    const std::string count = std::to_string(plan.pages.size());
    EXPECT_TRUE(hasText(plan.pages[0], "Page 1 of " + count));
    EXPECT_TRUE(hasText(plan.pages.back(), "Page " + count + " of " + count));
    std::vector<std::string> titles;
    // Collects the order of the sections from index 17, the eighteenth page, on. A title is added
    // only when it differs from the last one, so a section's continuation pages count once, and
    // pages with none of these titles, such as the labels, are passed over.
    for (std::size_t i = 17; i < plan.pages.size(); ++i)
        for (const char* title : {"Priced Materials", "Cut List", "Cutting Plan", "Priced Cut List",
                                  "Structure", "Front wall framing"})
            if (hasText(plan.pages[i], title) && (titles.empty() || titles.back() != title))
                titles.push_back(title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Priced Materials", "Cut List", "Cutting Plan",
                                                "Priced Cut List", "Structure", "Front wall framing"}));

    // On its own the takeoff is numbered by itself, so the footer says 3 of 3 and not the page's
    // place in the complete plan. Its heading uses the default name made from the design's size.
    const PlanDocument materials = composeMaterialsDocument(design, e, "3/4/25", FAKE_MEASURE);
    ASSERT_EQ(materials.pages.size(), 3u);
    EXPECT_TRUE(hasText(materials.pages[0], "10x16 Shed — Materials"));
    EXPECT_TRUE(hasText(materials.pages[2], "Page 3 of 3"));
}

} // namespace
} // namespace tc
