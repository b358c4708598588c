// The checks as the JSON other tools read: {"loads": {...}, "checks": [{member, size, spacing_in,
// span_ft, allowed_span_ft, limit, ratio, verdict, fix, opening?}]}.
#pragma once

#include "structure-checks.h"

#include <nlohmann/json.hpp>

namespace tc {

// Lengths and ratios are rounded to 0.01 so the text is stable across builds.
nlohmann::ordered_json structureJson(const StructureLoads& loads, const std::vector<MemberCheck>& checks);

} // namespace tc
