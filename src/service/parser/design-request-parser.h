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

// Never throws; any text (empty, very long, not English) gives a reply.
ParsedDesignRequest parseDesignRequest(std::string_view request, const ShedConfig& current);

} // namespace tc
