#include "hostile-input.h"

#include "assistant-changes.h"
#include "cutting-plan.h"
#include "design-comparison.h"
#include "framing-elevation.h"
#include "json-text.h"
#include "record-reader.h"
#include "shed-engine.h"
#include "state-link.h"
#include "work-load.h"

#include <cmath>

namespace tc {

namespace {

std::string checkFramed(const ShedConfig& design) {
    const FramingResult result = generateShed(design);
    std::size_t floats = 0;
    for (const LayerMap* map : {&result.envelope, &result.framing})
        for (const auto& [name, data] : *map) {
            // A triangle takes nine floats: three corners with three coordinates each.
            if (data->size() % 9 != 0) return std::string(name) + " holds a partial triangle";
            for (float value : *data)
                if (!std::isfinite(value))
                    return std::string(name) + " holds a coordinate that is not finite";
            // A layer found in both maps is counted once, with its envelope size, so it does not
            // use up the budget twice.
            if (map == &result.envelope || !result.envelope.find(name)) floats += data->size();
        }
    if (floats > MAX_DESIGN_TRIANGLES * 9) return "more triangles than the design budget";
    return "";
}

bool finite(double value) {
    return std::isfinite(value);
}

// What is made from a design within the work budget: its cut list planned with and without a kerf,
// a comparison with the defaults and every elevation, each with finite figures. A design past the
// budget must be refused before any of that work.
constexpr std::int64_t FUZZ_SOLVER_WORK = 2'000'000;

std::string checkProducts(const ShedConfig& design) {
    if (!workBudgetRefusal(design).empty()) return "";
    const CutList list = cutListOf(generateShedPieces(design));
    for (double kerf : {0.0, DEFAULT_KERF_IN}) {
        // A small solver budget: the fuzzer is after what the records do to the plan, and a spent
        // budget's fallback is one more path it covers. The solver's own tests give it the full one.
        PlanOptions options{kerf};
        options.solverWork = FUZZ_SOLVER_WORK;
        const CuttingPlan plan = planCuts(list, options);
        if (!finite(plan.totalCost) || !finite(plan.wastePct)) return "a cutting plan's figures are not finite";
        for (const SheetLine& sheet : plan.sheets)
            if (sheet.sheets < 0 || sheet.sheets > sheet.parts) return "a cutting plan buys more sheets than parts";
    }
    for (const TotalChange& total : compareDesigns(DEFAULTS, design).totals)
        if (!finite(total.a) || !finite(total.b)) return "a comparison's totals are not finite";
    for (const ElevationDrawing& drawing : framingElevations(design)) {
        const ElevationStrokes strokes = strokesOf(drawing);
        for (const ElevationPoint& p : {strokes.low, strokes.high})
            if (!finite(p.x) || !finite(p.y)) return "an elevation's bounds are not finite";
    }
    return "";
}

// The record as an assistant reply's changes, applied to the defaults: the result frames too.
std::string checkApplied(const Json& changes) {
    ShedConfig design = DEFAULTS;
    applyAssistantChanges(design, changes);
    return checkFramed(design);
}

// The design as the program stores it must read back to the same text.
std::string checkRecordRoundTrip(const ShedConfig& design) {
    const std::string text = toJsonText(design);
    if (text.size() > MAX_RECORD_BYTES) return ""; // numbers may be written longer than they came
    const JsonRead again = readDesignRecord(text);
    if (!again.ok()) return "a written record does not read back: " + again.error;
    if (toJsonText(again.value) != text) return "a written record reads back changed";
    return "";
}

// The link written for what a link restored must restore the same again.
std::string checkLinkRoundTrip(const StateLinkContents& restored) {
    const std::string view = restored.view.value_or("envelope");
    const LinkCamera camera = restored.camera.value_or(LinkCamera{{25, -20, 15}, {5, 6, 4}});
    const std::string link = buildStateLink(DEFAULT_LINK_BASE, restored.design, view, camera);
    if (link.size() > MAX_RECORD_BYTES) return "";
    const StateLinkContents again = readStateLink(link);
    if (again.configFailed) return "a written link does not restore its config";
    if (toJsonText(again.design) != toJsonText(restored.design))
        return "a written link restores another design";
    if (again.view != view) return "a written link restores another view";
    // The camera is checked for presence alone; its numbers are not compared.
    if (!again.camera) return "a written link restores no camera";
    return "";
}

} // namespace

std::string checkHostileInput(std::string_view bytes) {
    const JsonRead read = readDesignRecord(bytes);
    if (read.ok()) {
        const ShedConfig design = mergeConfig(read.value);
        for (const std::string& problem : {checkFramed(design), checkRecordRoundTrip(design), checkProducts(design),
                                           checkApplied(read.value)})
            if (!problem.empty()) return "record: " + problem;
    }
    const StateLinkContents restored = readStateLink(bytes);
    if (restored.configFailed && restored.design != DEFAULTS)
        return "link: a failed config changed the design";
    for (const std::string& problem : {checkFramed(restored.design), checkLinkRoundTrip(restored)})
        if (!problem.empty()) return "link: " + problem;
    return "";
}

} // namespace tc
