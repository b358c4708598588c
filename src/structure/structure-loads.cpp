/*
 * Carries the load settings between their struct, a JSON record, a summary line and typed text. A
 * pressure out of range in a record falls back to its default, while typed text is refused
 * outright; both accept 0 and MAX_LOAD_PSF themselves. The keys loadsJson writes are those
 * loadsFromJson looks up, so they must change together.
 */
#include "structure-loads.h"

#include "config-readers.h"
#include "json-text.h"

#include <charconv>
#include <cmath>

namespace tc {

namespace {

double pressureOr(const Json& record, std::string_view key, double fallback) {
    std::optional<double> v = numberAt(record, key);
    // NaN fails both comparisons, so it gives the fallback too.
    return v && *v >= 0 && *v <= MAX_LOAD_PSF ? *v : fallback;
}

} // namespace

nlohmann::ordered_json loadsJson(const StructureLoads& loads) {
    return {{"ground_snow_psf", loads.groundSnowPsf}, {"roof_dead_psf", loads.roofDeadPsf},
            {"floor_live_psf", loads.floorLivePsf},   {"floor_dead_psf", loads.floorDeadPsf},
            {"species", speciesCode(loads.species)},  {"ceiling_attached", loads.ceilingAttached}};
}

StructureLoads loadsFromJson(const nlohmann::ordered_json& record) {
    StructureLoads d;
    StructureLoads out;
    out.groundSnowPsf = pressureOr(record, "ground_snow_psf", d.groundSnowPsf);
    out.roofDeadPsf = pressureOr(record, "roof_dead_psf", d.roofDeadPsf);
    out.floorLivePsf = pressureOr(record, "floor_live_psf", d.floorLivePsf);
    out.floorDeadPsf = pressureOr(record, "floor_dead_psf", d.floorDeadPsf);
    if (auto species = speciesFromCode(textOr(record, "species", ""))) out.species = *species;
    out.ceilingAttached = isExactly(record, "ceiling_attached", true);
    return out;
}

std::string loadsSummary(const StructureLoads& l) {
    auto psf = [](double v) { return jsNumberText(v) + " psf"; };
    return "Ground snow " + psf(l.groundSnowPsf) + " \u00b7 roof dead " + psf(l.roofDeadPsf) +
           " \u00b7 floor " + psf(l.floorLivePsf) + " live, " + psf(l.floorDeadPsf) + " dead \u00b7 " +
           std::string(speciesName(l.species)) + " \u00b7 " +
           (l.ceilingAttached ? "ceiling on the rafters" : "no ceiling on the rafters");
}

std::optional<double> pressureFromText(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that doesn't fit, so "30 psf" yields 30 but leaves ptr
    // short of the end and is refused.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    // from_chars accepts "nan", which would slip past both range comparisons without the isfinite
    // test.
    if (!std::isfinite(value) || value < 0 || value > MAX_LOAD_PSF) return std::nullopt;
    return value;
}

} // namespace tc
