// The cut list of the design in the window: every framing piece by size under its mark, with its
// count, length, end cuts and where it goes; beside it the cutting plan, one bar per board bought,
// the saw set-ups and the sheet layouts; above them the boards, the waste and the price of buying
// them.
#pragma once

#include "cutting-plan.h"
#include "modal-overlay.h"
#include "sheet-surfaces.h"

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tc {

class BoardBars;
class SheetLayoutView;

// The sheet goods of a design: each surface laid out, and the sheets by takeoff line.
struct SheetGoods {
    std::vector<SheetLayout> layouts;
    std::vector<SheetCount> counts;
};

class CutListDialog : public ModalOverlay {
  public:
    // `saveLabels` saves the labels of the list shown; without it there is no labels button.
    explicit CutListDialog(QWidget* window, std::function<void()> saveLabels = {});

    // Shows `list` and the plan of buying it at `prices`, and the layouts of `sheets`.
    void showCutList(CutList list, const PriceCatalog& prices = PRICE_CATALOG, SheetGoods sheets = {});

    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    QLabel* setups() const { return setups_; }
    QPushButton* labelsButton() const { return labelsButton_; }
    QLabel* sheetCounts() const { return sheetCounts_; }
    SheetLayoutView* sheetLayouts() const { return sheetLayouts_; }
    const CuttingPlan& plan() const { return plan_; }

  private:
    void fillTable();

    CutList list_;
    PriceCatalog prices_ = PRICE_CATALOG;
    CuttingPlan plan_{}; // refers to list_'s marks
    QLabel* summary_;
    QTableWidget* table_;
    QLabel* notes_;
    QLabel* setups_;
    BoardBars* bars_;
    QPushButton* labelsButton_;
    QLabel* sheetCounts_;
    SheetLayoutView* sheetLayouts_;
};

// The saw set-ups, one a line: "2x4 · stop at 85 1/2: 43 cuts, boards 17–59".
QString setupsText(const CuttingPlan& plan);

// The sheets of each takeoff line, one a line: "Subfloor (3/4 plywood): 5 laid out, 5 by area".
QString sheetCountsText(const std::vector<SheetCount>& counts);

// "116 boards and 1 sheet · 20.1 % waste · $1,041.66, within 0.1 % of the cheapest possible":
// what the plan buys, as one line.
QString cuttingPlanSummary(const CuttingPlan& plan);

} // namespace tc
