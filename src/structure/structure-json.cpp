/*
 * Writes the loads and the finished checks as one JSON object, taking verdicts and limits as they
 * come. Entries keep the order of the checks, and ordered_json keeps the keys in the order written
 * here.
 */
#include "structure-json.h"

#include <cmath>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

double hundredths(double v) {
    // The verdict was settled on the unrounded ratio, so a warning at 0.904 is written with ratio
    // 0.9.
    return std::round(v * 100) / 100;
}

Json fixJson(const std::optional<StructureFix>& fix) {
    if (!fix) return nullptr;
    Json value;
    std::visit([&](const auto& v) { value = v; }, fix->value);
    return {{"key", fix->key}, {"value", value}, {"text", fix->text}};
}

} // namespace

Json structureJson(const StructureLoads& loads, const std::vector<MemberCheck>& checks) {
    Json list = Json::array();
    for (const MemberCheck& c : checks) {
        Json entry = {{"member", c.member},
                      {"size", c.size},
                      {"spacing_in", c.spacingIn ? Json(hundredths(*c.spacingIn)) : Json(nullptr)},
                      {"span_ft", hundredths(c.spanFt)},
                      {"allowed_span_ft", hundredths(c.allowedSpanFt)},
                      {"limit", limitName(c.limit)},
                      {"ratio", hundredths(c.ratio)},
                      {"verdict", verdictName(c.verdict)},
                      {"fix", fixJson(c.fix)}};
        // Without an opening the key is left out, whereas an absent spacing or fix is written as
        // null.
        if (c.opening)
            entry["opening"] = {{"kind", c.opening->isDoor ? "door" : "window"}, {"index", c.opening->index}};
        list.push_back(std::move(entry));
    }
    return {{"loads", loadsJson(loads)}, {"checks", std::move(list)}};
}

} // namespace tc
