/*
 * Builds the one-page materials list: a heading row, then titled groups of items with their
 * quantities. Lumber comes from the complete materials as bought lines, the other groups from the
 * estimate's line maps; both are first turned into the same name and quantity pairs, so one loop
 * draws them all. A single y runs down through the groups and decides where the list ends.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

#include "json-text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tc {

namespace {

// The list stops once its next line would start below this, clear of the footer.
constexpr double MATERIALS_BOTTOM = 732;
constexpr double QUANTITY_X = 496;

struct Entry {
    std::string name, quantity;
};

struct Group {
    // A view, not a copy: the titles are string literals, which outlive the groups.
    std::string_view title;
    std::vector<Entry> entries;
};

std::vector<Entry> entriesOf(const LineMap<EstimateLine>& lines, std::string_view unit) {
    std::vector<Entry> entries;
    for (const auto& [label, line] : lines) entries.push_back({label, quantityText(line.count, unit)});
    return entries;
}

std::vector<Entry> lumberEntries(const CompleteMaterials& complete) {
    std::vector<Entry> entries;
    for (const BoughtLine& line : complete.lumber)
        entries.push_back({boughtLineItem(line), boughtLineQuantity(line)});
    return entries;
}

} // namespace

PlanPage materialsPage(const std::optional<PlanMaterials>& materials) {
    PlanPage page{"Materials List", "Free-tier estimate", {}};
    PageWriter w(page.body);
    w.text("Item", 36, 80, FontFace::bold, 11, PLAN_BODY);
    w.text("Quantity", QUANTITY_X, 80, FontFace::bold, 11, PLAN_BODY);
    w.line(36, 86, 576, 86, PLAN_MUTED);
    if (!materials) {
        w.text("Materials not available — open the design first.", 36, 98, FontFace::regular, 10, PLAN_MUTED);
        // Returning here is what lets the code below dereference materials.
        return page;
    }
    const MaterialsEstimate* estimate = &materials->estimate;
    const Group groups[] = {
        {"Lumber", lumberEntries(materials->complete)},
        {"Sheet Goods", entriesOf(estimate->sheets, "sheets")},
        {"Roofing", entriesOf(estimate->roofing, "")},
        {"Trim", entriesOf(estimate->trim, "")},
        {"Hardware", entriesOf(estimate->hardware, "")},
    };
    double y = 98;
    for (const Group& group : groups) {
        // An empty group takes neither a title nor any space.
        if (group.entries.empty()) continue;
        if (y > MATERIALS_BOTTOM) break;
        w.text(std::string(group.title), 36, y, FontFace::bold, 10, PLAN_ACCENT);
        y += 14;
        for (const Entry& entry : group.entries) {
            // A line at exactly 732 is still drawn.
            if (y > MATERIALS_BOTTOM) return page;
            w.text(entry.name, 42, y, FontFace::regular, 10, PLAN_BODY);
            w.text(entry.quantity, QUANTITY_X, y, FontFace::regular, 10, PLAN_BODY);
            y += 12;
        }
        // With two entries, a title at 98 puts them at 112 and 124, and the next title at 142.
        y += 6;
    }
    return page;
}

} // namespace tc
