// The materials summary of the settings panel: an "Item" / "Qty" table of the estimate of the
// last rebuild, with the build-plan button under it.
#pragma once

#include "shed-materials.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace tc {

struct MaterialsRow {
    std::string item;
    std::string qty;
    bool operator==(const MaterialsRow&) const = default;
};

// The table rows in display order: each lumber size ("2x4 lumber", "38 pcs"), each sheet good
// ("12 sheets"), then roofing, trim and hardware with their bare counts.
std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate);

class MaterialsSummary : public QWidget {
  public:
    // Reads "Adjust design to see materials..." until the first estimate; `onBuildPlan`
    // (getBuildPlan) runs from the button shown with the table.
    explicit MaterialsSummary(std::function<void()> onBuildPlan, QWidget* parent = nullptr);

    // Replaces the content with the table of `estimate`; called after every rebuild.
    void showEstimate(const MaterialsEstimate& estimate);

  private:
    void replaceContent(QWidget* content);

    std::function<void()> onBuildPlan_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
};

} // namespace tc
