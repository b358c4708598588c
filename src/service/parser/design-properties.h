// The numeric design keys the assistant can set by name, with the ranges it keeps them in and the
// step a bare "wider" or "steeper" takes.
#pragma once

#include <array>
#include <string_view>

namespace tc {

enum class Property {
    width,
    depth,
    wallHeight,
    pitch,
    eaveOverhang,
    rakeOverhang,
    ridge,
    studSpacing,
    rafterSpacing,
    lowerPitch, // a gambrel's two slopes and the knee between them
    upperPitch,
    gambrelBreak
};

enum class PropertyUnit { feet, inches, pitch, fraction };

struct PropertyInfo {
    Property property;
    std::string_view key;   // the ShedConfig key
    std::string_view label; // as the sentence names it: "the wall height to 8'"
    PropertyUnit unit;
    double min;
    double max;
    double step; // what one bare comparative adds or takes away
};

// One entry per Property, in enum order. Bounds are the sliders' (PARAM_META) where the key has a
// slider; rafter spacing takes the stud spacing's range, as both are framing spacings.
const PropertyInfo& propertyInfo(Property property);

// The value written in the sentence with its unit: 12', 24", 6/12, 0.4.
std::string propertyValueText(const PropertyInfo& info, double value);

} // namespace tc
