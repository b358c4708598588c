// `limits`: how far one door or window may move and grow, as its pickers offer it.
#include "editing-commands.h"
#include "json-text.h"
#include "opening-limits.h"
#include "option-values.h"

namespace tc::cli {

// Takes its options out of args before readDesign looks there for the FILE. A missing --type or
// --index is reported only after the design has been read.
std::string limitsCommand(Arguments& args) {
    const std::string typeText = args.takeOption("--type");
    const std::string indexText = args.takeOption("--index");
    const ShedConfig design = readDesign(args);
    if (typeText.empty()) throw UsageError("limits needs --type door or window");
    if (indexText.empty()) throw UsageError("limits needs --index N");
    const OpeningRef ref{parseOpeningType(typeText), parseIndex(indexText)};
    std::optional<OpeningLimits> limits = openingLimits(design, ref);
    const std::string name = std::string(openingTypeName(ref.type)) + " " + indexText;
    // No limits can mean two things, so a second lookup tells them apart: either the design has no
    // such opening, or it exists but its wall value names no wall, and that value is quoted.
    if (!limits) {
        std::optional<PlacedOpening> opening = placedOpening(design, ref);
        if (!opening) throw UsageError("the design has no " + name);
        throw UsageError(name + " stands on no wall: " + toJsonText(Json(opening->wall)));
    }
    Json out = {{"posMinPct", limits->posMinPct},     {"posMaxPct", limits->posMaxPct},
                {"minWidthIn", limits->minWidthIn},   {"maxWidthIn", limits->maxWidthIn},
                {"minHeightIn", limits->minHeightIn}, {"maxHeightIn", limits->maxHeightIn}};
    // The sill keys appear only when the limits hold them, each independently of the other.
    if (limits->sillMinIn) out["sillMinIn"] = *limits->sillMinIn;
    if (limits->sillMaxIn) out["sillMaxIn"] = *limits->sillMaxIn;
    return toJsonText(out, 2);
}

} // namespace tc::cli
