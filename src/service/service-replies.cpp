/*
 * Builds the service's JSON replies; a refusal goes through the general form, so both share one
 * writer and content type.
 */
#include "service-replies.h"

#include "json-text.h"

namespace tc {

ServiceReply jsonReply(int status, const Json& value) {
    return {.status = status, .contentType = JSON_CONTENT_TYPE, .body = toJsonText(value)};
}

ServiceReply detailReply(int status, const std::string& detail) {
    Json body = Json::object();
    body["detail"] = detail;
    return jsonReply(status, body);
}

} // namespace tc
