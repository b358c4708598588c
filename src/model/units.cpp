#include "units.h"

#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

constexpr double FEET_TO_METRES = 0.3048;
constexpr double SQFT_TO_SQM = 0.092903;
constexpr double INCH_TO_MM = 25.4;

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
            return (inches == std::floor(inches) ? jsNumberText(inches) : jsToFixed(inches, 1)) + "\"";
        }
        if (units == "m") return jsToFixed(value * FEET_TO_METRES, 2) + "m";
        return jsNumberText(value) + "'";
    }
    if (key == "ROOF_PITCH") return jsNumberText(value) + "/12";
    return jsNumberText(value);
}

std::string dimensionOverlayText(const ShedConfig& config, std::string_view units) {
    double w = planWidth(config), d = planDepth(config);
    if (units == "in") return jsNumberText(w * 12) + "\" × " + jsNumberText(d * 12) + "\"";
    if (units == "m")
        return jsToFixed(w * FEET_TO_METRES, 2) + "m × " + jsToFixed(d * FEET_TO_METRES, 2) + "m";
    return jsNumberText(w) + "' × " + jsNumberText(d) + "'";
}

UnitRows specsUnitRows(const ShedConfig& config, std::string_view units) {
    double w = planWidth(config), d = planDepth(config);
    double spacing = nonZeroOr(config, "STUD_SPACING", 16);
    if (units == "m")
        return {"Area", jsToFixed(w * d * SQFT_TO_SQM, 1) + " m²",
                jsNumberText(std::floor(spacing * INCH_TO_MM + 0.5)) + " mm O.C."};
    return {"Square Footage", jsToFixed(w * d, 0) + " ft²", jsNumberText(spacing) + "\" O.C."};
}

std::string editableValueText(std::string_view key, double value) {
    const ParamMeta* meta = findParamMeta(key);
    return jsNumberText(value) + (meta ? std::string(meta->unit) : "");
}

} // namespace tc
