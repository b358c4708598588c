/*
 * Draws the sheet layouts: a table of sheet counts, then for each surface its covering and the
 * sheets to be cut for it. Drawing goes through BlockPages, which holds the current height on the
 * last page. A caller takes a block of a given height, draws it from y(), and then advances by
 * that same height. Sheets cut alike are gathered into patterns first, so a repeated cut is drawn
 * once under all its sheet numbers. Those numbers match the labels on the surface drawing, which
 * is how a builder finds where a piece goes.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

#include "cut-list.h"
#include "json-text.h"
#include "shop-floor.h"
#include "text-wrapping.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double LAYOUTS_TOP = 84;
constexpr double LAYOUTS_BOTTOM = 740;
constexpr double LAYOUTS_WIDTH = PLAN_RIGHT - PLAN_LEFT;
// A surface is drawn at most this high, so a wall and its sheets share a page.
constexpr double SURFACE_HEIGHT = 150;
// The sheets that give cut pieces, each drawn on its own at a point an inch.
constexpr double SHEET_SCALE = 1;
constexpr double SHEET_GAP = 12;
constexpr int SHEETS_ACROSS = 5;
// The 16 points under the sheet hold its number label, whose baseline is 10 below the edge, and a
// gap before the next row.
constexpr double SHEET_ROW = SHEET_WIDTH_IN * SHEET_SCALE + 16;

constexpr PageColour WHOLE_SHEET_FILL{214, 176, 128};
constexpr PageColour CUT_PIECE_FILL{234, 208, 170};
constexpr PageColour REUSED_FILL{190, 222, 180};
constexpr PageColour PIECE_EDGE{90, 60, 30};
constexpr PageColour MEMBER_LINE{170, 176, 184};
constexpr PageColour SPARE_FILL{240, 242, 244};

std::string withInchMark(double inches) {
    return inchesText(inches) + "\"";
}

// Sheets are counted from 0 in the layout and from 1 on paper: sheet 0 prints as "#1".
std::string sheetText(std::size_t sheet) {
    return "#" + std::to_string(sheet + 1);
}

std::string sheetsText(int count) {
    return std::to_string(count) + (count == 1 ? " sheet" : " sheets");
}

// Four lines rather than a filled box, so what is already painted inside stays visible.
void outline(PageWriter& w, double x, double y, double width, double height, PageColour colour) {
    w.line(x, y, x + width, y, colour);
    w.line(x, y + height, x + width, y + height, colour);
    w.line(x, y, x, y + height, colour);
    w.line(x + width, y, x + width, y + height, colour);
}

// Fills pages with blocks of a known height, a new page when one does not fit.
class BlockPages {
  public:
    explicit BlockPages(std::vector<PlanPage>& pages) : pages_(pages) {}
    // Finds room but does not move y_; the caller does that with advance once the block is drawn.
    // At 600 a block of 150 would end at 750, past 740, so it opens a new page. Read y() only
    // after this call, since it may reset the height, and finish with the writer before the next
    // call, which may add a page and move the stored ones.
    PageWriter take(double height) {
        if (pages_.empty() || y_ + height > LAYOUTS_BOTTOM) {
            pages_.push_back({"Sheet Layouts", "4x8 sheets with their end seams on the framing", {}});
            y_ = LAYOUTS_TOP;
        }
        return PageWriter(pages_.back().body);
    }
    double y() const { return y_; }
    void advance(double height) { y_ += height; }

  private:
    std::vector<PlanPage>& pages_;
    double y_ = LAYOUTS_TOP;
};

void addCounts(BlockPages& blocks, const std::vector<SheetCount>& counts) {
    // The headings and their rule use the first 28 points, and the rows follow 12 apart: three
    // counts take 66 points, with the last row at 52.
    PageWriter w = blocks.take(30 + 12 * double(counts.size()));
    const double y = blocks.y();
    w.text("Sheets", PLAN_LEFT, y + 10, FontFace::bold, 10, PLAN_BODY);
    w.text("By layout", 420, y + 10, FontFace::bold, 10, PLAN_BODY, TextAlign::right);
    w.text("Takeoff (by area)", PLAN_RIGHT, y + 10, FontFace::bold, 10, PLAN_BODY, TextAlign::right);
    w.line(PLAN_LEFT, y + 16, PLAN_RIGHT, y + 16, PLAN_MUTED);
    double row = y + 28;
    for (const SheetCount& c : counts) {
        w.text(c.line, PLAN_LEFT + 6, row, FontFace::regular, 9, PLAN_BODY);
        w.text(std::to_string(c.layoutSheets), 420, row, FontFace::regular, 9, PLAN_BODY, TextAlign::right);
        w.text(plainNumberText(c.takeoffSheets), PLAN_RIGHT, row, FontFace::regular, 9, PLAN_BODY,
               TextAlign::right);
        row += 12;
    }
    blocks.advance(30 + 12 * double(counts.size()));
}

// The surface as the builder faces it, v upwards: the members under it, each piece with the
// number of the sheet it is cut from, the openings left white.
void drawSurface(PageWriter& w, const SheetLayout& layout, double top, double scale,
                 const TextMeasure& measure) {
    const SheetSurface& s = layout.surface;
    const double height = s.heightIn * scale;
    const auto x = [&](double u) { return PLAN_LEFT + u * scale; };
    // Page heights grow downwards and v grows upwards, so v is flipped. With top at 118 and 96 in
    // drawn at 1.5, v = 96 lands on 118 and v = 0 on 262. For the same reason a rectangle's upper
    // edge on the page is its v1.
    const auto y = [&](double v) { return top + height - v * scale; };
    for (const SheetPiece& piece : layout.pieces) {
        const SheetRect& r = piece.onSurface;
        w.fill(x(r.u0), y(r.v1), r.width() * scale, r.height() * scale,
               piece.fromOffcut      ? REUSED_FILL
               : isWholeSheet(piece) ? WHOLE_SHEET_FILL
                                     : CUT_PIECE_FILL);
    }
    // The order of painting matters from here on: the white openings cover the pieces, and the
    // members, piece edges and labels are drawn over both.
    const std::vector<SheetRect> openings = visibleOpenings(s);
    for (const SheetRect& o : openings)
        w.fill(x(o.u0), y(o.v1), o.width() * scale, o.height() * scale, PageColour{255, 255, 255});
    // A member whose line falls beyond either end of the surface is not drawn.
    for (double u : s.supportsIn)
        if (u >= 0 && u <= s.lengthIn) w.line(x(u), y(s.heightIn), x(u), y(0), MEMBER_LINE);
    // A second pass over the pieces, because their edges and numbers would be hidden or crossed if
    // drawn before the openings and members.
    for (const SheetPiece& piece : layout.pieces) {
        const SheetRect& r = piece.onSurface;
        outline(w, x(r.u0), y(r.v1), r.width() * scale, r.height() * scale, PIECE_EDGE);
        const std::string label = sheetText(piece.sheet);
        // A number is left out where it would not fit with a point to spare on each side, as on a
        // narrow strip. The 2.5 added to the height sets the baseline so that the text looks
        // centred.
        if (measure(label, FontFace::regular, 7) + 2 < r.width() * scale && r.height() * scale > 9)
            w.text(label, x((r.u0 + r.u1) / 2), y((r.v0 + r.v1) / 2) + 2.5, FontFace::regular, 7, PLAN_BODY,
                   TextAlign::centre);
    }
    for (const SheetRect& o : openings)
        outline(w, x(o.u0), y(o.v1), o.width() * scale, o.height() * scale, PLAN_MUTED);
    // The line the pieces are cut to, such as a gable's rakes.
    for (std::size_t i = 0; i < s.outline.size(); ++i) {
        // The remainder closes the shape: of four points, the last is joined to the first. An
        // empty outline draws nothing.
        const SheetPoint a = s.outline[i], b = s.outline[(i + 1) % s.outline.size()];
        w.line(x(a.u), y(a.v), x(b.u), y(b.v), PLAN_BODY);
    }
}

// Sheets cut alike: the same pieces in the same places. A long surface repeats one pattern many
// times, so each is drawn once with the numbers of its sheets.
struct CutPattern {
    std::vector<const SheetPiece*> pieces; // of its first sheet, in layout order
    std::vector<std::size_t> sheets;       // numbers from 1, ascending
};

// Positions measured in feet and turned into inches differ in their last bits from one member to
// the next; cuts within a thousandth of an inch are the same cut.
bool sameRect(const SheetRect& a, const SheetRect& b) {
    constexpr double SAME_IN = 1e-3;
    return std::abs(a.u0 - b.u0) < SAME_IN && std::abs(a.v0 - b.v0) < SAME_IN &&
           std::abs(a.u1 - b.u1) < SAME_IN && std::abs(a.v1 - b.v1) < SAME_IN;
}

bool sameCuts(const std::vector<const SheetPiece*>& a, const std::vector<const SheetPiece*>& b) {
    // Lists of different lengths compare as unequal. Pieces are compared in layout order, and the
    // offcut mark counts as well because it changes the colour a piece is drawn in.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SheetPiece* x, const SheetPiece* y) {
        return sameRect(x->onSheet, y->onSheet) && x->fromOffcut == y->fromOffcut;
    });
}

// The patterns of the sheets that give cut pieces, by their first sheet.
std::vector<CutPattern> cutPatternsOf(const SheetLayout& layout) {
    // A negative sheet count is taken as 0, as it would otherwise become a huge size. The lists
    // point into the layout's own pieces, so the patterns must not outlive the layout.
    std::vector<std::vector<const SheetPiece*>> bySheet(std::size_t(std::max(layout.sheets, 0)));
    for (const SheetPiece& piece : layout.pieces)
        if (piece.sheet < bySheet.size()) bySheet[piece.sheet].push_back(&piece);
    std::vector<CutPattern> patterns;
    for (std::size_t sheet = 0; sheet < bySheet.size(); ++sheet) {
        const std::vector<const SheetPiece*>& pieces = bySheet[sheet];
        // A sheet used whole needs no cutting drawing, and one without pieces has nothing to show.
        if (pieces.empty() || (pieces.size() == 1 && isWholeSheet(*pieces[0]))) continue;
        auto same = std::find_if(patterns.begin(), patterns.end(),
                                 [&](const CutPattern& p) { return sameCuts(p.pieces, pieces); });
        // insert returns the new pattern's place, so the sheet is added the same way whether the
        // pattern is new or known. If the sheets at 2, 3 and 7 are cut alike, they share one
        // pattern with the numbers 3, 4 and 8.
        if (same == patterns.end()) same = patterns.insert(patterns.end(), {pieces, {}});
        same->sheets.push_back(sheet + 1);
    }
    return patterns;
}

// One pattern: each piece in its place on the sheet, with its size; the rest spare.
void drawPattern(PageWriter& w, const CutPattern& pattern, double left, double top,
                 const TextMeasure& measure) {
    // The whole sheet is painted as spare first; what the pieces do not cover keeps that colour.
    w.fill(left, top, SHEET_LENGTH_IN * SHEET_SCALE, SHEET_WIDTH_IN * SHEET_SCALE, SPARE_FILL);
    for (const SheetPiece* piece : pattern.pieces) {
        const SheetRect& r = piece->onSheet;
        // On the sheet v runs down the page, unlike on the surface drawing, so v0 gives the upper
        // edge.
        const double px = left + r.u0 * SHEET_SCALE, py = top + r.v0 * SHEET_SCALE;
        w.fill(px, py, r.width() * SHEET_SCALE, r.height() * SHEET_SCALE,
               piece->fromOffcut ? REUSED_FILL : CUT_PIECE_FILL);
        outline(w, px, py, r.width() * SHEET_SCALE, r.height() * SHEET_SCALE, PIECE_EDGE);
        // The printed size is the piece's size on the surface, while the test for room uses its
        // rectangle on the sheet, where the text is placed.
        const std::string size =
            inchesText(piece->onSurface.width()) + " × " + inchesText(piece->onSurface.height());
        if (measure(size, FontFace::regular, 6) + 2 < r.width() * SHEET_SCALE && r.height() * SHEET_SCALE > 8)
            w.text(size, px + r.width() * SHEET_SCALE / 2, py + r.height() * SHEET_SCALE / 2 + 2,
                   FontFace::regular, 6, PLAN_BODY, TextAlign::centre);
    }
    outline(w, left, top, SHEET_LENGTH_IN * SHEET_SCALE, SHEET_WIDTH_IN * SHEET_SCALE, PIECE_EDGE);
    // The label may run on into the gap beside the sheet, but stops 2 points short of the next
    // sheet's label.
    w.text(fitText("#" + boardRunsText(pattern.sheets), SHEET_LENGTH_IN * SHEET_SCALE + SHEET_GAP - 2,
                   FontFace::regular, 8, measure),
           left, top + SHEET_WIDTH_IN * SHEET_SCALE + 10, FontFace::regular, 8, PLAN_BODY);
}

void addLayout(BlockPages& blocks, const SheetLayout& layout, const TextMeasure& measure) {
    const SheetSurface& s = layout.surface;
    // The tighter limit wins. A surface 96 in high gets at most 150 / 96 = 1.5625 points an inch,
    // and a long one less, so that its length fits the page.
    const double scale = std::min(LAYOUTS_WIDTH / s.lengthIn, SURFACE_HEIGHT / s.heightIn);
    const double height = s.heightIn * scale;
    const std::vector<CutPattern> patterns = cutPatternsOf(layout);
    // Counts sheets, not patterns: patterns of 2, 4 and 1 sheets make 7 cut, and of 10 sheets the
    // note then calls 3 whole.
    std::size_t cut = 0;
    for (const CutPattern& pattern : patterns) cut += pattern.sheets.size();

    // The title and size line sit above the drawing, which starts 34 down; the remaining 20 points
    // keep the note clear of it.
    PageWriter w = blocks.take(38 + height + 16);
    double y = blocks.y();
    w.text(s.name + "  ·  " + s.sheet + "  ·  " + sheetsText(layout.sheets), PLAN_LEFT, y + 14,
           FontFace::bold, 10, PLAN_ACCENT);
    std::string seams;
    for (double seam : layout.seamsIn) seams += (seams.empty() ? "" : ", ") + withInchMark(seam);
    const std::string size = withInchMark(s.lengthIn) + " × " + withInchMark(s.heightIn) +
                             (seams.empty() ? "" : "; end seams at " + seams);
    w.text(fitText(size, LAYOUTS_WIDTH, FontFace::regular, 8, measure), PLAN_LEFT, y + 27, FontFace::regular,
           8, PLAN_MUTED);
    drawSurface(w, layout, y + 34, scale, measure);
    blocks.advance(38 + height + 16);

    PageWriter note = blocks.take(14);
    note.text(std::to_string(std::size_t(std::max(layout.sheets, 0)) - cut) + " whole; " +
                  std::to_string(cut) +
                  " cut to the pieces below (green: a piece from an earlier piece's offcut):",
              PLAN_LEFT, blocks.y() + 4, FontFace::regular, 8, PLAN_MUTED);
    blocks.advance(14);
    // Each row is a block of its own, so a long set of patterns can break between rows. Twelve
    // patterns give rows of 5, 5 and 2.
    for (std::size_t i = 0; i < patterns.size(); i += SHEETS_ACROSS) {
        PageWriter row = blocks.take(SHEET_ROW);
        for (std::size_t k = i; k < std::min(patterns.size(), i + SHEETS_ACROSS); ++k)
            drawPattern(row, patterns[k],
                        PLAN_LEFT + double(k - i) * (SHEET_LENGTH_IN * SHEET_SCALE + SHEET_GAP), blocks.y(),
                        measure);
        blocks.advance(SHEET_ROW);
    }
    blocks.advance(10);
}

} // namespace

std::vector<PlanPage> sheetLayoutPages(const std::vector<SheetLayout>& layouts,
                                       const std::vector<SheetCount>& counts, const TextMeasure& measure) {
    std::vector<PlanPage> pages;
    BlockPages blocks(pages);
    // The counts come first and always take a block, so there is at least one page even when no
    // layout has pieces.
    addCounts(blocks, counts);
    for (const SheetLayout& layout : layouts)
        if (!layout.pieces.empty()) addLayout(blocks, layout, measure);
    return pages;
}

} // namespace tc
