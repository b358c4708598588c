// Batches of events to the analytics service over the network seam.
//
// Wire format: POST {host}/batch, Content-Type application/json, body
//   {"api_key": KEY, "batch": [{"event": NAME, "properties": {...}, "timestamp": ISO-8601}, ...]}
// The project key travels only in the body, never in the address, so it stays out of proxy and
// server access logs. A reply in the 200 range means delivered.
#pragma once

#include "capture-sender.h"
#include "http-client.h"

#include <string>

namespace tc {

inline constexpr std::string_view CAPTURE_PATH = "/batch";

// The request body for events (a JSON array of events) under key.
std::string captureBody(std::string_view key, const Json& events);

// What a reply means for the events: delivered (2xx), worth sending again (no reply, 408, 429,
// 5xx) or refused for good (any other status).
CaptureOutcome classifyCaptureReply(const HttpReply& reply);

class HttpCaptureSender final : public CaptureSender {
  public:
    // host: the service's address, "https://example.org" (a trailing "/" is dropped); key: the
    // project key. http outlives the sender.
    HttpCaptureSender(HttpClient& http, std::string host, std::string key);

    void send(const Json& events, std::function<void(CaptureOutcome)> done) override;
    // The call as a batch of its own on the same path.
    void identify(const Json& call, std::function<void(CaptureOutcome)> done) override;

  private:
    HttpClient& http_;
    std::string host_;
    std::string key_;
};

} // namespace tc
