// The sheet layout pages: the counts beside the takeoff's, every surface with pieces drawn, every
// sheet that gives cut pieces drawn once, and nothing outside the body of the page.
#include "build-plan.h"
#include "fake-measure.h"
#include "page-inspection.h"
#include "plan-pages.h"

#include "config-readers.h"

#include <gtest/gtest.h>

#include <set>

namespace tc {
namespace {

using test::FAKE_MEASURE;
using test::hasText;
using test::textsOf;

TEST(SheetLayoutPages, CountsThenEverySurfaceAndEachCutSheetOnce) {
    for (const char* id : {"", "workshop", "lean-to"}) {
        SCOPED_TRACE(id);
        ShedConfig design = DEFAULTS;
        for (const auto& t : TEMPLATES)
            if (t.id == id) design = mergeConfig(t.defaults);
        const std::vector<SheetLayout> layouts =
            sheetLayoutsOf(generateShedPieces(design), textOr(design, "SIDING", ""));
        const MaterialsEstimate takeoff = estimateMaterials(generateShed(design).members, design);
        const std::vector<SheetCount> counts = sheetCountsOf(layouts, takeoff);
        const std::vector<PlanPage> pages = sheetLayoutPages(layouts, counts, FAKE_MEASURE);
        ASSERT_FALSE(pages.empty());
        for (const SheetCount& c : counts) EXPECT_TRUE(hasText(pages[0].body, c.line)) << c.line;

        std::size_t captions = 0, headings = 0;
        for (const PlanPage& page : pages) {
            EXPECT_EQ(page.title, "Sheet Layouts");
            test::expectInsideTheBody(page.body, page.title);
            for (const DrawText& text : textsOf(page.body)) {
                captions += text.size == 8 && text.text.starts_with("#");
                headings += text.face == FontFace::bold && text.colour == PLAN_ACCENT;
            }
        }
        std::size_t cutSheets = 0;
        for (const SheetLayout& layout : layouts) {
            std::set<std::size_t> cut;
            for (const SheetPiece& p : layout.pieces)
                if (p.fromOffcut || p.onSheet.width() < SHEET_LENGTH_IN ||
                    p.onSheet.height() < SHEET_WIDTH_IN)
                    cut.insert(p.sheet);
            cutSheets += cut.size();
        }
        EXPECT_EQ(headings, layouts.size());
        EXPECT_EQ(captions, cutSheets);
    }
}

TEST(SheetLayoutPages, TheCompletePlanShowsThemAfterThePricedCutList) {
    const PlanDocument plan =
        composePricedBuildPlan(mergeConfig(nullptr), MaterialsEstimate{}, {}, "3/4/25", FAKE_MEASURE);
    std::size_t priced = 0, layouts = 0;
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        if (hasText(plan.pages[i], "Priced Cut List")) priced = i;
        if (hasText(plan.pages[i], "Sheet Layouts") && layouts == 0) layouts = i;
    }
    EXPECT_GT(priced, 0u);
    EXPECT_EQ(layouts, priced + 1);
}

} // namespace
} // namespace tc
