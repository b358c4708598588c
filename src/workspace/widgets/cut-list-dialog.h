// The cut list of the design in the window: every framing piece by size under its mark, with its
// count, length, end cuts and where it goes; beside it the cutting plan, one bar per board bought;
// above them the boards, the waste and the price of buying them.
#pragma once

#include "cutting-plan.h"
#include "modal-overlay.h"

class QLabel;
class QTableWidget;

namespace tc {

class BoardBars;

class CutListDialog : public ModalOverlay {
  public:
    explicit CutListDialog(QWidget* window);

    // Shows `list` and the plan of buying it.
    void showCutList(CutList list);

    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    const CuttingPlan& plan() const { return plan_; }

  private:
    void fillTable();

    CutList list_;
    CuttingPlan plan_{}; // refers to list_'s marks
    QLabel* summary_;
    QTableWidget* table_;
    QLabel* notes_;
    BoardBars* bars_;
};

// "75 boards and 1 sheet · 11.3 % waste · $1,121.78": what the plan buys, as one line.
QString cuttingPlanSummary(const CuttingPlan& plan);

} // namespace tc
