/*
 * Finds the parameters that differ between two designs by writing each one as text for both and
 * comparing the texts. A constant table pairs a name with a function from design to text, and
 * parameterChanges walks it once, keeping the entries whose texts differ. The helpers above the
 * table supply the fallbacks and give an empty text where a design has no such parameter. Since
 * only texts are compared, stored values that read alike are no change.
 */
#include "parameter-changes.h"

#include "json-text.h"
#include "site-options.h"
#include "units.h"

#include <cctype>

namespace tc {

namespace {

using Format = std::string (*)(const ShedConfig&);

// A length in feet for which 0 is a value of its own (the overhangs): only a missing one falls back.
std::string feet(const ShedConfig& c, std::string_view key, double fallback) {
    return formatVal(key, numberOr(c, key, fallback), "ft");
}

std::string inchesOnCentre(const ShedConfig& c, std::string_view key) {
    return plainNumberText(nonZeroOr(c, key, 16)) + "\" O.C.";
}

// A design without the colour reads "default", so choosing one shows as a change from that word
// and not from a missing value.
std::string colour(const ShedConfig& c, std::string_view key) {
    return textOr(c, key, "default");
}

// Selects which roof entries have a text: the single pitch and ridge position, or the two pitches
// and the break. Comparing a gable with a gambrel therefore gives rows with one side empty.
bool isGambrel(const ShedConfig& c) {
    return textOr(c, "ROOF_TYPE", "gable") == "gambrel";
}

// A gambrel's own figures, empty for any other roof.
std::string gambrel(const ShedConfig& c, double GambrelSpec::*figure, std::string unit) {
    // The member pointer lets one helper serve all three figures. Reading through readGambrel
    // shows the value as framed, so a stored break of 0.95 reads 0.8.
    return isGambrel(c) ? plainNumberText(readGambrel(c).*figure) + unit : "";
}

// A figure of one foundation, empty when the design stands on another.
std::string foundation(const ShedConfig& c, FoundationKind kind, double FoundationSpec::*figure,
                       std::string unit) {
    // Going from blocks to piers yields two rows: Block Spacing with an empty B and Pier Spacing
    // with an empty A. On the same foundation the two figures are compared directly.
    const FoundationSpec f = readFoundation(c);
    return f.kind == kind ? plainNumberText(f.*figure) + unit : "";
}

// Having no ramp is a value of its own, "none", and not an empty text, so an added ramp does not
// read as a missing parameter.
std::string ramp(const ShedConfig& c) {
    const std::optional<RampSpec> r = readRamp(c);
    if (!r) return "none";
    return plainNumberText(r->width) + "\" wide × " + plainNumberText(r->length) + "' long on the " +
           r->wall + " wall";
}

// A parameter as shown (empty where the design has no such parameter, as a gambrel has no single
// pitch): the fallbacks are the engine's, so two designs that frame alike read alike.
struct Shown {
    const char* name;
    // A plain function pointer, so the table can be constexpr; its lambdas must stay without
    // captures to convert to it.
    Format format;
};

// The order here is the order of the reported changes. Each entry supplies its own unit mark, '
// for feet and " for inches.
constexpr Shown SHOWN[] = {
    {"Size", [](const ShedConfig& c) { return dimensionOverlayText(c, "ft"); }},
    {"Wall Height",
     [](const ShedConfig& c) { return formatVal("WALL_HEIGHT", nonZeroOr(c, "WALL_HEIGHT", 8), "ft"); }},
    {"Roof",
     [](const ShedConfig& c) {
         std::string type = textOr(c, "ROOF_TYPE", "gable");
         // toupper is defined only for unsigned char values and EOF, hence the cast before the
         // call.
         type[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
         return type;
     }},
    {"Roof Pitch",
     [](const ShedConfig& c) {
         return isGambrel(c) ? "" : formatVal("ROOF_PITCH", nonZeroOr(c, "ROOF_PITCH", 5), "ft");
     }},
    {"Lower Pitch", [](const ShedConfig& c) { return gambrel(c, &GambrelSpec::lowerPitch, "/12"); }},
    {"Upper Pitch", [](const ShedConfig& c) { return gambrel(c, &GambrelSpec::upperPitch, "/12"); }},
    {"Gambrel Break", [](const ShedConfig& c) { return gambrel(c, &GambrelSpec::breakFraction, ""); }},
    {"Eave Overhang", [](const ShedConfig& c) { return feet(c, "OVERHANG_EAVE", 1); }},
    {"Rake Overhang", [](const ShedConfig& c) { return feet(c, "OVERHANG_RAKE", 0.5); }},
    {"Ridge Position",
     [](const ShedConfig& c) {
         return isGambrel(c) ? "" : plainNumberText(nonZeroOr(c, "RIDGE_POSITION", 0.5));
     }},
    {"Stud Spacing", [](const ShedConfig& c) { return inchesOnCentre(c, "STUD_SPACING"); }},
    {"Siding", [](const ShedConfig& c) { return textOr(c, "SIDING", "T1-11"); }},
    {"Rafter Size", [](const ShedConfig& c) { return textOr(c, "RAFTER_SIZE", "2x6"); }},
    {"Rafter Spacing", [](const ShedConfig& c) { return inchesOnCentre(c, "RAFTER_SPACING"); }},
    {"Gusset Thickness",
     [](const ShedConfig& c) { return plainNumberText(nonZeroOr(c, "GUSSET_THICKNESS", 0.5)) + "\""; }},
    {"Trim", [](const ShedConfig& c) { return std::string(isExactly(c, "TRIM", false) ? "off" : "on"); }},
    {"Max Plate Length",
     [](const ShedConfig& c) {
         // The fallback 0 stands for no limit, so a missing, zero or negative length all read the
         // same.
         const double limit = nonZeroOr(c, "MAX_PLATE_LENGTH", 0);
         return limit > 0 ? plainNumberText(limit) + "'" : std::string("no limit");
     }},
    {"Siding Color", [](const ShedConfig& c) { return colour(c, "SIDING_COLOR"); }},
    {"Shingle Color", [](const ShedConfig& c) { return colour(c, "SHINGLE_COLOR"); }},
    {"Trim Color", [](const ShedConfig& c) { return colour(c, "TRIM_COLOR"); }},
    {"Foundation", [](const ShedConfig& c) { return foundationTitle(readFoundation(c).kind); }},
    {"Block Spacing",
     [](const ShedConfig& c) {
         return foundation(c, FoundationKind::blocks, &FoundationSpec::blockSpacing, "'");
     }},
    {"Pad Depth",
     [](const ShedConfig& c) {
         return foundation(c, FoundationKind::gravelPad, &FoundationSpec::padDepth, "\"");
     }},
    {"Pad Overhang",
     [](const ShedConfig& c) {
         return foundation(c, FoundationKind::gravelPad, &FoundationSpec::padOverhang, "'");
     }},
    {"Pier Spacing",
     [](const ShedConfig& c) {
         return foundation(c, FoundationKind::piers, &FoundationSpec::pierSpacing, "'");
     }},
    {"Slab Thickness",
     [](const ShedConfig& c) {
         return foundation(c, FoundationKind::slab, &FoundationSpec::slabThickness, "\"");
     }},
    {"Ramp", ramp},
};

} // namespace

// Expects both designs already merged.
std::vector<ParameterChange> parameterChanges(const ShedConfig& a, const ShedConfig& b) {
    std::vector<ParameterChange> changes;
    for (const Shown& shown : SHOWN) {
        std::string textA = shown.format(a), textB = shown.format(b);
        // An entry that is empty on both sides compares equal and is skipped, so two gables never
        // list gambrel figures. The texts are moved only after the comparison.
        if (textA != textB) changes.push_back({shown.name, std::move(textA), std::move(textB)});
    }
    return changes;
}

} // namespace tc
