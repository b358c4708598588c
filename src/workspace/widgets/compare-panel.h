// The compare panel: what differs between a saved design and the current shed, a row a
// difference under its section, in three columns (what, the saved value, the current value).
#pragma once

#include "comparison-rows.h"
#include "floating-panel.h"

#include <functional>
#include <string>
#include <vector>

namespace tc {

// The button on a saved design's row, in the shed dropdown and the designs panel, that opens it.
inline constexpr std::string_view COMPARE_BUTTON_LABEL = "⇄";
inline constexpr std::string_view COMPARE_BUTTON_TOOLTIP = "Compare with current";

class ComparePanel : public FloatingPanel {
  public:
    // Hidden until shown; the close button runs `onClose`.
    ComparePanel(std::function<void()> onClose, QWidget* parent = nullptr);

    // Shows `sections` (none: a note that the designs are the same) under a title naming both.
    void showComparison(const std::string& savedName, const std::string& currentName,
                        const std::vector<ComparisonSection>& sections);
    // The difference rows shown (section titles and the header not counted).
    int differenceRows() const { return differenceRows_; }

    // Sized to its content over `window`, centred in what lies right of x = `left`, below the
    // buttons at the top and at most down to the window's bottom margin (the body scrolls beyond).
    void placeIn(QSize window, int left);

  private:
    QWidget* table_ = nullptr;
    int differenceRows_ = 0;
};

} // namespace tc
