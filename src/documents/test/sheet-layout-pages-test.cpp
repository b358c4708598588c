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

// How many sheets a caption names: "#3", "#1–4, 7".
std::size_t sheetsNamed(const std::string& caption) {
    std::size_t count = 0;
    std::string_view rest = std::string_view(caption).substr(1);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(", ");
        const std::string_view run = rest.substr(0, comma);
        const std::size_t dash = run.find("–");
        const int first = std::stoi(std::string(run.substr(0, dash)));
        const int last =
            dash == std::string_view::npos ? first : std::stoi(std::string(run.substr(dash + 3)));
        count += std::size_t(last - first + 1);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    }
    return count;
}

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
        // Every sheet that gives cut pieces is named under one drawn pattern; the test designs are
        // small enough for every caption to name its sheets in full.
        std::size_t cutSheets = 0, named = 0;
        for (const SheetLayout& layout : layouts) {
            std::set<std::size_t> cut;
            for (const SheetPiece& p : layout.pieces)
                if (p.fromOffcut || p.onSheet.width() < SHEET_LENGTH_IN ||
                    p.onSheet.height() < SHEET_WIDTH_IN)
                    cut.insert(p.sheet);
            cutSheets += cut.size();
        }
        for (const PlanPage& page : pages)
            for (const DrawText& text : textsOf(page.body))
                if (text.size == 8 && text.text.starts_with("#")) named += sheetsNamed(text.text);
        EXPECT_LE(captions, cutSheets);
        EXPECT_EQ(named, cutSheets);
        EXPECT_EQ(headings, layouts.size());
    }
}

// Ten rows of 85 x 48 pieces, each from its own sheet cut the same way: one pattern drawn, naming all ten.
TEST(SheetLayoutPages, SheetsCutAlikeAreDrawnOnce) {
    const SheetLayout layout = layOutSheets({"deck", "OSB 7/16 4x8", "", 85, 480, {}, {}, true, false, {}});
    ASSERT_EQ(layout.sheets, 10);
    const std::vector<PlanPage> pages = sheetLayoutPages({layout}, {}, FAKE_MEASURE);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(hasText(pages[0].body, "#1–10"));
    EXPECT_TRUE(hasText(pages[0].body, "85 × 48"));
    EXPECT_TRUE(
        hasText(pages[0].body,
                "0 whole; 10 cut to the pieces below (green: a piece from an earlier piece's offcut):"));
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
