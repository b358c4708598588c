// The pickers of the picker container: siding, roof type and template, as lists of cards with
// the design's current choice marked.
#pragma once

#include "shed-templates.h"

#include <array>
#include <string_view>
#include <vector>

namespace tc {

struct SidingOption {
    std::string_view id; // the SIDING value it stores
    std::string_view name;
    std::string_view swatch;
    std::string_view description;
};

extern const std::array<SidingOption, 1> SIDING_OPTIONS;

struct RoofTypeOption {
    std::string_view id; // the ROOF_TYPE value it stores
    std::string_view label;
};

extern const std::array<RoofTypeOption, 3> ROOF_TYPES;

// One button of a picker. Pressing it applies `id` (chooseSiding, chooseRoofType,
// selectTemplate).
struct PickerCard {
    std::string_view id;
    std::string_view title;
    std::string_view detail; // the description under the title; may be empty
    std::string_view swatch; // a colour, or empty for none
    bool marked;
};

// SIDING_OPTIONS; the one equal to the design's SIDING is marked.
std::vector<PickerCard> sidingCards(const ShedConfig& config);

// ROOF_TYPES; the design's ROOF_TYPE is marked, "gable" when the design has none.
std::vector<PickerCard> roofTypeCards(const ShedConfig& config);

// TEMPLATES in table order; the one of `templateId` is marked.
std::vector<PickerCard> templateCards(std::string_view templateId);

} // namespace tc
