/*
 * Answers three POST endpoints from memory, with just enough checking to tell a good body from a
 * bad one. The handler that makeStubDesignService returns keeps a Stub alive and passes each
 * request to Stub::handle, which compares method and path in turn and ends in a 404. Replies are
 * built as JSON by reply(), and detail() wraps an error text for it. Copies of one handler share
 * its counters, while a new call starts again from 1.
 */
#include "stub-design-service.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

namespace tc::test {

namespace {

using nlohmann::json;

ServiceReply reply(int status, const json& body) {
    return {.status = status, .contentType = "application/json", .body = body.dump()};
}

ServiceReply detail(int status, const std::string& text) {
    return reply(status, {{"detail", text}});
}

// The mutex guards the two counters. dataDir is set before the handler is handed out and only read
// afterwards.
struct Stub {
    std::filesystem::path dataDir;
    std::mutex mutex;
    int lastIssue = 0;
    int lastFlag = 0;

    ServiceReply handle(const ServiceRequest& request) {
        if (request.method == "POST" && request.path == "/api/tc/issues") {
            // Malformed JSON gives a discarded value instead of an exception, so one check refuses
            // it along with arrays and plain values.
            const json issue = json::parse(request.body, nullptr, false);
            if (!issue.is_object()) return detail(400, "the issue is not a JSON object");
            // Locked only after the check, so a refused issue uses up no number.
            std::lock_guard lock(mutex);
            ++lastIssue;
            return reply(200, {{"number", lastIssue}, {"url", "local:issues/" + std::to_string(lastIssue)}});
        }
        if (request.method == "POST" && request.path == "/api/tc/debug-screenshot") {
            bool image = false;
            for (const MultipartPart& part : request.parts) image = image || part.name == "image";
            if (!request.multipart || !image) return detail(400, "no image part");
            std::lock_guard lock(mutex);
            return reply(200,
                         {{"path", (dataDir / ("flag-" + std::to_string(++lastFlag) + ".png")).string()}});
        }
        if (request.method == "POST" && request.path == "/api/rezuzezivida/parse") {
            const json ask = json::parse(request.body, nullptr, false);
            // The order matters: reading a missing key from a const json object is undefined, so
            // contains() has to come first.
            if (!ask.is_object() || !ask.contains("request") || !ask["request"].is_string())
                return detail(400, "the request is not a JSON object with a text \"request\"");
            return reply(200, {{"config", json::object()}, {"explanation", "Nothing to change."}});
        }
        return detail(404, "not found");
    }
};

} // namespace

ServiceRequestHandler makeStubDesignService(const std::filesystem::path& dataDir) {
    auto stub = std::make_shared<Stub>();
    stub->dataDir = dataDir;
    return [stub](const ServiceRequest& request) { return stub->handle(request); };
}

} // namespace tc::test
