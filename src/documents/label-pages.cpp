/*
 * Lays out a cut list as sticker sheets, with one label for each single piece rather than for each
 * entry. labelPages goes through the size groups and numbers the copies of each piece, while one
 * running counter across all groups gives the sheet and the cell. drawLabel then draws the cell's
 * edges and its texts from the top-left corner it is given.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"
#include "text-wrapping.h"

namespace tc {

namespace {

// The common 30-up address label sheet: 2 5/8" x 1" labels, three across and ten down, 1/2" from
// the top and 3/16" from the left, 1/8" between the columns.
constexpr double SHEET_TOP = 36;
constexpr double SHEET_LEFT = 13.5;
constexpr double LABEL_WIDTH = 189;
constexpr double LABEL_HEIGHT = 72;
// Label width plus the 9-point gap: 189 + 9. Three columns end at 13.5 + 2 * 198 + 189 = 598.5,
// which leaves the same 13.5 on the right.
constexpr double COLUMN_PITCH = 198;
constexpr double INSET = 9;
constexpr PageColour LABEL_EDGE{225, 228, 232};

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

// One sticker: mark and count, size and length, end cuts, where it goes.
void drawLabel(PageWriter& w, double left, double top, const CutPiece& piece, int number,
               const TextMeasure& measure) {
    // The inset comes off both sides, leaving 171 points for the fitted lines.
    const double width = LABEL_WIDTH - 2 * INSET;
    const double x = left + INSET;
    w.line(left, top, left + LABEL_WIDTH, top, LABEL_EDGE);
    w.line(left, top + LABEL_HEIGHT, left + LABEL_WIDTH, top + LABEL_HEIGHT, LABEL_EDGE);
    w.line(left, top, left, top + LABEL_HEIGHT, LABEL_EDGE);
    w.line(left + LABEL_WIDTH, top, left + LABEL_WIDTH, top + LABEL_HEIGHT, LABEL_EDGE);
    w.text(piece.mark, x, top + 20, FontFace::bold, 14, PLAN_BODY);
    w.text(std::to_string(number) + " of " + std::to_string(piece.count), left + LABEL_WIDTH - INSET,
           top + 20, FontFace::regular, 8, PLAN_MUTED, TextAlign::right);
    const std::string size = piece.size + "  ·  " + inchesText(piece.lengthIn) + "\"";
    w.text(fitText(size, width, FontFace::bold, 9, measure), x, top + 36, FontFace::bold, 9, PLAN_BODY);
    w.text(fitText(piece.cut, width, FontFace::regular, 8, measure), x, top + 49, FontFace::regular, 8,
           PLAN_BODY);
    w.text(fitText(joined(piece.where), width, FontFace::regular, 8, measure), x, top + 61, FontFace::regular,
           8, PLAN_MUTED);
}

} // namespace

std::vector<PlanPage> labelPages(const CutList& list, const TextMeasure& measure) {
    std::vector<PlanPage> pages;
    std::size_t placed = 0;
    for (const SizeGroup& group : piecesBySize(list))
        for (const CutPiece* piece : group.pieces)
            for (int number = 1; number <= piece->count; ++number, ++placed) {
                const std::size_t slot = placed % LABELS_PER_SHEET;
                // A sheet is added only when a label is about to go on it, so an empty list gives
                // no pages and a full last sheet is not followed by a blank one.
                if (slot == 0) pages.push_back({"Labels", "One sticker per piece", {}, true});
                PageWriter w(pages.back().body);
                // The integer division gives the row: slot 4 is column 1, row 1, at 211.5 across
                // and 108 down.
                drawLabel(w, SHEET_LEFT + double(slot % 3) * COLUMN_PITCH,
                          SHEET_TOP + double(slot / 3) * LABEL_HEIGHT, *piece, number, measure);
            }
    return pages;
}

} // namespace tc
