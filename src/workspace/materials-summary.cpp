/*
 * Turns the framing and prices of a design into a bill of materials and its table rows. A new
 * design or price list only drops the two cached results; the next request works them out again,
 * the completed one on top of the plain estimate.
 */
#include "materials-summary.h"

#include "json-text.h"

namespace tc {

std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate,
                                               const CompleteMaterials& complete) {
    std::vector<MaterialsRow> rows;
    for (const BoughtLine& line : complete.lumber)
        rows.push_back({boughtLineItem(line), boughtLineQuantity(line)});
    for (const auto& [name, line] : estimate.sheets)
        rows.push_back({name, jsNumberText(line.count) + " sheets"});
    for (const auto* map : {&estimate.roofing, &estimate.trim, &estimate.hardware})
        for (const auto& [name, line] : *map) rows.push_back({name, jsNumberText(line.count)});
    return rows;
}

void MaterialsSummary::designChanged(std::vector<MemberRecord> members, const ShedConfig& design) {
    members_ = std::move(members);
    design_ = design;
    hasDesign_ = true;
    // Both caches go together, since the completed materials are built from the estimate and would
    // otherwise keep the old framing.
    estimate_.reset();
    complete_.reset();
}

void MaterialsSummary::setPrices(PriceCatalog prices) {
    prices_ = std::move(prices);
    estimate_.reset();
    complete_.reset();
}

const MaterialsEstimate& MaterialsSummary::estimate() {
    if (!estimate_) estimate_ = estimateMaterials(members_, design_, prices_);
    // The reference points into the cache, so it is good only until the next designChanged or
    // setPrices.
    return *estimate_;
}

const CompleteMaterials& MaterialsSummary::complete() {
    if (!complete_) {
        // Before the first rebuild there is no framing to buy lumber for.
        if (hasDesign_)
            complete_ = completeMaterialsOf(design_, estimate(), prices_);
        else
            complete_ = completeMaterials(estimate(), CuttingPlan{});
    }
    return *complete_;
}

} // namespace tc
