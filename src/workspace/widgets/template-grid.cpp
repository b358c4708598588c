/*
 * Fills a two-column card picker from the template cards, beginning with the default template
 * marked.
 */
#include "template-grid.h"

namespace tc {

TemplateGrid::TemplateGrid(std::function<void(std::string_view)> onPick, QWidget* parent)
    : CardPicker("Templates", 2, std::move(onPick), parent) {
    markTemplate(DEFAULT_TEMPLATE_ID);
}

void TemplateGrid::markTemplate(std::string_view templateId) {
    showCards(templateCards(templateId));
}

} // namespace tc
