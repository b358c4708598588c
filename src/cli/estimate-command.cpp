#include "commands.h"
#include "json-text.h"
#include "shed-materials.h"

namespace tc::cli {

namespace {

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

} // namespace

std::string estimateCommand(Arguments& args) {
    ShedConfig config = readDesign(args);
    MaterialsEstimate estimate = estimateMaterials(generateShed(config).members, config);
    Json out = {{"lumber", lumberJson(estimate.lumber)},    {"sheets", linesJson(estimate.sheets)},
                {"roofing", linesJson(estimate.roofing)},   {"trim", linesJson(estimate.trim)},
                {"hardware", linesJson(estimate.hardware)}, {"totalCost", estimate.totalCost}};
    return toJsonText(out, 2);
}

} // namespace tc::cli
