/*
 * Works out a design's materials and returns them as one JSON object. estimateCommand generates
 * the members, estimates their materials, then passes that estimate to completeMaterialsOf with
 * the same config and prices, so both parts describe one design. The takeoff's amounts go out
 * unrounded, while those under "complete" are rounded to cents.
 */
#include "cli-output.h"
#include "commands.h"
#include "complete-materials.h"
#include "json-text.h"
#include "shed-materials.h"

#include <cmath>

namespace tc::cli {

namespace {

// The priced field is written only when false, so a line without it is priced. An empty map gives
// an empty object, not null.
Json linesJson(const LineMap<EstimateLine>& map) {
    Json out = Json::object();
    for (const auto& [label, line] : map) {
        out[label] = {{"count", line.count}, {"cost", line.cost}};
        if (!line.priced) out[label]["priced"] = false;
    }
    return out;
}

Json lumberJson(const LineMap<LumberLine>& lumber) {
    Json out = Json::object();
    for (const auto& [size, line] : lumber) {
        Json entry = {{"count", line.count}, {"totalLength", line.totalLength}};
        // The four price fields appear together or not at all; a size without pricing keeps just
        // its count and total length.
        if (const auto& p = line.pricing) {
            entry["boardsNeeded"] = p->boardsNeeded;
            entry["stdLength"] = p->stdLength;
            entry["unitCost"] = p->unitCost;
            entry["totalCost"] = p->totalCost;
        }
        out[size] = std::move(entry);
    }
    return out;
}

// The lumber as the cutting plan buys it and the total a person is shown, beside the takeoff's own
// fields, which stay as they are.
Json completeJson(const CompleteMaterials& complete) {
    // An array, unlike the takeoff's lumber object, so the order of the lines is kept. A sheet
    // line has parts and any other line has stdLength, never both.
    Json lumber = Json::array();
    for (const BoughtLine& line : complete.lumber) {
        Json entry = {{"item", boughtLineItem(line)}, {"size", line.size}};
        if (line.sheet)
            entry["parts"] = line.parts;
        else
            entry["stdLength"] = line.stockFt;
        entry["count"] = line.count;
        entry["unitCost"] = cents(line.unitPrice);
        entry["totalCost"] = cents(line.cost);
        if (!line.priced) entry["priced"] = false; // a length the price list lacks: not in the totals
        lumber.push_back(std::move(entry));
    }
    return {{"lumber", std::move(lumber)},
            {"lumberCost", cents(complete.lumberCost)},
            {"otherCost", cents(complete.otherCost)},
            {"totalCost", cents(complete.totalCost)}};
}

} // namespace

std::string estimateCommand(Arguments& args) {
    const PriceCatalog prices = readPrices(args);
    ShedConfig config = readDesign(args);
    MaterialsEstimate estimate = estimateMaterials(generateShed(config).members, config, prices);
    Json out = {{"lumber", lumberJson(estimate.lumber)},
                {"sheets", linesJson(estimate.sheets)},
                {"roofing", linesJson(estimate.roofing)},
                {"trim", linesJson(estimate.trim)},
                {"hardware", linesJson(estimate.hardware)},
                {"totalCost", estimate.totalCost},
                {"complete", completeJson(completeMaterialsOf(config, estimate, prices))}};
    return toJsonText(out, 2);
}

} // namespace tc::cli
