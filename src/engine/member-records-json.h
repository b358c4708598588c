// The member list as JSON, the form the command-line tool prints and the design service reads.
#pragma once

#include "shed-engine.h"

#include <vector>

namespace tc {

// [{"type", "size", "length" (ft), "count"}, ...] in the list's order.
Json memberRecordsJson(const std::vector<MemberRecord>& members);

} // namespace tc
