// The roof picker: one card per roof type, the design's roof type marked.
#pragma once

#include "card-picker.h"
#include "shed-templates.h"

namespace tc {

class RoofPicker : public CardPicker {
  public:
    // A press on a card hands its id to `onPick` (chooseRoofType).
    explicit RoofPicker(std::function<void(std::string_view id)> onPick, QWidget* parent = nullptr);

    // Marks the design's roof type (refreshRoofPicker).
    void refresh(const ShedConfig& config);
};

} // namespace tc
