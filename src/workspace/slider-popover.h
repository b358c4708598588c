// The floating slider popover: what it shows for a slider parameter or an ad-hoc edit, and which
// popover is open, so a second press on the same value box closes it and a press on another box
// swaps it.
#pragma once

#include "shed-templates.h"

#include <optional>
#include <string>
#include <string_view>

namespace tc {

// What one slider popover shows. `id` is the parameter key or the ad-hoc edit's id.
struct SliderSpec {
    std::string id;
    std::string label; // the header, drawn in upper case
    std::string unit;  // written straight after every number; may be empty
    double min = 0;
    double max = 0;
    double step = 1;
    double value = 0;

    // The large value text and the bound texts: the number followed by the unit ("12ft").
    std::string valueText(double n) const;
    std::string minText() const { return valueText(min); }
    std::string maxText() const { return valueText(max); }
};

// The popover of a slider parameter, set to the design's value (or the parameter's minimum when
// the design has no number there). Nothing for a key without slider metadata: no popover opens.
std::optional<SliderSpec> paramSliderSpec(const ShedConfig& config, std::string_view key);

// Which slider popover is open. At most one exists at a time, shared by every opener.
class SliderPopoverToggle {
  public:
    enum class Action {
        Open,  // nothing was open: open it
        Swap,  // another was open: close that one, then open this one
        Close, // this one was open: close it and open nothing
    };

    // A press on the value box for `id`; the state follows the returned action.
    Action press(std::string_view id);
    // The popover closed by any other way (its close button, an outside press).
    void closed() { open_.reset(); }
    bool isOpen() const { return open_.has_value(); }
    const std::optional<std::string>& openId() const { return open_; }

  private:
    std::optional<std::string> open_;
};

} // namespace tc
