// The bodies of the build plan's seventeen pages: what each page draws between its header and its
// footer, and the title and subtitle its header shows. Positions are in points from the top-left
// corner of a US Letter page; images are placed by capture key (plan-captures.h).
#pragma once

#include "cutting-plan.h"
#include "page-model.h"
#include "plan-values.h"
#include "shed-materials.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

struct PlanPage {
    std::string title;
    std::string subtitle;
    Page body;
};

// Page 1: the isometric view and the project specs.
PlanPage coverPage(const ShedConfig& design, const PlanValues& values);

// Page 2: the four walls' views, front and back above left and right.
PlanPage elevationsPage();

// Pages 3 to 5: a top view, an isometric view and the framing notes of the floor, the walls and
// the roof.
enum class FramingPart { floor, walls, roof };
PlanPage framingPage(FramingPart part, const PlanValues& values);

// Page 6: the corner, eave and ridge views with their notes.
PlanPage connectionsPage();

// Page 7: each wall's doors and windows, south, north, east, west. Lines that would run below 712
// points are left out with the walls after them.
PlanPage openingsPage(const ShedConfig& design, const PlanValues& values);

// Page 8: the materials estimate in five groups, ending before the footer; without an estimate
// (it could not be computed) a one-line message instead.
PlanPage materialsPage(const std::optional<MaterialsEstimate>& estimate);

// The priced takeoff: every line of the estimate with its quantity, unit price and cost, in the
// five groups, continued on further pages as needed, then the estimated total.
std::vector<PlanPage> pricedMaterialsPages(const MaterialsEstimate& estimate);

// The cut list by size and mark, the cutting plan as a bar per board, and the plan's boards and
// sheets priced, beside the estimate's total; continued on further pages as needed.
std::vector<PlanPage> cutListPages(const CutList& list, const CuttingPlan& plan, const MaterialsEstimate& estimate,
                                   const TextMeasure& measure);
// Pages 9 to 17: build phase `index` (0 to 8) of BUILD_PHASES, its steps wrapped to the page.
PlanPage phasePage(std::size_t index, const PlanValues& values, const TextMeasure& measure);

} // namespace tc
