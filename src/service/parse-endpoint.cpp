// The assistant's endpoint: a request in plain English against the client's current design.
#include "design-request-parser.h"
#include "request-fields.h"
#include "service-endpoints.h"
#include "service-replies.h"

namespace tc {

ServiceReply serveParse(const ServiceRequest& request) {
    const Json body = readJsonBody(request);
    const std::string& text = textField(body, "request");
    // The parser reads the design the client sees, which is its record over the defaults.
    const ShedConfig current = mergeConfig(objectField(body, "current_config"));
    // The unit system the user sees, for numbers written without a unit; feet when not sent.
    const std::string units = optionalTextField(body, "units", "ft");
    ParsedDesignRequest parsed = parseDesignRequest(text, current, units);
    Json reply = Json::object();
    reply["config"] = std::move(parsed.config);
    reply["explanation"] = std::move(parsed.explanation);
    return jsonReply(200, reply);
}

} // namespace tc
