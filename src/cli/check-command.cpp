/*
 * Reads the loads from the options, checks the design's structure under them and returns the
 * result as indented JSON. The options are taken before the design is read, because readDesign
 * rejects options still left in the arguments. A bad value ends the command with a UsageError
 * before the check starts.
 */
#include "commands.h"
#include "json-text.h"
#include "option-values.h"
#include "structure-json.h"

namespace tc::cli {

namespace {

// A pressure option: a number of psf from 0 to MAX_LOAD_PSF, or the default when not given.
double pressureOption(Arguments& args, const std::string& option, double fallback) {
    std::string text = args.takeOption(option);
    if (text.empty()) return fallback;
    double value = parseNumber(option, text);
    // Both ends are allowed: 0 passes, as does MAX_LOAD_PSF itself.
    if (value < 0 || value > MAX_LOAD_PSF)
        throw UsageError(option + " must be from 0 to " + jsNumberText(MAX_LOAD_PSF) + " psf, not " + text);
    return value;
}

} // namespace

std::string checkCommand(Arguments& args) {
    StructureLoads loads;
    // The field's own default is the fallback, so an option left out changes nothing.
    loads.groundSnowPsf = pressureOption(args, "--snow", loads.groundSnowPsf);
    loads.roofDeadPsf = pressureOption(args, "--roof-dead", loads.roofDeadPsf);
    loads.floorLivePsf = pressureOption(args, "--floor-live", loads.floorLivePsf);
    if (std::string species = args.takeOption("--species"); !species.empty()) {
        std::optional<Species> s = speciesFromCode(species);
        if (!s) throw UsageError("--species must be spf, df, hf or sp, not " + species);
        loads.species = *s;
    }
    if (std::string ceiling = args.takeOption("--ceiling"); !ceiling.empty()) {
        if (ceiling != "attached" && ceiling != "none")
            throw UsageError("--ceiling must be attached or none, not " + ceiling);
        loads.ceilingAttached = ceiling == "attached";
    }
    ShedConfig config = readDesign(args);
    return toJsonText(structureJson(loads, checkStructure(config, loads)), 2);
}

} // namespace tc::cli
