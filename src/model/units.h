// Display units. The design always stores feet, inches and rise per 12; the unit system only
// changes how a few lengths are written, and never converts or rounds a stored value. Every text
// here writes its numbers in plain digits, never in exponent form, however large or small.
#pragma once

#include "shed-templates.h"

#include <string>
#include <string_view>

namespace tc {

inline constexpr double INCHES_PER_FOOT = 12;

// Key-value store key holding the chosen unit system: "ft", "in" or "m".
inline constexpr std::string_view UNITS_STORE_KEY = "_tc_units";
inline constexpr std::string_view DEFAULT_UNITS = "ft";

// The value label of a slider parameter in the given unit system. Lengths in feet become feet
// ("7.5'"), inches ("90\"", "3.6\"") or metres ("2.29m"); pitch is "5/12" everywhere; any other
// key is the bare number. An unknown unit system writes feet.
std::string formatVal(std::string_view key, double value, std::string_view units);

// The dimension overlay text for a design: "10' × 16'", "120\" × 192\"" or "3.05m × 4.88m".
std::string dimensionOverlayText(const ShedConfig& config, std::string_view units);

// The two rows of the specs summary that follow the unit system.
struct UnitRows {
    std::string areaLabel;        // "Square Footage" or "Area"
    std::string areaValue;        // "160 ft²" or "14.9 m²"
    std::string studSpacingValue; // "16\" O.C." or "406 mm O.C."
};
UnitRows specsUnitRows(const ShedConfig& config, std::string_view units);

// An editable summary value: the stored number followed by its slider unit ("10ft", "5/12"),
// whatever the unit system.
std::string editableValueText(std::string_view key, double value);

} // namespace tc
