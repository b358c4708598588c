// The materials summary of the live design: the takeoff of the last rebuild as table rows,
// worked out only when someone asks for it (the summary is shown, a build plan is made), so a
// slider step never pays for an estimate nobody sees.
#pragma once

#include "shed-materials.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

struct MaterialsRow {
    std::string item;
    std::string qty;
    bool operator==(const MaterialsRow&) const = default;
};

// The table rows in display order: each lumber size ("2x4 lumber", "38 pcs"), each sheet good
// ("12 sheets"), then roofing, trim and hardware with their bare counts.
std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate);

class MaterialsSummary {
  public:
    // A rebuild produced `members` for `design`: any estimate held is out of date.
    void designChanged(std::vector<MemberRecord> members, const ShedConfig& design);
    bool hasDesign() const { return hasDesign_; }
    // The member list of the last rebuild; empty before the first.
    const std::vector<MemberRecord>& members() const { return members_; }
    // The estimate of the last rebuild, computed now if it is out of date. Before the first
    // rebuild it is the estimate of an empty member list for the defaults.
    const MaterialsEstimate& estimate();
    std::vector<MaterialsRow> rows() { return materialsSummaryRows(estimate()); }
    // The prices the estimate is worked out at: the built-in catalog until others are set.
    const PriceCatalog& prices() const { return prices_; }
    void setPrices(PriceCatalog prices);

  private:
    PriceCatalog prices_ = PRICE_CATALOG;
    std::vector<MemberRecord> members_;
    ShedConfig design_ = DEFAULTS;
    bool hasDesign_ = false;
    std::optional<MaterialsEstimate> estimate_;
};

} // namespace tc
