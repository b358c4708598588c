/*
 * Joins a fixed table of keys, labels, units and steps with the min and max looked up in the
 * parameter metadata, so bounds are not repeated here. The joined array is built on the first
 * lookup and then shared, and lookups index it by enum value. The text function relies only on the
 * unit of the entry it is given.
 */
#include "design-properties.h"

#include "json-text.h"
#include "shed-templates.h"

#include <string>

namespace tc {

namespace {

struct Row {
    Property property;
    std::string_view key;
    std::string_view label;
    PropertyUnit unit;
    std::string_view rangeKey; // the PARAM_META entry giving min and max
    double step;
};

// Rows must stay in the order of the Property enum, because propertyInfo uses the enum value as
// the index; a swapped pair would give each property the other's key and range.
constexpr Row ROWS[] = {
    {Property::width, "WIDTH", "width", PropertyUnit::feet, "WIDTH", 2},
    {Property::depth, "DEPTH", "depth", PropertyUnit::feet, "DEPTH", 2},
    {Property::wallHeight, "WALL_HEIGHT", "wall height", PropertyUnit::feet, "WALL_HEIGHT", 1},
    {Property::pitch, "ROOF_PITCH", "roof pitch", PropertyUnit::pitch, "ROOF_PITCH", 2},
    {Property::eaveOverhang, "OVERHANG_EAVE", "eave overhang", PropertyUnit::feet, "OVERHANG_EAVE", 0.5},
    {Property::rakeOverhang, "OVERHANG_RAKE", "rake overhang", PropertyUnit::feet, "OVERHANG_RAKE", 0.25},
    {Property::ridge, "RIDGE_POSITION", "ridge position", PropertyUnit::fraction, "RIDGE_POSITION", 0.1},
    {Property::studSpacing, "STUD_SPACING", "stud spacing", PropertyUnit::inches, "STUD_SPACING", 4},
    {Property::rafterSpacing, "RAFTER_SPACING", "rafter spacing", PropertyUnit::inches, "STUD_SPACING", 4},
    {Property::lowerPitch, "LOWER_PITCH", "lower pitch", PropertyUnit::pitch, "LOWER_PITCH", 2},
    {Property::upperPitch, "UPPER_PITCH", "upper pitch", PropertyUnit::pitch, "UPPER_PITCH", 1},
    {Property::gambrelBreak, "GAMBREL_BREAK", "gambrel break", PropertyUnit::fraction, "GAMBREL_BREAK", 0.1},
};

std::array<PropertyInfo, std::size(ROWS)> makeInfos() {
    std::array<PropertyInfo, std::size(ROWS)> infos{};
    for (std::size_t i = 0; i < std::size(ROWS); ++i) {
        const Row& r = ROWS[i];
        // Looked up by rangeKey, not key: RAFTER_SPACING gets its bounds from STUD_SPACING this
        // way.
        const ParamMeta* meta = findParamMeta(r.rangeKey);
        infos[i] = {r.property, r.key, r.label, r.unit, meta->min, meta->max, r.step};
    }
    return infos;
}

} // namespace

const PropertyInfo& propertyInfo(Property property) {
    // Initialised once, so returned references stay valid until the program exits.
    static const auto infos = makeInfos();
    return infos[static_cast<std::size_t>(property)];
}

std::string propertyValueText(const PropertyInfo& info, double value) {
    std::string number = plainNumberText(value);
    switch (info.unit) {
    case PropertyUnit::feet:
        return number + "'";
    case PropertyUnit::inches:
        return number + "\" on center";
    case PropertyUnit::pitch:
        return number + "/12";
    case PropertyUnit::fraction:
        return number;
    }
    // Reached only if unit holds a value outside the enumerators.
    return number;
}

} // namespace tc
