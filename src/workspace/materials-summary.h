// The materials summary of the live design: the takeoff of the last rebuild as table rows,
// worked out only when someone asks for it (the summary is shown, a build plan is made), so a
// slider step never pays for an estimate nobody sees.
#pragma once

#include "complete-materials.h"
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

// The table rows in display order: the lumber as the cutting plan buys it ("2x4 lumber (8'
// boards)", "38 pcs"), each sheet good ("12 sheets"), then roofing, trim and hardware with their
// bare counts.
std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate,
                                               const CompleteMaterials& complete);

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
    // The estimate completed with the framing lumber of the design, computed now if out of date.
    const CompleteMaterials& complete();
    std::vector<MaterialsRow> rows() { return materialsSummaryRows(estimate(), complete()); }
    // The prices the estimate is worked out at: the built-in catalog until others are set.
    const PriceCatalog& prices() const { return prices_; }
    void setPrices(PriceCatalog prices);

  private:
    PriceCatalog prices_ = PRICE_CATALOG;
    std::vector<MemberRecord> members_;
    ShedConfig design_ = DEFAULTS;
    bool hasDesign_ = false;
    std::optional<MaterialsEstimate> estimate_;
    std::optional<CompleteMaterials> complete_;
};

} // namespace tc
