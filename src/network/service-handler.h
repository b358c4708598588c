// The design service as a library: the same endpoints the standalone server answers over HTTP,
// called in-process when the program has no service base address.
#pragma once

#include "http-client.h"

#include <string>

namespace tc {

// Answers requests by their path. Runs on the interface thread. Unknown paths and bad requests
// are answered with an HTTP status (404, 400 ...), the way the standalone server answers them.
class ServiceHandler {
  public:
    virtual ~ServiceHandler() = default;

    virtual HttpReply handleJson(const JsonRequest& request) = 0;
    virtual HttpReply handleMultipart(const MultipartRequest& request) = 0;
    // A handler that serves no GET answers 405.
    virtual HttpReply handleGet(const GetRequest& request);
};

inline HttpReply ServiceHandler::handleGet(const GetRequest&) {
    return {.status = 405, .body = std::string(R"({"detail":"method not allowed"})")};
}

} // namespace tc
