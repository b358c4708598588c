/*
 * Turns the siding, roof type and template tables into lists of picker cards, marking the card
 * whose id equals the current choice.
 */
#include "design-pickers.h"

namespace tc {

const std::array<SidingOption, 1> SIDING_OPTIONS = {{
    {"T1-11", "T1-11", "#c8a96e", "5/8\" grooved plywood — combined sheathing & finish"},
}};

const std::array<RoofTypeOption, 3> ROOF_TYPES = {
    {{"gable", "Gable"}, {"gambrel", "Gambrel"}, {"shed", "Shed"}}};

std::vector<PickerCard> sidingCards(const ShedConfig& config) {
    std::string siding = textOr(config, "SIDING", "");
    // The cards view the string literals in the table, not the local text, so they outlive this
    // function.
    std::vector<PickerCard> cards;
    for (const SidingOption& o : SIDING_OPTIONS)
        cards.push_back({o.id, o.name, o.description, o.swatch, o.id == siding});
    return cards;
}

std::vector<PickerCard> roofTypeCards(const ShedConfig& config) {
    std::string roofType = textOr(config, "ROOF_TYPE", "gable");
    std::vector<PickerCard> cards;
    // The comparison is exact: "gambrel" marks the second card, "Gambrel" none.
    for (const RoofTypeOption& o : ROOF_TYPES) cards.push_back({o.id, o.label, {}, {}, o.id == roofType});
    return cards;
}

std::vector<PickerCard> templateCards(std::string_view templateId) {
    std::vector<PickerCard> cards;
    for (const DesignTemplate& t : TEMPLATES)
        cards.push_back({t.id, t.name, t.description, {}, t.id == templateId});
    return cards;
}

} // namespace tc
