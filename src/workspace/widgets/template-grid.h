// The template grid: one card per template in table order, its name over its description, the current
// template marked.
#pragma once

#include "card-picker.h"
#include "shed-templates.h"

namespace tc {

class TemplateGrid : public CardPicker {
  public:
    // A press on a card hands its id to `onPick` (selectTemplate).
    explicit TemplateGrid(std::function<void(std::string_view id)> onPick, QWidget* parent = nullptr);

    // Marks the card of the current template id, after a template choice, a design switch or a restore.
    void markTemplate(std::string_view templateId);
};

} // namespace tc
