// The cut list's pages of the priced plan: every mark on the list, every board bought drawn once,
// the plan's total, and nothing outside the body of the page.
#include "fake-measure.h"
#include "money-text.h"
#include "page-inspection.h"
#include "plan-pages.h"

#include <gtest/gtest.h>

#include <set>

namespace tc {
namespace {

using test::textsOf;

// Each design runs the whole chain, from generated pieces through cut list, cutting plan and
// completed materials to pages, and the checks then read the drawn text back off those pages.
// Marks and board labels are gathered in sets across pages, so a list or plan that spills onto
// further pages is still judged as a whole.
TEST(CutListPages, ListEveryMarkDrawEveryBoardOnceAndEndWithThePlansTotal) {
    for (const char* id : {"", "workshop", "lean-to"}) {
        SCOPED_TRACE(id);
        // An id that matches no template leaves the design at DEFAULTS.
        ShedConfig design = DEFAULTS;
        for (const auto& t : TEMPLATES)
            if (t.id == id) design = mergeConfig(t.defaults);
        const CutList list = cutListOf(generateShedPieces(design));
        const CuttingPlan plan = planCuts(list);
        CompleteMaterials complete = completeMaterials(MaterialsEstimate{}, plan);
        // Fixing the total by hand lets one literal sentence, with 1234.5 shown as $1,234.50,
        // serve every design.
        complete.totalCost = 1234.5;
        const std::vector<PlanPage> pages = cutListPages(list, plan, complete, test::FAKE_MEASURE);

        std::set<std::string> listed, boards;
        for (const PlanPage& page : pages) {
            test::expectInsideTheBody(page.body, page.title);
            for (const DrawText& text : textsOf(page.body)) {
                if (page.title == "Cut List") listed.insert(text.text);
                if (page.title == "Cutting Plan" && text.text.starts_with("#")) {
                    // The label is cut at its first space, so "#12 abc" counts as "#12"; without a
                    // space the whole text is kept. A repeated label makes insert return false and
                    // fails here.
                    EXPECT_TRUE(boards.insert(text.text.substr(0, text.text.find(' '))).second) << text.text;
                }
            }
        }
        for (const CutPiece& piece : list.pieces) EXPECT_TRUE(listed.contains(piece.mark)) << piece.mark;
        // Repeats are caught above, so this count exposes boards left undrawn.
        EXPECT_EQ(boards.size(), plan.boards.size());
        EXPECT_EQ(pages.back().title, "Priced Cut List");
        EXPECT_TRUE(test::hasText(pages.back().body, moneyText(plan.totalCost)));
        EXPECT_TRUE(
            test::hasText(pages.back().body,
                          "The complete estimate ($1,234.50) adds the takeoff's sheets, roofing, trim and "
                          "hardware to this framing total,"));
    }
}

} // namespace
} // namespace tc
