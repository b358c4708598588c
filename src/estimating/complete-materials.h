// The complete materials list: the takeoff's sheet goods, roofing, trim and hardware with the
// framing lumber as the cutting plan buys it (every member of the model, by size and stock
// length), and the total of both. The takeoff alone prices only the floor system's lumber, so this
// is the list and total a person is shown.
#pragma once

#include "cutting-plan.h"
#include "shed-materials.h"

#include <string>
#include <vector>

namespace tc {

// Boards of one size and stock length, or the sheets the plan cuts its plywood parts from.
struct BoughtLine {
    std::string size;   // the catalog's key: "2x4", or a sheet's "plywood 3/4 4x8"
    double stockFt = 0; // boards: the stock length; sheets: 0
    int count = 0;      // boards or sheets
    int parts = 0;      // sheets: the parts cut from them; boards: 0
    double unitPrice = 0;
    double cost = 0;
    bool sheet = false;
    bool priced = true; // false: a length the price list lacks, listed but left out of the totals
};

struct CompleteMaterials {
    std::vector<BoughtLine> lumber; // the plan's boards in its size order, then its sheets
    double lumberCost = 0;          // the cutting plan's total
    double otherCost = 0;           // the takeoff's sheets, roofing, trim and hardware
    double totalCost = 0;           // both
    int unpricedMarks = 0;          // marks of sizes the catalog does not sell (listed, not bought)
};

// How every materials list names a line and its quantity: "2x4 lumber (8' boards)" and "38 pcs";
// "plywood 3/4 4x8 (24 parts)" and "1 sheets".
std::string boughtLineItem(const BoughtLine& line);
std::string boughtLineQuantity(const BoughtLine& line);
// `amount` of a line as money, or "price not in your list" for a line without a price.
std::string boughtLineMoney(const BoughtLine& line, double amount);

// The takeoff's non-lumber lines with `plan`'s boards and sheets in place of its lumber.
CompleteMaterials completeMaterials(const MaterialsEstimate& estimate, const CuttingPlan& plan);

// The same for the framing generateShed(design) places, planned with the default kerf at `prices`.
CompleteMaterials completeMaterialsOf(const ShedConfig& design, const MaterialsEstimate& estimate,
                                      const PriceCatalog& prices = PRICE_CATALOG);

} // namespace tc
