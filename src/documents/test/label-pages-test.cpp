// The labels pages: one sticker per piece in the cells of a 30-up sheet, as many sheets as the
// pieces need, and in the complete plan bare pages between the sheet layouts and the structure checks.
#include "build-plan.h"
#include "fake-measure.h"
#include "page-inspection.h"
#include "plan-pages.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::FAKE_MEASURE;
using test::hasText;
using test::textsOf;

// Pieces made here differ only in mark and count. The fields are set by position, so a change to
// their order in CutPiece must be followed here; the length 92.625 is what a sticker later shows
// as 92 5/8".
CutPiece piece(std::string mark, int count) {
    return {std::move(mark), Layer::studs, "2x4", 92.625, 0, "square", {"south wall", "east wall"},
            count,           false,        true};
}

TEST(LabelPages, OneStickerPerPieceOnAsManySheetsAsNeeded) {
    struct Case {
        std::vector<int> counts; // of the marks S1, S2 ...
        std::size_t pages;
    };
    // A sheet takes 30 stickers whatever their marks: 29 + 2 = 31 needs a second page and 43 + 17
    // + 1 = 61 a third, while an empty list gives no page at all.
    for (const Case& c : std::vector<Case>{{{}, 0}, {{1}, 1}, {{30}, 1}, {{29, 2}, 2}, {{43, 17, 1}, 3}}) {
        CutList list;
        int total = 0;
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            list.pieces.push_back(piece("S" + std::to_string(i + 1), c.counts[i]));
            total += c.counts[i];
        }
        SCOPED_TRACE(total);
        const std::vector<PlanPage> pages = labelPages(list, FAKE_MEASURE);
        ASSERT_EQ(pages.size(), c.pages);
        int stickers = 0;
        for (const PlanPage& page : pages) {
            EXPECT_TRUE(page.bare);
            for (const DrawText& text : textsOf(page.body)) {
                EXPECT_GE(text.x, 0);
                EXPECT_LE(text.x, PAGE_WIDTH);
                EXPECT_GE(text.y, 36);
                EXPECT_LE(text.y, 36 + 10 * 72);
                // Stickers are counted by their one bold 14-point text, so a second text set that
                // way on a sticker would double the total.
                stickers += text.face == FontFace::bold && text.size == 14;
            }
        }
        EXPECT_EQ(stickers, total);
        for (const CutPiece& p : list.pieces) {
            // Numbering restarts with each mark, so both ends of its count must turn up on some
            // page. With a count of 1 the two are the same text, "1 of 1".
            bool first = false, last = false;
            for (const PlanPage& page : pages) {
                first |= hasText(page.body, "1 of " + std::to_string(p.count));
                last |= hasText(page.body, std::to_string(p.count) + " of " + std::to_string(p.count));
            }
            EXPECT_TRUE(first && last) << p.mark;
        }
    }
}

TEST(LabelPages, AStickerShowsSizeLengthCutsAndWhereInsideItsCell) {
    CutList list;
    list.pieces.push_back(piece("R1", 4));
    list.pieces[0].cut = "plumb cuts 26.6° both ends, a bird's mouth at each wall";
    const std::vector<PlanPage> pages = labelPages(list, FAKE_MEASURE);
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0].body;
    EXPECT_TRUE(hasText(page, "2x4  ·  92 5/8\""));
    EXPECT_TRUE(hasText(page, "south wall, east wall"));
    // The long cut text is shortened to the sticker's width, 9 points in from each edge.
    for (const DrawText& text : textsOf(page)) {
        // Only for left-aligned text is x the left edge, which the width can be added to.
        if (text.align != TextAlign::left) continue;
        // Columns start at 13.5 and repeat every 198 points, each sticker 189 wide. In column 0 a
        // text must therefore end by 13.5 + 189 - 9 = 193.5.
        const int column = int((text.x - 13.5) / 198);
        EXPECT_LE(text.x + FAKE_MEASURE(text.text, text.face, text.size),
                  13.5 + column * 198 + 189 - 9 + 1e-9)
            << text.text;
    }
    // The fourth sticker starts the second row.
    EXPECT_EQ(test::textOn(page, "4 of 4").y, test::textOn(page, "1 of 4").y + 72);
}

TEST(LabelPages, TheCompletePlanPrintsThemBareAfterTheSheetLayouts) {
    const ShedConfig design = mergeConfig(nullptr);
    const PlanDocument plan = composePricedBuildPlan(design, MaterialsEstimate{}, {}, "3/4/25", FAKE_MEASURE);
    const std::string count = std::to_string(plan.pages.size());
    const CutList list = cutListOf(generateShedPieces(design));
    int pieces = 0;
    for (const CutPiece& p : list.pieces) pieces += p.count;
    std::size_t first = 0, bare = 0;
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        // Label pages carry no footer but still count in the numbering, so a framed page is
        // recognised by its own position in the whole document.
        const bool framed = hasText(plan.pages[i], "Page " + std::to_string(i + 1) + " of " + count);
        if (framed) continue;
        if (bare++ == 0) first = i;
    }
    // Division rounded up: at 30 to a sheet, 61 pieces give (61 + 29) / 30 = 3 pages.
    EXPECT_EQ(bare, (std::size_t(pieces) + LABELS_PER_SHEET - 1) / LABELS_PER_SHEET);
    // Both indexes are unsigned, so first - 1 below needs a page before the labels. That first +
    // bare is the page after them holds because the bare pages stand together.
    ASSERT_GT(first, 0u);
    EXPECT_TRUE(hasText(plan.pages[first - 1], "Sheet Layouts"));
    EXPECT_TRUE(hasText(plan.pages[first + bare], "Structure"));
}

} // namespace
} // namespace tc
