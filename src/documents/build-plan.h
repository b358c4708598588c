// The build plan document as a page model: seventeen US Letter pages composed from a design, its
// materials estimate and the date, with images placed by capture key; and the documents built
// from it with prices. Pure: the views are rendered and the PDF written elsewhere.
#pragma once

#include "page-model.h"
#include "plan-pages.h"
#include "shed-materials.h"

#include <optional>
#include <string_view>

namespace tc {

// The seventeen pages, each the header band, its body and the footer: the cover, the framing
// elevations, floor, wall and roof framing, connection details, openings by wall, the materials
// list and the nine build phases. `estimate` is nothing when it could not be computed (page 8 then
// says so); `date` is printed as given in every footer. `measure` gives the fonts' text widths.
PlanDocument composeBuildPlan(const ShedConfig& design, const std::optional<MaterialsEstimate>& estimate,
                              std::string_view date, const TextMeasure& measure);

// The build plan followed by every opening (openingsListPages), the priced materials
// (pricedMaterialsPages), the cut list, cutting plan and priced cut list (cutListPages), the
// sheet layouts (sheetLayoutPages), the pieces' labels (labelPages, bare pages for sticker sheets), the
// structure checks under the default loads (structurePage), then `drawings` (the framing
// elevations, drawn by a library
// of their own): the plan the design service hands out. Its footers count all its pages.
PlanDocument composePricedBuildPlan(const ShedConfig& design, const MaterialsEstimate& estimate,
                                    std::vector<PlanPage> drawings, std::string_view date,
                                    const TextMeasure& measure);

// The pieces' labels alone, for a sheet of stickers in the printer: labelPages of `list`.
PlanDocument composeLabelsDocument(const CutList& list, const TextMeasure& measure);

// The materials document: the priced materials, the lumber as the cutting plan buys it for the
// design's framing, under "{name} — Materials" footers.
PlanDocument composeMaterialsDocument(const ShedConfig& design, const MaterialsEstimate& estimate,
                                      std::string_view date, const TextMeasure& measure);

} // namespace tc
