/*
 * Lays out one page from top to bottom: two captured views side by side, a column of notes under
 * each, then the ridge view with its own notes. The notes come from filledTexts, so their number
 * varies with the design, and the ridge part moves down with the longer column.
 */
#include "build-steps.h"
#include "plan-page-frame.h"
#include "plan-pages.h"

#include <algorithm>

namespace tc {

PlanPage connectionsPage(const PlanValues& values) {
    PlanPage page{"Connection Details", "Wall corners, eaves, and ridge", {}};
    PageWriter w(page.body);
    constexpr double lineStep = 11;
    w.text("Wall-to-Wall Corner", 36, 80, FontFace::bold, 10, PLAN_BODY);
    w.text("Wall-to-Roof (Eave)", 316, 80, FontFace::bold, 10, PLAN_BODY);
    w.image("corner", 36, 86, 260, 221);
    w.image("eave", 316, 86, 260, 221);

    // Two columns of notes under the two views; the ridge detail starts below the longer one.
    double columnEnd = 319;
    for (const auto& [x, notes] :
         {std::pair{36.0, &CORNER_DETAIL_NOTES}, std::pair{316.0, &EAVE_DETAIL_NOTES}}) {
        double y = 319;
        for (std::string& note : filledTexts(*notes, values)) {
            w.text(std::move(note), x, y, FontFace::regular, 8, PLAN_BODY);
            y += lineStep;
        }
        // Keeps the lower end of the two columns. If the longer has four notes, y ends at 319 + 4
        // × 11 = 363, which puts the heading at 377 and the ridge view at 383.
        columnEnd = std::max(columnEnd, y);
    }
    const double headingY = columnEnd + 14;
    w.text(std::string(ridgeDetailHeading(values)), 36, headingY, FontFace::bold, 10, PLAN_BODY);
    const double imageTop = headingY + 6;
    w.image("ridge", 36, imageTop, 540, 140);
    double y = imageTop + 150;
    for (std::string& note : filledTexts(RIDGE_DETAIL_NOTES, values)) {
        w.text(std::move(note), 36, y, FontFace::regular, 8, PLAN_BODY);
        y += lineStep;
    }
    return page;
}

} // namespace tc
