/*
 * Folds the cutting plan's single boards into one line per size and stock length, appends lengths
 * without a price and then sheets, and totals them with the estimate's other goods.
 * completeMaterialsOf makes the plan from a design and passes it to completeMaterials. The three
 * text helpers word a finished line, using its sheet and priced flags to choose the form.
 */
#include "complete-materials.h"

#include "json-text.h"
#include "money-text.h"

#include <algorithm>

namespace tc {

std::string boughtLineItem(const BoughtLine& line) {
    if (line.sheet) return line.size + " (" + std::to_string(line.parts) + " parts)";
    return line.size + " lumber (" + plainNumberText(line.stockFt) + "' boards)";
}

std::string boughtLineQuantity(const BoughtLine& line) {
    return std::to_string(line.count) + (line.sheet ? " sheets" : " pcs");
}

std::string boughtLineMoney(const BoughtLine& line, double amount) {
    // The flag decides, not the amount, so a priced line costing 0 still shows as money.
    return line.priced ? moneyText(amount) : std::string(PRICE_NOT_LISTED);
}

CompleteMaterials completeMaterials(const MaterialsEstimate& estimate, const CuttingPlan& plan) {
    CompleteMaterials complete;
    for (const Board& board : plan.boards) {
        auto same = std::find_if(complete.lumber.begin(), complete.lumber.end(), [&](const BoughtLine& line) {
            return line.size == board.size && line.stockFt == board.stockFt;
        });
        // A new line starts at count 0 and cost 0 because the statements below add this board too:
        // three 8 ft boards at 4.98 end as count 3, cost 14.94.
        if (same == complete.lumber.end())
            same = complete.lumber.insert(
                complete.lumber.end(),
                BoughtLine{std::string(board.size), board.stockFt, 0, 0, board.price, 0});
        ++same->count;
        same->cost += board.price;
    }
    // Whole pieces longer than any priced length: listed at the board they need, without a price.
    for (const UnpricedLength& piece : plan.unpricedLengths) {
        auto same = std::find_if(complete.lumber.begin(), complete.lumber.end(), [&](const BoughtLine& line) {
            // Requiring an unpriced line keeps these pieces from raising the count of a priced
            // line without raising its cost.
            return !line.priced && line.size == piece.size && line.stockFt == piece.stockFt;
        });
        if (same == complete.lumber.end())
            same = complete.lumber.insert(complete.lumber.end(),
                                          BoughtLine{std::string(piece.size), piece.stockFt, 0, 0, 0, 0, false, false});
        same->count += piece.count;
    }
    // The plan gives the price of the whole sheet line, so the unit price is a division, guarded
    // against zero sheets: 128.94 for 3 sheets gives 42.98 each.
    for (const SheetLine& sheet : plan.sheets)
        complete.lumber.push_back({sheet.key, 0, sheet.sheets, sheet.parts,
                                   sheet.sheets > 0 ? sheet.price / sheet.sheets : 0, sheet.price, true});
    complete.lumberCost = plan.totalCost;
    // The estimate's own lumber stays out of this sum, since the plan's total takes its place.
    for (const auto* map : {&estimate.sheets, &estimate.roofing, &estimate.trim, &estimate.hardware})
        for (const auto& [label, line] : *map) complete.otherCost += line.cost;
    complete.totalCost = complete.otherCost + complete.lumberCost;
    complete.unpricedMarks = static_cast<int>(plan.unpriced.size());
    return complete;
}

CompleteMaterials completeMaterialsOf(const ShedConfig& design, const MaterialsEstimate& estimate,
                                      const PriceCatalog& prices) {
    const CutList list = cutListOf(generateShedPieces(design));
    PlanOptions options;
    options.prices = &prices;
    return completeMaterials(estimate, planCuts(list, options));
}

} // namespace tc
