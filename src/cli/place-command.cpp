// `place`: where a new opening of a given width goes on a wall, or on its gable within a height band.
#include "editing-commands.h"
#include "json-text.h"
#include "opening-placement.h"
#include "option-values.h"

namespace tc::cli {

std::string placeCommand(Arguments& args) {
    const std::string wallText = args.takeOption("--wall");
    const std::string widthText = args.takeOption("--width");
    const std::string gableText = args.takeOption("--gable");
    const ShedConfig design = readDesign(args);
    if (wallText.empty()) throw UsageError("place needs --wall WALL");
    if (widthText.empty()) throw UsageError("place needs --width IN");
    const std::string wall = parseWall(wallText);
    const double width = parseNumber("--width", widthText);
    // Zero and negative widths are refused here, since parseNumber accepts every finite number.
    if (!(width > 0)) throw UsageError("--width needs inches above 0, not " + widthText);
    // Stays empty for an opening on the wall itself. Its presence is also the gable flag passed to
    // findBestPosition, so the two cannot disagree.
    std::optional<HeightBand> band;
    if (!gableText.empty()) {
        std::optional<std::vector<double>> v = numberList(gableText, 2);
        if (!v) throw UsageError("--gable needs SILL,HEIGHT in inches, not " + gableText);
        // "92,12" means a sill at 92 inches and a height of 12, not a top edge at 12.
        band = HeightBand{(*v)[0], (*v)[1]};
    }
    // No result means no position was found; that is reported as a null x_center_pct, not as a
    // failure.
    std::optional<double> pct = findBestPosition(design, wall, width, band.has_value(), band);
    return toJsonText(Json{{"x_center_pct", pct ? Json(*pct) : Json(nullptr)}}, 2);
}

} // namespace tc::cli
