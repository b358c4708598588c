/*
 * Turns a shed design into the values the build plan prints. PlanValues starts out holding its
 * defaults, and the numbers and the roof type are read over them with the field's own current
 * value as the fallback. The framing comes last because it is read with the stud spacing already
 * settled.
 */
#include "plan-values.h"

#include "design-names.h"

namespace tc {

namespace {

double spacingIn(const ShedConfig& design, std::string_view key, double fallback) {
    const double spacing = nonZeroOr(design, key, fallback, MAX_LENGTH_IN);
    // A value that passed nonZeroOr can still be too small to frame by.
    return spacing >= MIN_SPACING_IN ? spacing : fallback;
}

} // namespace

PlanValues readPlanValues(const ShedConfig& design) {
    PlanValues v;
    v.width = nonZeroOr(design, "WIDTH", v.width, MAX_LENGTH_FT);
    v.depth = nonZeroOr(design, "DEPTH", v.depth, MAX_LENGTH_FT);
    v.wallHeight = nonZeroOr(design, "WALL_HEIGHT", v.wallHeight, MAX_LENGTH_FT);
    v.pitch = nonZeroOr(design, "ROOF_PITCH", v.pitch, MAX_PITCH);
    v.studSpacing = spacingIn(design, "STUD_SPACING", v.studSpacing);
    v.rafterSpacing = spacingIn(design, "RAFTER_SPACING", v.rafterSpacing);
    v.roofType = textOr(design, "ROOF_TYPE", v.roofType);
    v.gambrel = readGambrel(design);
    v.eaveOverhang = numberOr(design, "OVERHANG_EAVE", v.eaveOverhang, MAX_LENGTH_FT);
    v.rakeOverhang = numberOr(design, "OVERHANG_RAKE", v.rakeOverhang, MAX_LENGTH_FT);
    // The name the name bar shows, so the document and the window call the shed the same.
    v.name = shedNameOrDefault(design, MissingSize::substitute);
    for (const Json& door : listAt(design, "DOORS")) v.slidingDoors += readDoor(door).isSliding() ? 1 : 0;
    v.framing = readPlanFraming(design, v.studSpacing);
    return v;
}

std::string capitalized(std::string text) {
    // The explicit range leaves digits and non-ASCII bytes alone: 'g' is 103, and 103 - 97 + 65 =
    // 71 is 'G'.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace tc
