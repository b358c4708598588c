// The siding picker: one card per siding option with its swatch, name and description, the design's siding
// marked.
#pragma once

#include "card-picker.h"
#include "shed-templates.h"

namespace tc {

class SidingPicker : public CardPicker {
  public:
    // A press on a card hands its id to `onPick` (chooseSiding).
    explicit SidingPicker(std::function<void(std::string_view id)> onPick, QWidget* parent = nullptr);

    // Marks the design's siding (refreshSidingPicker).
    void refresh(const ShedConfig& config);
};

} // namespace tc
