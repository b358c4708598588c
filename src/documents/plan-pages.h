// The bodies of the build plan's seventeen pages: what each page draws between its header and its
// footer, and the title and subtitle its header shows. Positions are in points from the top-left
// corner of a US Letter page; images are placed by capture key (plan-captures.h).
#pragma once

#include "complete-materials.h"
#include "cutting-plan.h"
#include "page-model.h"
#include "plan-values.h"
#include "shed-materials.h"
#include "sheet-surfaces.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

// The takeoff and the complete list built on it (framing lumber as the cutting plan buys it).
struct PlanMaterials {
    MaterialsEstimate estimate;
    CompleteMaterials complete;
};

struct PlanPage {
    std::string title;
    std::string subtitle;
    Page body;
    // Printed edge to edge on a sheet of stickers: a header band or footer would print across the
    // labels, so the page has neither (it still counts in the other pages' footers).
    bool bare = false;
};

// Page 1: the isometric view and the project specs.
PlanPage coverPage(const ShedConfig& design, const PlanValues& values);

// Page 2: the four walls' views, front and back above left and right.
PlanPage elevationsPage();

// Pages 3 to 5: a top view, an isometric view and the framing notes of the floor, the walls and
// the roof. A note wider than the page goes on in a second line.
enum class FramingPart { floor, walls, roof };
PlanPage framingPage(FramingPart part, const PlanValues& values, const TextMeasure& measure);

// Page 6: the corner, eave and ridge (or, for a single slope, high wall) views with their notes.
PlanPage connectionsPage(const PlanValues& values);

// Page 7: each wall's doors and windows, south, north, east, west. Lines that would run below 712
// points are left out with the walls after them, and a last line says how many openings are not
// listed and that the complete plan lists them.
PlanPage openingsPage(const ShedConfig& design, const PlanValues& values);

// The complete plan's list of every opening, wall by wall as on page 7, on as many pages as needed.
std::vector<PlanPage> openingsListPages(const ShedConfig& design, const PlanValues& values);

// Page 8: the materials in five groups, the lumber as the cutting plan buys it, ending before the
// footer; without materials (they could not be computed) a one-line message instead.
PlanPage materialsPage(const std::optional<PlanMaterials>& materials);

// The priced materials: the complete lumber and every other line of the estimate with its
// quantity, unit price and cost, in the five groups, continued on further pages as needed, then
// the complete total.
std::vector<PlanPage> pricedMaterialsPages(const PlanMaterials& materials);

// The cut list by size and mark, the cutting plan as a bar per board, and the plan's boards and
// sheets priced (`complete`'s lumber), beside the complete total; continued on further pages as
// needed.
std::vector<PlanPage> cutListPages(const CutList& list, const CuttingPlan& plan,
                                   const CompleteMaterials& complete, const TextMeasure& measure);

// The sheets of each takeoff line by layout and by area, then each layout: the surface with its
// members, seams, openings and each piece marked with the number of its sheet, and every sheet that
// gives cut pieces drawn with them in place; continued on further pages as needed. Layouts
// without pieces are left out.
std::vector<PlanPage> sheetLayoutPages(const std::vector<SheetLayout>& layouts,
                                       const std::vector<SheetCount>& counts, const TextMeasure& measure);

// Labels on a sheet of 30 stickers, three across and ten down.
inline constexpr std::size_t LABELS_PER_SHEET = 30;

// One sticker per piece of `list` (a mark of count n gives n, numbered "1 of n"), by size as the
// cut list shows them: the mark, the count, the size and length, the end cuts and where the piece
// goes, on as many bare pages as it takes; none for an empty list.
std::vector<PlanPage> labelPages(const CutList& list, const TextMeasure& measure);

// Pages 9 to 17: build phase `index` (0 to 8) of BUILD_PHASES, its steps wrapped to the page.
PlanPage phasePage(std::size_t index, const PlanValues& values, const TextMeasure& measure);

} // namespace tc
