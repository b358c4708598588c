/*
 * Builds three runs of pages in turn: the framing pieces grouped by size, a scaled bar for each
 * board showing its cuts, and the priced list with its totals. Each run fills its pages through a
 * RowPages, which holds the vertical position and starts a new page with the column heads when a
 * row does not fit. The call order for a row is take, then y, then advance, because take may move
 * the position to the top of a new page.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"
#include "text-wrapping.h"

#include "json-text.h"
#include "money-text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace tc {

namespace {

constexpr double TOP = 98;     // the first row's baseline, under the column heads
constexpr double BOTTOM = 740; // rows stop above this, clear of the footer
constexpr double ROW = 12;

// The cut list's columns: mark, count, length, end cuts, where the pieces go.
constexpr double QTY_RIGHT = 96;
constexpr double LENGTH_LEFT = 110;
constexpr double CUT_LEFT = 180;
constexpr double WHERE_LEFT = 360;

// The cutting plan's bars: the longest stock spans the bar width.
constexpr double BAR_LEFT = 108;
constexpr double BAR_HEIGHT = 11;
constexpr PageColour CUT_FILL{214, 176, 128};
constexpr PageColour CUT_EDGE{90, 60, 30};
constexpr PageColour OFFCUT_FILL{225, 228, 232};

std::string quoted(double inches) {
    return inchesText(inches) + "\"";
}

// Fills pages of one kind one row at a time, with the kind's column heads on each page.
class RowPages {
  public:
    using Heads = void (*)(PageWriter&);
    // The first page is opened here, so a run has a page with its heads even when no row follows.
    // The page vector is held by reference and must outlive this object.
    RowPages(std::vector<PlanPage>& pages, std::string title, std::string subtitle, Heads heads)
        : pages_(pages), title_(std::move(title)), subtitle_(std::move(subtitle)), heads_(heads) {
        newPage();
    }
    // Room for `height` more points: on this page, or else on a new one.
    PageWriter take(double height) {
        // A row may end exactly on BOTTOM: 12 points at 728 reach 740 and stay, at 729 they go to
        // a new page. The returned writer works on the last page's body, and a later take may grow
        // the vector and move the pages, so finish with one writer before asking for the next. A
        // request is never split, so keep it below the height of a page.
        if (y_ + height > BOTTOM) newPage();
        PageWriter writer(pages_.back().body);
        return writer;
    }
    double y() const { return y_; }
    // Moves the position without checking BOTTOM; the next take does that.
    void advance(double height) { y_ += height; }

  private:
    void newPage() {
        pages_.push_back({title_, subtitle_, {}});
        PageWriter w(pages_.back().body);
        heads_(w);
        y_ = TOP;
    }

    std::vector<PlanPage>& pages_;
    std::string title_, subtitle_;
    Heads heads_;
    double y_ = TOP;
};

void cutListHeads(PageWriter& w) {
    w.text("Mark", PLAN_LEFT, 80, FontFace::bold, 10, PLAN_BODY);
    w.text("Qty", QTY_RIGHT, 80, FontFace::bold, 10, PLAN_BODY, TextAlign::right);
    w.text("Length", LENGTH_LEFT, 80, FontFace::bold, 10, PLAN_BODY);
    w.text("Cut", CUT_LEFT, 80, FontFace::bold, 10, PLAN_BODY);
    w.text("Where", WHERE_LEFT, 80, FontFace::bold, 10, PLAN_BODY);
    w.line(PLAN_LEFT, 86, PLAN_RIGHT, 86, PLAN_MUTED);
}

void cuttingPlanHeads(PageWriter& w) {
    w.text("Board", PLAN_LEFT, 80, FontFace::bold, 10, PLAN_BODY);
    w.text("Cuts from the left, 1/8\" kerf between them; the shaded end is offcut", BAR_LEFT, 80,
           FontFace::regular, 9, PLAN_MUTED);
    w.line(PLAN_LEFT, 86, PLAN_RIGHT, 86, PLAN_MUTED);
}

void pricedHeads(PageWriter& w) {
    w.text("Stock", PLAN_LEFT, 80, FontFace::bold, 11, PLAN_BODY);
    w.text("Qty", 400, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
    w.text("Unit price", 488, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
    w.text("Cost", PLAN_RIGHT, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
    w.line(PLAN_LEFT, 86, PLAN_RIGHT, 86, PLAN_MUTED);
}

void addCutList(std::vector<PlanPage>& pages, const CutList& list, const TextMeasure& measure) {
    RowPages rows(pages, "Cut List", "Every framing piece under its mark", cutListHeads);
    for (const SizeGroup& group : piecesBySize(list)) {
        // Asks for 26 points but advances by 14 only, so the first piece row fits on the same page
        // and a size heading is not left alone at the foot.
        PageWriter heading = rows.take(14 + ROW);
        heading.text(std::string(group.size) + "  ·  " + std::to_string(group.count) + " pieces", PLAN_LEFT,
                     rows.y(), FontFace::bold, 10, PLAN_ACCENT);
        rows.advance(14);
        for (const CutPiece* piece : group.pieces) {
            PageWriter w = rows.take(ROW);
            const double y = rows.y();
            std::string where;
            for (const std::string& part : piece->where) where += (where.empty() ? "" : ", ") + part;
            w.text(piece->mark, PLAN_LEFT + 6, y, FontFace::bold, 9, PLAN_BODY);
            w.text(std::to_string(piece->count), QTY_RIGHT, y, FontFace::regular, 9, PLAN_BODY,
                   TextAlign::right);
            w.text(quoted(piece->lengthIn), LENGTH_LEFT, y, FontFace::regular, 9, PLAN_BODY);
            // The cut text gets 360 - 180 - 8 = 172 points, which leaves an 8-point gap before the
            // Where column.
            w.text(fitText(piece->cut, WHERE_LEFT - CUT_LEFT - 8, FontFace::regular, 9, measure), CUT_LEFT, y,
                   FontFace::regular, 9, PLAN_BODY);
            w.text(fitText(where, PLAN_RIGHT - WHERE_LEFT, FontFace::regular, 9, measure), WHERE_LEFT, y,
                   FontFace::regular, 9, PLAN_BODY);
            rows.advance(ROW);
        }
        rows.advance(6);
    }
}

void addCuttingPlan(std::vector<PlanPage>& pages, const CuttingPlan& plan, const TextMeasure& measure) {
    double longestFt = 0;
    for (const Board& board : plan.boards) longestFt = std::max(longestFt, board.stockFt);
    // Without boards of some length there is nothing to draw, and the scale below would divide by
    // zero, so the run adds no page.
    if (longestFt <= 0) return;
    // One scale serves every bar, so lengths compare across pages: if the longest stock is 16 ft,
    // an 8 ft board is drawn half as wide as the full bar.
    const double scale = (PLAN_RIGHT - BAR_LEFT) / (longestFt * 12); // points per inch
    RowPages rows(pages, "Cutting Plan", "The boards to buy and what to cut from each", cuttingPlanHeads);
    for (std::size_t i = 0; i < plan.boards.size(); ++i) {
        const Board& board = plan.boards[i];
        // The heading depends on the previous board's size, so boards of one size need to stand
        // together in the plan or their heading is repeated. The 31 points taken cover the
        // heading's 16 and the first bar's 15, which keeps them on one page.
        if (i == 0 || board.size != plan.boards[i - 1].size) {
            PageWriter heading = rows.take(16 + BAR_HEIGHT + 4);
            heading.text(std::string(board.size), PLAN_LEFT, rows.y() + 10, FontFace::bold, 10, PLAN_ACCENT);
            rows.advance(16);
        }
        PageWriter w = rows.take(BAR_HEIGHT + 4);
        const double top = rows.y();
        w.text("#" + std::to_string(i + 1) + "  " + plainNumberText(board.stockFt) + "'", BAR_LEFT - 6,
               top + BAR_HEIGHT - 2, FontFace::regular, 8, PLAN_BODY, TextAlign::right);
        const double stockWidth = board.stockFt * 12 * scale;
        // The whole board is filled in the offcut colour first and the cuts are painted over it.
        // What shows through afterwards is the kerf gaps and the end left over.
        w.fill(BAR_LEFT, top, stockWidth, BAR_HEIGHT, OFFCUT_FILL);
        double x = BAR_LEFT;
        for (const BoardCut& cut : cutsOn(plan, board)) {
            const double width = cut.lengthIn * scale;
            w.fill(x, top, width, BAR_HEIGHT, CUT_FILL);
            w.line(x, top, x, top + BAR_HEIGHT, CUT_EDGE);
            w.line(x + width, top, x + width, top + BAR_HEIGHT, CUT_EDGE);
            const std::string mark = markText(cut);
            // A mark that would not fit inside its piece with 3 points to spare is left out, since
            // it would run over the neighbouring cuts.
            if (measure(mark, FontFace::regular, 7) + 3 < width)
                w.text(mark, x + width / 2, top + BAR_HEIGHT - 3, FontFace::regular, 7, PLAN_BODY,
                       TextAlign::centre);
            // The next piece starts one kerf further on, in the same scale as the pieces, so the
            // bar uses up length as the saw does.
            x += width + plan.kerfIn * scale;
        }
        // The outline comes after the fills, which would otherwise cover it. It has no left end of
        // its own: the first cut's edge line falls there.
        w.line(BAR_LEFT, top, BAR_LEFT + stockWidth, top, CUT_EDGE);
        w.line(BAR_LEFT, top + BAR_HEIGHT, BAR_LEFT + stockWidth, top + BAR_HEIGHT, CUT_EDGE);
        w.line(BAR_LEFT + stockWidth, top, BAR_LEFT + stockWidth, top + BAR_HEIGHT, CUT_EDGE);
        // An offcut under an inch gets no label, nor does one whose label would not fit in its
        // drawn width with 4 points spare.
        if (board.offcutIn >= 1 &&
            measure(quoted(board.offcutIn), FontFace::regular, 7) + 4 < board.offcutIn * scale)
            w.text(quoted(board.offcutIn), BAR_LEFT + stockWidth - 2, top + BAR_HEIGHT - 3, FontFace::regular,
                   7, PLAN_MUTED, TextAlign::right);
        rows.advance(BAR_HEIGHT + 4);
    }
}

void addPricedCutList(std::vector<PlanPage>& pages, const CuttingPlan& plan,
                      const CompleteMaterials& complete) {
    RowPages rows(pages, "Priced Cut List", "The boards and sheets of the cutting plan", pricedHeads);
    for (const BoughtLine& line : complete.lumber) {
        PageWriter w = rows.take(ROW);
        w.text(boughtLineItem(line), PLAN_LEFT + 6, rows.y(), FontFace::regular, 10, PLAN_BODY);
        w.text(std::to_string(line.count), 400, rows.y(), FontFace::regular, 10, PLAN_BODY, TextAlign::right);
        // A line without a price is muted and its unit price column stays blank; boughtLineMoney
        // still supplies the text for the cost column.
        const auto colour = line.priced ? PLAN_BODY : PLAN_MUTED;
        if (line.priced)
            w.text(moneyText(line.unitPrice), 488, rows.y(), FontFace::regular, 10, colour, TextAlign::right);
        w.text(boughtLineMoney(line, line.cost), PLAN_RIGHT, rows.y(), FontFace::regular, 10, colour,
               TextAlign::right);
        rows.advance(ROW);
    }
    // Takes the whole closing block at once, 6 + 16 + 16 + 48 = 86 points, so the totals and their
    // notes stay together and this one writer serves to the end. The advances below add up to 74;
    // a further line needs a larger request here.
    PageWriter w = rows.take(6 + 16 + 16 + 12 * 4);
    rows.advance(6);
    w.line(PLAN_LEFT, rows.y(), PLAN_RIGHT, rows.y(), PLAN_MUTED);
    rows.advance(16);
    w.text("Framing bought by the cutting plan", PLAN_LEFT, rows.y(), FontFace::bold, 11, PLAN_BODY);
    w.text(moneyText(plan.totalCost), PLAN_RIGHT, rows.y(), FontFace::bold, 11, PLAN_BODY, TextAlign::right);
    rows.advance(16);
    char waste[64];
    // The buffer holds 63 characters and snprintf cuts off the rest. The fixed wording takes 54,
    // which leaves 9 for the two numbers: "120" and "12.5" use 7.
    std::snprintf(waste, sizeof waste, "%zu boards, %.1f %% of their length left as offcuts and kerfs.",
                  plan.boards.size(), plan.wastePct);
    w.text(waste, PLAN_LEFT, rows.y(), FontFace::regular, 9, PLAN_MUTED);
    rows.advance(12);
    std::string closeness = closenessText(plan);
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    closeness[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(closeness[0])));
    if (!plan.unpricedLengths.empty()) closeness += "; the lengths without a price are not in the total";
    w.text(closeness + ".", PLAN_LEFT, rows.y(), FontFace::regular, 9, PLAN_MUTED);
    rows.advance(12);
    w.text("The complete estimate (" + moneyText(complete.totalCost) +
               ") adds the takeoff's sheets, roofing, trim and hardware to this framing total,",
           PLAN_LEFT, rows.y(), FontFace::regular, 9, PLAN_MUTED);
    rows.advance(12);
    w.text("which buys boards for the cuts listed. Catalog prices before tax and delivery.", PLAN_LEFT,
           rows.y(), FontFace::regular, 9, PLAN_MUTED);
}

} // namespace

std::vector<PlanPage> cutListPages(const CutList& list, const CuttingPlan& plan,
                                   const CompleteMaterials& complete, const TextMeasure& measure) {
    std::vector<PlanPage> pages;
    // The order of these calls is the order of the pages. The first and last add at least one page
    // each, the middle one may add none.
    addCutList(pages, list, measure);
    addCuttingPlan(pages, plan, measure);
    addPricedCutList(pages, plan, complete);
    return pages;
}

} // namespace tc
