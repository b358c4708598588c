/*
 * Puts the pages of each printable document in order and frames them. The design is read once into
 * PlanValues, page builders turn those values into a list of bodies, and framedDocument gives the
 * bodies their headers, footers and numbers. A page's number is its place in that list and the
 * total is the list's length, so a body has to be appended before framing. The labels document
 * skips the framing and carries the page bodies alone.
 */
#include "build-plan.h"

#include "build-steps.h"
#include "config-readers.h"
#include "plan-page-frame.h"
#include "plan-pages.h"
#include "structure-page.h"

#include <iterator>
#include <utility>
#include <vector>

namespace tc {

namespace {

// The push order is the page order: eight pages from cover to materials, then one for each entry
// of BUILD_PHASES, 8 + 9 = 17. The materials page is pushed even when `materials` is empty, so the
// phases keep their page numbers with or without an estimate.
std::vector<PlanPage> buildPlanBodies(const ShedConfig& design, const PlanValues& values,
                                      const std::optional<PlanMaterials>& materials,
                                      const TextMeasure& measure) {
    std::vector<PlanPage> bodies;
    bodies.reserve(PLAN_PAGE_COUNT);
    bodies.push_back(coverPage(design, values));
    bodies.push_back(elevationsPage());
    for (FramingPart part : {FramingPart::floor, FramingPart::walls, FramingPart::roof})
        bodies.push_back(framingPage(part, values, measure));
    bodies.push_back(connectionsPage(values));
    bodies.push_back(openingsPage(design, values));
    bodies.push_back(materialsPage(materials));
    for (std::size_t phase = 0; phase < BUILD_PHASES.size(); ++phase)
        bodies.push_back(phasePage(phase, values, measure));
    return bodies;
}

// Each body between its page's header and footer.
PlanDocument framedDocument(std::vector<PlanPage> bodies, const PlanValues& values, std::string_view date,
                            std::string_view documentName, const TextMeasure& measure) {
    PlanDocument document;
    document.pages.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Numbers start at 1, so the first of seventeen bodies gets 1 and 17. A bare page shows no
        // number but still uses one up, and the pages after it count on from there.
        const PageFrameTexts frame{bodies[i].title, bodies[i].subtitle, values.name, date,
                                   int(i) + 1,      int(bodies.size()), documentName};
        Page& page = document.pages[i];
        if (!bodies[i].bare) drawPageHeader(page, frame, measure);
        // Header, body and footer share one list of ops, so they are added in that order. The ops
        // are moved out, which leaves this body empty afterwards.
        std::move(bodies[i].body.ops.begin(), bodies[i].body.ops.end(), std::back_inserter(page.ops));
        if (!bodies[i].bare) drawPageFooter(page, frame, measure);
    }
    return document;
}

} // namespace

PlanDocument composeBuildPlan(const ShedConfig& design, const std::optional<MaterialsEstimate>& estimate,
                              std::string_view date, const TextMeasure& measure) {
    const PlanValues values = readPlanValues(design);
    std::optional<PlanMaterials> materials;
    if (estimate) materials = PlanMaterials{*estimate, completeMaterialsOf(design, *estimate)};
    return framedDocument(buildPlanBodies(design, values, materials, measure), values, date, "Build Plan",
                          measure);
}

PlanDocument composePricedBuildPlan(const ShedConfig& design, const MaterialsEstimate& estimate,
                                    std::vector<PlanPage> drawings, std::string_view date,
                                    const TextMeasure& measure) {
    const PlanValues values = readPlanValues(design);
    const std::vector<ShedPiece> pieces = generateShedPieces(design);
    const CutList list = cutListOf(pieces);
    const CuttingPlan plan = planCuts(list);
    // The cutting plan is made once and serves both these materials and the cut list pages below,
    // so the lumber in both comes from the same cuts.
    const PlanMaterials materials{estimate, completeMaterials(estimate, plan)};
    std::vector<PlanPage> bodies = buildPlanBodies(design, values, materials, measure);
    for (PlanPage& page : openingsListPages(design, values)) bodies.push_back(std::move(page));
    for (PlanPage& page : pricedMaterialsPages(materials)) bodies.push_back(std::move(page));
    for (PlanPage& page : cutListPages(list, plan, materials.complete, measure))
        bodies.push_back(std::move(page));
    // Laid out from the same pieces that gave the cut list, so the two describe one framing.
    const std::vector<SheetLayout> layouts = sheetLayoutsOf(pieces, textOr(design, "SIDING", ""));
    for (PlanPage& page : sheetLayoutPages(layouts, sheetCountsOf(layouts, estimate), measure))
        bodies.push_back(std::move(page));
    for (PlanPage& page : labelPages(list, measure)) bodies.push_back(std::move(page));
    bodies.push_back(structurePage(design, StructureLoads{}, measure));
    for (PlanPage& page : drawings) bodies.push_back(std::move(page));
    return framedDocument(std::move(bodies), values, date, "Build Plan", measure);
}

PlanDocument composeLabelsDocument(const CutList& list, const TextMeasure& measure) {
    PlanDocument document;
    for (PlanPage& page : labelPages(list, measure)) document.pages.push_back(std::move(page.body));
    return document;
}

PlanDocument composeMaterialsDocument(const ShedConfig& design, const MaterialsEstimate& estimate,
                                      std::string_view date, const TextMeasure& measure) {
    const PlanMaterials materials{estimate, completeMaterialsOf(design, estimate)};
    return framedDocument(pricedMaterialsPages(materials), readPlanValues(design), date, "Materials",
                          measure);
}

} // namespace tc
