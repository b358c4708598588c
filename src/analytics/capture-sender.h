// How the analytics logic hands events to the service: one batch at a time, answered later.
// The logic never sees the network stack; the desktop sends over HTTP and the tests answer by hand.
#pragma once

#include "config-readers.h"

#include <chrono>
#include <functional>
#include <string>

namespace tc {

// What became of one batch.
struct CaptureOutcome {
    enum class Kind {
        Delivered, // the service took the events
        Retry,     // no answer, a time-out or a passing refusal (408, 429, 5xx): send again later
        Refused,   // the service will never take them (another 4xx): sending again cannot help
    };
    Kind kind = Kind::Delivered;
    std::string detail{}; // for the log: the status or the transport error; never the key
};

class CaptureSender {
  public:
    virtual ~CaptureSender() = default;
    // Sends `events`, a JSON array of {"event", "properties", "timestamp"} objects in the order
    // they were raised. `done` is called exactly once, later, never inside the call itself.
    // Destroying the sender may drop the callbacks of batches still under way.
    virtual void send(const Json& events, std::function<void(CaptureOutcome)> done) = 0;
    // Sends the identify call `call` ({"event": "$identify", "distinct_id", "properties": {"$set":
    // person properties}, "timestamp"}) on its own, beside the batches; `done` as for send.
    virtual void identify(const Json& call, std::function<void(CaptureOutcome)> done) = 0;
};

// A restartable single-shot timer of the interface thread, for waiting before the next attempt.
class RetryTimer {
  public:
    virtual ~RetryTimer() = default;
    // (Re)starts the timer: `fire` runs once, `delay` from now, unless stop() or start() comes first.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

} // namespace tc
