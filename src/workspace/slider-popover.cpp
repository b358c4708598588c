/*
 * Fills a slider popover's content from the design and the parameter metadata, and tracks which
 * popover is open so that a press on a value box opens, swaps or closes.
 */
#include "slider-popover.h"

#include "json-text.h"

namespace tc {

std::string SliderSpec::valueText(double n) const {
    return jsNumberText(n) + unit;
}

std::optional<SliderSpec> paramSliderSpec(const ShedConfig& config, std::string_view key) {
    const ParamMeta* meta = findParamMeta(key);
    if (!meta) return std::nullopt;
    return SliderSpec{.id = std::string(key),
                      .label = std::string(meta->label),
                      .unit = std::string(meta->unit),
                      .min = meta->min,
                      .max = meta->max,
                      .step = meta->step,
                      .value = numberOr(config, key, meta->min)};
}

SliderPopoverToggle::Action SliderPopoverToggle::press(std::string_view id) {
    if (open_ && *open_ == id) {
        open_.reset();
        return Action::Close;
    }
    // Chosen before open_ is overwritten, because it depends on whether another popover was open.
    Action action = open_ ? Action::Swap : Action::Open;
    open_ = std::string(id);
    return action;
}

} // namespace tc
