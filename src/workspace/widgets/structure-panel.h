// The Structure panel: every check of the design in the window, a row each with its member, size
// and spacing, its span against the span allowed, the verdict in its colour, and for a failing
// member the fix as a button; above them the loads assumed, below them what was checked and that
// local codes govern.
#pragma once

#include "modal-overlay.h"
#include "structure-checks.h"

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace tc {

class StructurePanel : public ModalOverlay {
  public:
    // `applyFix` makes the change a fix button names.
    StructurePanel(QWidget* window, std::function<void(const StructureFix&)> applyFix);

    // Shows (or refreshes while shown) the checks of `design` under `loads`.
    void showChecks(const std::vector<MemberCheck>& checks, const ShedConfig& design,
                    const StructureLoads& loads);
    // Opens the panel; its owner fills it first.
    void open();

    QLabel* loadsLine() const { return loads_; }
    QLabel* disclaimer() const { return disclaimer_; }
    // The fix buttons in row order.
    const std::vector<QPushButton*>& fixButtons() const { return fixButtons_; }
    // The verdict texts in row order.
    const std::vector<QLabel*>& verdicts() const { return verdicts_; }

  private:
    std::function<void(const StructureFix&)> applyFix_;
    QLabel* loads_;
    QWidget* rowsHost_;
    QGridLayout* rows_ = nullptr;
    QLabel* disclaimer_;
    std::vector<QPushButton*> fixButtons_;
    std::vector<QLabel*> verdicts_;
};

// The colour of a verdict: the accent, the warning amber, the danger red.
QColor verdictColour(Verdict verdict);

} // namespace tc
