/*
 * Turns stored numbers into display text. Each function picks a conversion by comparing the unit
 * string, with feet or the imperial rows as the fall-through, then leaves the digits to the plain
 * text helpers. The overlay and the summary read their sizes through the same two fallback
 * functions, so they agree on an incomplete design.
 */
#include "units.h"

#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

constexpr double FEET_TO_METRES = 0.3048;
constexpr double SQFT_TO_SQM = 0.092903;
constexpr double INCH_TO_MM = 25.4;

// Keys whose stored value is in feet. STUD_SPACING stays out because it is stored in inches; a key
// missing here is printed without conversion.
bool isFeetLength(std::string_view key) {
    return key == "WIDTH" || key == "DEPTH" || key == "WALL_HEIGHT" || key == "OVERHANG_EAVE" ||
           key == "OVERHANG_RAKE";
}

// Plan size used by the overlay and the summary: unset or 0 falls back to the defaults.
double planWidth(const ShedConfig& c) {
    return nonZeroOr(c, "WIDTH", 10);
}
double planDepth(const ShedConfig& c) {
    return nonZeroOr(c, "DEPTH", 16);
}

} // namespace

std::string _formatVal(std::string_view key, double value, std::string_view units) {
    if (isFeetLength(key)) {
        if (units == "in") {
            double inches = value * 12;
            // Whole inches drop the decimal: 7.5 ft gives 90, while 0.3 ft gives 3.6.
            return (inches == std::floor(inches) ? plainNumberText(inches) : plainFixedText(inches, 1)) +
                   "\"";
        }
        if (units == "m") return plainFixedText(value * FEET_TO_METRES, 2) + "m";
        return plainNumberText(value) + "'";
    }
    if (key == "ROOF_PITCH") return plainNumberText(value) + "/12";
    return plainNumberText(value);
}

std::string dimensionOverlayText(const ShedConfig& config, std::string_view units) {
    double w = planWidth(config), d = planDepth(config);
    if (units == "in") return plainNumberText(w * 12) + "\" × " + plainNumberText(d * 12) + "\"";
    if (units == "m")
        return plainFixedText(w * FEET_TO_METRES, 2) + "m × " + plainFixedText(d * FEET_TO_METRES, 2) + "m";
    return plainNumberText(w) + "' × " + plainNumberText(d) + "'";
}

UnitRows specsUnitRows(const ShedConfig& config, std::string_view units) {
    double w = planWidth(config), d = planDepth(config);
    double spacing = nonZeroOr(config, "STUD_SPACING", 16);
    // Adding 0.5 before floor rounds to the nearest millimetre: 16 × 25.4 = 406.4 becomes 406.
    if (units == "m")
        return {"Area", plainFixedText(w * d * SQFT_TO_SQM, 1) + " m²",
                plainNumberText(std::floor(spacing * INCH_TO_MM + 0.5)) + " mm O.C."};
    return {"Square Footage", plainFixedText(w * d, 0) + " ft²", plainNumberText(spacing) + "\" O.C."};
}

std::string editableValueText(std::string_view key, double value) {
    const ParamMeta* meta = findParamMeta(key);
    // A key without metadata gets the bare number.
    return plainNumberText(value) + (meta ? std::string(meta->unit) : "");
}

} // namespace tc
