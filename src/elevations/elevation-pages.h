// Framing elevations as pages of the printed documents (US Letter, page-model.h): the drawing
// fitted at a standard architectural scale into a landscape area under the heading, then the
// table of the marks it shows.
#pragma once

#include "framing-elevation.h"
#include "page-model.h"
#include "plan-pages.h"

#include <vector>

namespace tc {

// The body of an elevation page, for the build plan's frame: title and subtitle go in its header.
PlanPage elevationPlanPage(const ElevationDrawing& drawing);

// A page standing alone: the body under its own heading ("Front wall framing").
Page elevationPage(const ElevationDrawing& drawing);

// Every view of the design (elevationViewsOf), walls first, one page each.
std::vector<PlanPage> elevationPlanPages(const ShedConfig& config);
std::vector<Page> elevationPages(const ShedConfig& config);

// The floor and the roof framing plans (framing-plans.h), one page each; a design without a roof
// has the floor plan only.
std::vector<PlanPage> framingPlanPages(const ShedConfig& config);

} // namespace tc
