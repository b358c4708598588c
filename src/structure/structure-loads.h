// The loads and lumber the structure checks assume: what the builder sets for where the shed
// stands. Pressures in psf.
#pragma once

#include "lumber-design-values.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tc {

// The roof live load of the span tables, for maintenance and workers on the roof; the roof is
// never checked for less, whatever the snow.
inline constexpr double ROOF_LIVE_PSF = 20;

// The largest pressure any of the settings takes, far above any snow map's: beyond it a value is
// a typing slip, refused rather than checked.
inline constexpr double MAX_LOAD_PSF = 500;

struct StructureLoads {
    double groundSnowPsf = 30; // taken as the roof's snow load, as the span tables' snow columns are
    double roofDeadPsf = 10;
    double floorLivePsf = 40;
    double floorDeadPsf = 10;
    Species species = Species::spf;
    bool ceilingAttached = false; // a ceiling hung from the rafters holds them to a stiffer limit
};

// The settings as the JSON object the checks report and the store keeps:
// {ground_snow_psf, roof_dead_psf, floor_live_psf, floor_dead_psf, species, ceiling_attached}.
nlohmann::ordered_json loadsJson(const StructureLoads& loads);

// The settings a stored object holds: each field that is missing, of the wrong type, negative or
// above MAX_LOAD_PSF keeps its default, so a damaged record still gives usable settings.
StructureLoads loadsFromJson(const nlohmann::ordered_json& record);

// "Ground snow 30 psf · roof dead 10 psf · floor 40 psf live, 10 psf dead · Spruce-Pine-Fir
// No. 2 · no ceiling on the rafters": the loads assumed, as one line under a list of checks.
std::string loadsSummary(const StructureLoads& loads);

// One pressure typed by a person: a finite number from 0 to MAX_LOAD_PSF, or nothing.
std::optional<double> pressureFromText(const std::string& text);

} // namespace tc
