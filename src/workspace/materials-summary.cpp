#include "materials-summary.h"

#include "json-text.h"

namespace tc {

std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate) {
    std::vector<MaterialsRow> rows;
    for (const auto& [size, line] : estimate.lumber)
        rows.push_back({size + " lumber", jsNumberText(line.count) + " pcs"});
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
    estimate_.reset();
}

void MaterialsSummary::setPrices(PriceCatalog prices) {
    prices_ = std::move(prices);
    estimate_.reset();
}

const MaterialsEstimate& MaterialsSummary::estimate() {
    if (!estimate_) estimate_ = estimateMaterials(members_, design_, prices_);
    return *estimate_;
}

} // namespace tc
