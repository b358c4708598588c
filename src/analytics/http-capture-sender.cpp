/*
 * Turns a batch into one JSON POST and the reply's status into an outcome for the analytics logic.
 * Both kinds of call share send(), so an identify call is judged by the same rules as events.
 */
#include "http-capture-sender.h"

#include "json-text.h"

namespace tc {

std::string captureBody(std::string_view key, const Json& events) {
    Json body = Json::object();
    body["api_key"] = std::string(key);
    body["batch"] = events;
    return toJsonText(body);
}

CaptureOutcome classifyCaptureReply(const HttpReply& reply) {
    if (isSuccess(reply.status)) return {};
    // Status 0 means no reply came, so the transport error is the only detail there is.
    if (reply.status == 0) return {CaptureOutcome::Kind::Retry, reply.transportError};
    const std::string detail = "status " + std::to_string(reply.status);
    // So 503 is tried again, while 401 falls through to a refusal.
    if (reply.status == 408 || reply.status == 429 || reply.status >= 500)
        return {CaptureOutcome::Kind::Retry, detail};
    return {CaptureOutcome::Kind::Refused, detail};
}

HttpCaptureSender::HttpCaptureSender(HttpClient& http, std::string host, std::string key)
    : http_(http), host_(std::move(host)), key_(std::move(key)) {
    while (!host_.empty() && host_.back() == '/') host_.pop_back();
}

void HttpCaptureSender::send(const Json& events, std::function<void(CaptureOutcome)> done) {
    http_.postJson(
        {.baseAddress = host_, .path = std::string(CAPTURE_PATH), .body = captureBody(key_, events)},
        [done = std::move(done)](HttpReply reply) { done(classifyCaptureReply(reply)); });
}

void HttpCaptureSender::identify(const Json& call, std::function<void(CaptureOutcome)> done) {
    // Wrapped in an array, since the body's "batch" is a list even for one call.
    send(Json::array({call}), std::move(done));
}

} // namespace tc
