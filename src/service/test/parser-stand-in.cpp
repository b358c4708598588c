// Answers the parse endpoint in these tests while the real parser is built elsewhere: one request
// is understood, everything else changes nothing.
#include "design-request-parser.h"

namespace tc {

ParsedDesignRequest parseDesignRequest(std::string_view request, const ShedConfig&) {
    ParsedDesignRequest parsed;
    if (request == "make it 12 wide") {
        parsed.config["WIDTH"] = 12;
        parsed.explanation = "stand-in";
    }
    return parsed;
}

} // namespace tc
