/*
 * Turns the optional roof and site keys of a design record into bounded structs. Each reader
 * starts from a struct holding the header's defaults and passes each numeric default as the
 * fallback for its own key, so those values are set in one place. Parsing a foundation, naming it
 * and titling it share one table, which keeps the stored text and the kinds in step.
 */
#include "site-options.h"

#include "design-budget.h"

#include <algorithm>

namespace tc {

namespace {

// A positive size within `limit`, or the fallback.
double positiveOr(const Json& record, std::string_view key, double fallback, double limit) {
    double value = nonZeroOr(record, key, fallback, limit);
    // nonZeroOr lets a negative value within the limit through, so the sign is tested here: a ramp
    // width of -36 gives 48.
    return value > 0 ? value : fallback;
}

// A spacing between foundation supports, in feet: at least 1 ft, or the fallback.
double supportSpacing(const Json& config, std::string_view key, double fallback) {
    double value = nonZeroOr(config, key, fallback, MAX_LENGTH_FT);
    return value >= 1 ? value : fallback;
}

struct FoundationNames {
    FoundationKind kind;
    std::string_view key, title;
};

constexpr FoundationNames FOUNDATION_NAMES[] = {
    {FoundationKind::skids, "skids", "Skids"},
    {FoundationKind::blocks, "blocks", "Skids on blocks"},
    {FoundationKind::gravelPad, "gravel-pad", "Skids on a gravel pad"},
    {FoundationKind::piers, "piers", "Skids on piers"},
    {FoundationKind::slab, "slab", "Concrete slab"},
};

const FoundationNames& namesOf(FoundationKind kind) {
    for (const FoundationNames& names : FOUNDATION_NAMES)
        if (names.kind == kind) return names;
    // A kind without a row gets the first one, so skids must stay first to agree with the default
    // kind.
    return FOUNDATION_NAMES[0];
}

} // namespace

GambrelSpec readGambrel(const Json& config) {
    GambrelSpec g;
    g.lowerPitch = nonZeroOr(config, "LOWER_PITCH", g.lowerPitch, MAX_PITCH);
    g.upperPitch = nonZeroOr(config, "UPPER_PITCH", g.upperPitch, MAX_PITCH);
    // No limit is passed, so 7 reaches the clamp and becomes 0.8 instead of falling back to 0.5.
    // The fallback must come first: it replaces a NaN, which the clamp's comparisons could not
    // bound.
    g.breakFraction =
        std::clamp(nonZeroOr(config, "GAMBREL_BREAK", g.breakFraction), MIN_GAMBREL_BREAK, MAX_GAMBREL_BREAK);
    return g;
}

double gambrelRise(const GambrelSpec& g, double width) {
    double half = width / 2;
    // Feet of run times inches of rise per foot gives inches, and the division by 12 turns them
    // into feet. At 12 ft, 20 and 6 with a break of 0.5 this is (60 + 18) / 12 = 6.5.
    return (half * g.breakFraction * g.lowerPitch + half * (1 - g.breakFraction) * g.upperPitch) / 12;
}

FoundationSpec readFoundation(const Json& config) {
    FoundationSpec f;
    const std::string name = textOr(config, "FOUNDATION", "skids");
    // A name that matches no row leaves the kind at skids, so unknown text needs no branch of its
    // own.
    for (const FoundationNames& names : FOUNDATION_NAMES)
        if (names.key == name) f.kind = names.kind;
    f.blockSpacing = supportSpacing(config, "BLOCK_SPACING", f.blockSpacing);
    f.pierSpacing = supportSpacing(config, "PIER_SPACING", f.pierSpacing);
    f.padDepth = positiveOr(config, "PAD_DEPTH", f.padDepth, MAX_LENGTH_IN);
    // Read with numberOr because 0 is a real choice here, a pad flush with the walls; only a
    // negative overhang has to be turned back to the default.
    double overhang = numberOr(config, "PAD_OVERHANG", f.padOverhang, MAX_LENGTH_FT);
    f.padOverhang = overhang >= 0 ? overhang : f.padOverhang;
    f.slabThickness = positiveOr(config, "SLAB_THICKNESS", f.slabThickness, MAX_LENGTH_IN);
    return f;
}

std::string foundationName(FoundationKind kind) {
    return std::string(namesOf(kind).key);
}

std::string foundationTitle(FoundationKind kind) {
    return std::string(namesOf(kind).title);
}

std::optional<RampSpec> readRamp(const Json& config) {
    if (!config.is_object()) return std::nullopt;
    auto it = config.find("RAMP");
    if (it == config.end() || !it->is_object()) return std::nullopt;
    RampSpec r;
    r.wall = textOr(*it, "wall", r.wall);
    r.width = positiveOr(*it, "width", r.width, MAX_LENGTH_IN);
    r.length = positiveOr(*it, "length", r.length, MAX_LENGTH_FT);
    return r;
}

} // namespace tc
