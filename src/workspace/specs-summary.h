// The specs summary of the Customize sidebar: its rows as data, and the rule that decides when
// the periodic refresh redraws them.
#pragma once

#include "color-presets.h"
#include "shed-templates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

// Display names of the SIDING values the assistant may store; looked up with the exact text.
extern const std::array<std::pair<std::string_view, std::string_view>, 5> SIDING_DISPLAY_NAMES;

// The Siding row: the display name, the stored text itself when it has none, "T1-11" when the
// design has no siding text.
std::string sidingDisplayName(const ShedConfig& config);

// One piece of a row's value: plain text, or a boxed value that opens the slider of `key`.
struct SpecsPart {
    std::string text;
    std::string_view key; // empty for plain text

    bool editable() const { return !key.empty(); }
    bool operator==(const SpecsPart&) const = default;
};

struct SpecsRow {
    std::string label;
    std::vector<SpecsPart> parts;
    // Colour rows: pressing the row opens this target's popover; `swatch` is the shown colour.
    std::optional<ColorTarget> colorTarget;
    std::string swatch;

    // The value as one line of text, as it reads when copied.
    std::string valueText() const;
};

// The boxed value of a key: the design's number (or the slider minimum when it has none) and
// the slider unit. A key without slider metadata gives the plain text "—".
SpecsPart editablePart(const ShedConfig& config, std::string_view key);

// The nine rows, top to bottom. `units` ("ft", "in", "m") changes only the area and stud
// spacing rows.
std::vector<SpecsRow> specsRows(const ShedConfig& config, std::string_view units);

// Everything the summary shows, as JSON text: equal signatures mean equal rows.
std::string specsSignature(const ShedConfig& config, std::string_view units);

// The summary's periodic refresh. Redrawing rebuilds the boxes under the pointer, so it redraws
// only on a real change, and never while a slider popover is open (the user is dragging); a
// change made meanwhile shows at the first refresh after the popover closes.
class SpecsRefresh {
  public:
    // True when the summary must be redrawn now; the signature is then taken as drawn.
    bool due(const ShedConfig& config, std::string_view units, bool sliderPopoverOpen);

  private:
    std::optional<std::string> drawn_;
};

} // namespace tc
