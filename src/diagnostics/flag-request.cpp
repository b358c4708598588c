/*
 * Packs a problem seen in the 3D view into a multipart request, and turns the service's reply into
 * either a saved outcome or an error text. Sending lies between the two and is left to the caller,
 * so both functions work on plain values and keep no state.
 */
#include "flag-request.h"

#include "json-text.h"

namespace tc {

MultipartRequest debugScreenshotRequest(std::string baseAddress, std::string png, const Json& config,
                                        std::string_view view, const FlagCamera& camera,
                                        std::string_view description) {
    auto vector = [](const std::array<double, 3>& v) { return Json::array({v[0], v[1], v[2]}); };
    Json cameraJson = Json::object();
    cameraJson["pos"] = vector(camera.position);
    cameraJson["target"] = vector(camera.target);
    MultipartRequest request{.baseAddress = std::move(baseAddress), .path = "/api/tc/debug-screenshot"};
    request.parts.push_back({.name = "image",
                             .filename = "debug_screenshot.png",
                             .contentType = "image/png",
                             .bytes = std::move(png)});
    request.parts.push_back({.name = "config", .bytes = toJsonText(config)});
    request.parts.push_back({.name = "view", .bytes = std::string(view)});
    request.parts.push_back({.name = "camera", .bytes = toJsonText(cameraJson)});
    request.parts.push_back({.name = "description", .bytes = std::string(description)});
    return request;
}

FlagOutcome readFlagReply(const HttpReply& reply) {
    // Status 0 stands for no HTTP answer at all, so it is tested first; that way the transport's
    // own reason reaches the user.
    if (reply.status == 0)
        return {.error = reply.transportError.empty() ? "no answer" : reply.transportError};
    if (!isSuccess(reply.status)) return {.error = "Server error " + std::to_string(reply.status)};
    const Json answer = Json::parse(reply.body, nullptr, false);
    if (answer.is_discarded()) return {.error = "the answer is not JSON"};
    FlagOutcome outcome{.saved = true};
    // Any JSON counts as saved: [] or {"path": 5} just leaves the path empty. The string test
    // matters because get would throw on a number.
    if (answer.is_object() && answer.contains("path") && answer["path"].is_string())
        outcome.path = answer["path"].get<std::string>();
    return outcome;
}

} // namespace tc
