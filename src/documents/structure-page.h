// The complete plan's "Structure" page: the loads the framing was checked for, a line per member
// group with its span against the span allowed and its verdict, the fixes for what fails, and what
// was checked, with the reminder that local codes govern.
#pragma once

#include "plan-pages.h"
#include "structure-loads.h"

namespace tc {

// The page for `design` checked under `loads`; lines that would run into the footer wrap to none
// (the page holds every group of the largest design with room to spare).
PlanPage structurePage(const ShedConfig& design, const StructureLoads& loads, const TextMeasure& measure);

} // namespace tc
