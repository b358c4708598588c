// The materials table of the settings panel: "Item" / "Qty" rows of the live design's estimate,
// with the build-plan button under it. It asks for its rows only while it is shown, so rebuilds
// behind a closed panel cost nothing.
#pragma once

#include "materials-summary.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;

namespace tc {

class MaterialsTable : public QWidget {
  public:
    // `rows` yields the rows of the live design, or nothing before its first rebuild (the table
    // then reads "Adjust design to see materials..."). `onBuildPlan` (getBuildPlan) runs from the
    // button under the table; without it there is no button.
    MaterialsTable(std::function<std::optional<std::vector<MaterialsRow>>()> rows,
                   std::function<void()> onBuildPlan, QWidget* parent = nullptr);

    // The design changed: re-read the rows now if the table is shown, else when it is next shown.
    void refresh();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showRows(const std::vector<MaterialsRow>& rows);

    std::function<std::optional<std::vector<MaterialsRow>>()> rows_;
    QLabel* waiting_;
    QWidget* table_;
    QGridLayout* grid_;
    QWidget* buildPlan_ = nullptr;
    std::vector<MaterialsRow> shown_;
};

} // namespace tc
