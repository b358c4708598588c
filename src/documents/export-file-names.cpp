/*
 * Makes suggested file names in two ways: the plans are named after the design's name, reduced to
 * lower-case ASCII letters, digits and underscores, and the other files after a fixed prefix and
 * the design's size. Both ask the design-name helpers to substitute a missing size, so a name is
 * formed for an incomplete design too.
 */
#include "export-file-names.h"

#include "design-names.h"

namespace tc {

namespace {

// Spelled out because isalnum depends on the locale and is undefined for negative char values,
// which the bytes of UTF-8 letters may be.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// `prefix`, the size as "{W}x{D}" in plain number form, `extension`.
std::string sizedFileName(const char* prefix, const ShedConfig& design, const char* extension) {
    return prefix + shedSizeText(design, MissingSize::substitute, SIZE_PLAIN_X) + extension;
}

// The design's name with every run of other characters than ASCII letters and digits one "_", in
// lower case, then `suffix`.
std::string namedFileName(const ShedConfig& design, const char* suffix) {
    std::string name;
    // True while the last character written stands for a run, so "Café #2" becomes "caf_2". A run
    // at either end is kept as well: "Shed!" gives "shed_" before the suffix is added.
    bool inRun = false;
    for (char c : shedNameOrDefault(design, MissingSize::substitute)) {
        if (isAsciiLetterOrDigit(c)) {
            name.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            inRun = false;
        } else if (!inRun) {
            name.push_back('_');
            inRun = true;
        }
    }
    name.append(suffix);
    return name;
}

} // namespace

std::string buildPlanFileName(const ShedConfig& design) {
    return namedFileName(design, "_build_plan.pdf");
}

std::string completePlanFileName(const ShedConfig& design) {
    return namedFileName(design, "_complete_plan.pdf");
}

std::string screenshotFileName(const ShedConfig& design) {
    return sizedFileName("tavish-corrow-", design, ".png");
}

std::string materialsFileName(const ShedConfig& design) {
    return sizedFileName("tavish-corrow-materials-", design, ".pdf");
}

std::string modelFileName(const ShedConfig& design) {
    return sizedFileName("tavish-corrow-", design, ".glb");
}

std::string elevationsFileName(const ShedConfig& design) {
    return sizedFileName("tavish-corrow-elevations-", design, ".dxf");
}

std::string labelsFileName(const ShedConfig& design) {
    return sizedFileName("tavish-corrow-labels-", design, ".pdf");
}

} // namespace tc
