/*
 * Shows the roof types as cards, first for the default design, then for each refreshed one.
 */
#include "roof-picker.h"

namespace tc {

RoofPicker::RoofPicker(std::function<void(std::string_view)> onPick, QWidget* parent)
    : CardPicker("Roof Type", 3, std::move(onPick), parent) {
    refresh(DEFAULTS);
}

void RoofPicker::refresh(const ShedConfig& config) {
    showCards(roofTypeCards(config));
}

} // namespace tc
