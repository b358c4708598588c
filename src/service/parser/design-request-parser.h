// The design assistant's language understanding, offline and by rules: a request in plain
// English against the current design gives the design keys it changes and one sentence saying
// what was done, or no change and a sentence saying what was not understood.
#pragma once

#include "shed-templates.h"

#include <string>
#include <string_view>

namespace tc {

struct ParsedDesignRequest {
    // Changed top-level keys with their new values; DOORS and WINDOWS carry edit instructions
    // ({"mode": "add"|"remove"|"modify", "items": [...]} or a plain list). Empty: nothing understood.
    Json config = Json::object();
    std::string explanation;
};

// Never throws; any text (empty, very long, not English) gives a reply. `units` is the unit
// system the user sees ("ft", "in" or "m"): a length written without a unit is in feet, inches or
// metres accordingly (spacings in inches, or millimetres under "m"). Text that is a link or
// percent-encoded is refused as a whole.
ParsedDesignRequest parseDesignRequest(std::string_view request, const ShedConfig& current,
                                       std::string_view units = "ft");

} // namespace tc
