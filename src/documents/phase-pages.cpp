/*
 * Builds the page of one build phase: its title, a subtitle counting from 1, its image, and its
 * steps as bulleted lines wrapped to the page.
 */
#include "build-steps.h"
#include "plan-page-frame.h"
#include "plan-pages.h"
#include "text-wrapping.h"

namespace tc {

PlanPage phasePage(std::size_t index, const PlanValues& values, const TextMeasure& measure) {
    // An index past the last phase throws std::out_of_range here.
    const BuildPhase& phase = BUILD_PHASES.at(index);
    PlanPage page{std::string(phaseTitle(phase, values)), "Step ", {}};
    page.subtitle.append(std::to_string(index + 1));
    page.subtitle.append(" of ");
    page.subtitle.append(std::to_string(BUILD_PHASES.size()));

    PageWriter w(page.body);
    w.image(phase.imageKey, 36, 80, 540, 297);
    w.text("What to do", 36, 397, FontFace::bold, 11, PLAN_BODY);
    // Each step moves y on by 13 a line plus 3, so a two-line step takes 29.
    double y = 411;
    for (const std::string& step : filledTexts(phase.steps, values)) {
        std::string bulleted = "• ";
        bulleted.append(step);
        for (std::string& line : wrapText(bulleted, 528, FontFace::regular, 10, measure)) {
            w.text(std::move(line), 42, y, FontFace::regular, 10, PLAN_BODY);
            y += 13;
        }
        y += 3;
    }
    return page;
}

} // namespace tc
