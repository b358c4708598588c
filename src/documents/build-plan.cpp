#include "build-plan.h"

#include "build-steps.h"
#include "plan-page-frame.h"
#include "plan-pages.h"

#include <iterator>
#include <utility>
#include <vector>

namespace tc {

PlanDocument composeBuildPlan(const ShedConfig& design, const std::optional<MaterialsEstimate>& estimate,
                              std::string_view date, const TextMeasure& measure) {
    const PlanValues values = readPlanValues(design);
    std::vector<PlanPage> bodies;
    bodies.reserve(PLAN_PAGE_COUNT);
    bodies.push_back(coverPage(design, values));
    bodies.push_back(elevationsPage());
    for (FramingPart part : {FramingPart::floor, FramingPart::walls, FramingPart::roof})
        bodies.push_back(framingPage(part, values));
    bodies.push_back(connectionsPage());
    bodies.push_back(openingsPage(design, values));
    bodies.push_back(materialsPage(estimate));
    for (std::size_t phase = 0; phase < BUILD_PHASES.size(); ++phase)
        bodies.push_back(phasePage(phase, values, measure));

    PlanDocument document;
    document.pages.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const PageFrameTexts frame{bodies[i].title, bodies[i].subtitle, values.name, date, int(i) + 1};
        Page& page = document.pages[i];
        drawPageHeader(page, frame, measure);
        std::move(bodies[i].body.ops.begin(), bodies[i].body.ops.end(), std::back_inserter(page.ops));
        drawPageFooter(page, frame, measure);
    }
    return document;
}

} // namespace tc
