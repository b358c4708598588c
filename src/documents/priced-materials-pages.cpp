/*
 * Lays the priced materials out as table pages, with a closing total. Each material group is first
 * flattened into rows of ready text, and PricedPagesWriter then places them from the top down. Its
 * y_ is the height of the next line on the last page, and newPage resets it, so each block tests
 * its room before drawing. The printed total is the one the materials carry, not a sum of the
 * rows.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

#include "json-text.h"
#include "money-text.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

namespace {

// Rows stop above this and continue on the next page, clear of the footer.
constexpr double PRICED_BOTTOM = 740;
constexpr double PRICED_TOP = 98;
constexpr double QUANTITY_RIGHT = 400;
constexpr double UNIT_PRICE_RIGHT = 488;
constexpr double COST_RIGHT = PLAN_RIGHT;

struct PricedRow {
    std::string item, quantity, unitPrice, cost;
};

struct PricedGroup {
    std::string_view title;
    std::vector<PricedRow> rows;
};

std::vector<PricedRow> lumberRows(const CompleteMaterials& complete) {
    std::vector<PricedRow> rows;
    for (const BoughtLine& line : complete.lumber)
        rows.push_back({boughtLineItem(line), boughtLineQuantity(line), boughtLineMoney(line, line.unitPrice),
                        line.priced ? moneyText(line.cost) : "—"});
    return rows;
}

// Rows follow the map's own order. A line without a price keeps its quantity, so the reader still
// sees what to buy.
std::vector<PricedRow> lineRows(const LineMap<EstimateLine>& lines, std::string_view unit) {
    std::vector<PricedRow> rows;
    for (const auto& [name, line] : lines) {
        if (!line.priced) {
            rows.push_back({name, quantityText(line.count, unit), std::string(PRICE_NOT_LISTED), "—"});
            continue;
        }
        // The estimate's line gives a cost for the whole count, so the unit price is worked back:
        // a cost of 30 for 4 gives 7.5. A count of 0 shows a dash instead of dividing by zero.
        const std::string unitPrice = line.count > 0 ? moneyText(line.cost / line.count) : "—";
        rows.push_back({name, quantityText(line.count, unit), unitPrice, moneyText(line.cost)});
    }
    return rows;
}

// Writes rows page after page; a group title never stands alone at the foot of a page.
class PricedPagesWriter {
  public:
    std::vector<PlanPage> finish(const PlanMaterials& materials) {
        const MaterialsEstimate& estimate = materials.estimate;
        const PricedGroup groups[] = {
            {"Lumber", lumberRows(materials.complete)},
            {"Sheet Goods", lineRows(estimate.sheets, "sheets")},
            {"Roofing", lineRows(estimate.roofing, "")},
            {"Trim", lineRows(estimate.trim, "")},
            {"Hardware", lineRows(estimate.hardware, "")},
        };
        newPage();
        for (const PricedGroup& group : groups) {
            if (group.rows.empty()) continue;
            // Room for the title (14) and one row (12) is needed together. At 714 the title fits
            // and its first row lands on 728; at 715 the sum is 741 and both move on.
            if (y_ + 14 + 12 > PRICED_BOTTOM) newPage();
            PageWriter(pages_.back().body)
                .text(std::string(group.title), PLAN_LEFT, y_, FontFace::bold, 10, PLAN_ACCENT);
            y_ += 14;
            for (const PricedRow& row : group.rows) {
                if (y_ > PRICED_BOTTOM) newPage();
                // Made anew for each row, since newPage may just have added the page it has to
                // write on.
                PageWriter w(pages_.back().body);
                w.text(row.item, PLAN_LEFT + 6, y_, FontFace::regular, 10, PLAN_BODY);
                w.text(row.quantity, QUANTITY_RIGHT, y_, FontFace::regular, 10, PLAN_BODY, TextAlign::right);
                w.text(row.unitPrice, UNIT_PRICE_RIGHT, y_, FontFace::regular, 10, PLAN_BODY,
                       TextAlign::right);
                w.text(row.cost, COST_RIGHT, y_, FontFace::regular, 10, PLAN_BODY, TextAlign::right);
                y_ += 12;
            }
            y_ += 6;
        }
        // The rule, the total 16 below it and the note another 16 below that stay together:
        // starting at 700 at the latest, they end at 732.
        if (y_ + 40 > PRICED_BOTTOM) newPage();
        PageWriter w(pages_.back().body);
        w.line(PLAN_LEFT, y_, PLAN_RIGHT, y_, PLAN_MUTED);
        y_ += 16;
        w.text("Estimated total", PLAN_LEFT, y_, FontFace::bold, 11, PLAN_BODY);
        w.text(moneyText(materials.complete.totalCost), COST_RIGHT, y_, FontFace::bold, 11, PLAN_BODY,
               TextAlign::right);
        y_ += 16;
        w.text("Catalog prices before tax and delivery; confirm them with your supplier.", PLAN_LEFT, y_,
               FontFace::regular, 9, PLAN_MUTED);
        // This hands the pages over and leaves the writer without them, so a writer serves for one
        // call.
        return std::move(pages_);
    }

  private:
    // Repeats the column headings on each page, so rows that continue from the page before can
    // still be read.
    void newPage() {
        pages_.push_back({"Priced Materials", "Catalog prices", {}});
        PageWriter w(pages_.back().body);
        w.text("Item", PLAN_LEFT, 80, FontFace::bold, 11, PLAN_BODY);
        w.text("Qty", QUANTITY_RIGHT, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
        w.text("Unit price", UNIT_PRICE_RIGHT, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
        w.text("Cost", COST_RIGHT, 80, FontFace::bold, 11, PLAN_BODY, TextAlign::right);
        w.line(PLAN_LEFT, 86, PLAN_RIGHT, 86, PLAN_MUTED);
        y_ = PRICED_TOP;
    }

    std::vector<PlanPage> pages_;
    double y_ = PRICED_TOP;
};

} // namespace

std::vector<PlanPage> pricedMaterialsPages(const PlanMaterials& materials) {
    return PricedPagesWriter().finish(materials);
}

} // namespace tc
