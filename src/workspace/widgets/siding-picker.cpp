/*
 * Shows the siding cards for DEFAULTS at first, then for each config given to refresh.
 */
#include "siding-picker.h"

namespace tc {

SidingPicker::SidingPicker(std::function<void(std::string_view)> onPick, QWidget* parent)
    : CardPicker("Siding", 1, std::move(onPick), parent) {
    refresh(DEFAULTS);
}

void SidingPicker::refresh(const ShedConfig& config) {
    showCards(sidingCards(config));
}

} // namespace tc
