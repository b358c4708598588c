// `add-opening`: a door, double door or window added where it fits, as the inspector's add buttons do.
#include "editing-commands.h"
#include "json-text.h"
#include "opening-edits.h"
#include "option-values.h"

namespace tc::cli {

std::string addOpeningCommand(Arguments& args) {
    const std::string kindText = args.takeOption("--kind");
    const std::string wallText = args.takeOption("--wall");
    const bool gable = args.takeFlag("--gable");
    ShedConfig design = readDesign(args);
    if (kindText.empty()) throw UsageError("add-opening needs --kind door, double_door or window");
    if (wallText.empty()) throw UsageError("add-opening needs --wall WALL");
    std::optional<OpeningKind> kind = openingKindNamed(kindText);
    if (!kind) throw UsageError("--kind must be door, double_door or window, not " + kindText);
    addOpening(design, *kind, parseWall(wallText), gable); // no room leaves the design as it is
    return toJsonText(design, 2);
}

} // namespace tc::cli
