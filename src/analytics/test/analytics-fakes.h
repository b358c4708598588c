// Hand-answered stand-ins for the platform around the analytics logic.
#pragma once

#include "capture-sender.h"
#include "log.h"

#include <deque>
#include <string>
#include <vector>

namespace tc::test {

// Keeps every batch and answers only when the test says so.
class FakeCaptureSender final : public CaptureSender {
  public:
    void send(const Json& events, std::function<void(CaptureOutcome)> done) override {
        batches.push_back(events);
        waiting.push_back(std::move(done));
    }
    // Answers the oldest batch still waiting. Precondition: one is waiting.
    void answer(CaptureOutcome::Kind kind, std::string detail = "") {
        auto done = std::move(waiting.front());
        waiting.pop_front();
        done({kind, std::move(detail)});
    }
    // Every event of every batch, in the order sent.
    std::vector<Json> events() const {
        std::vector<Json> all;
        for (const Json& batch : batches)
            for (const Json& event : batch) all.push_back(event);
        return all;
    }
    // Identify calls are kept apart from the batches, answered by answerIdentify.
    void identify(const Json& call, std::function<void(CaptureOutcome)> done) override {
        identified.push_back(call);
        identifyWaiting.push_back(std::move(done));
    }
    // Answers the oldest identify call still waiting. Precondition: one is waiting.
    void answerIdentify(CaptureOutcome::Kind kind) {
        auto done = std::move(identifyWaiting.front());
        identifyWaiting.pop_front();
        done({kind, ""});
    }
    std::vector<Json> batches;
    std::deque<std::function<void(CaptureOutcome)>> waiting;
    std::vector<Json> identified;
    std::deque<std::function<void(CaptureOutcome)>> identifyWaiting;
};

class ManualRetryTimer final : public RetryTimer {
  public:
    void start(std::chrono::milliseconds delay, std::function<void()> fire) override {
        delays.push_back(delay);
        fire_ = std::move(fire);
    }
    void stop() override { fire_ = nullptr; }
    bool running() const { return bool(fire_); }
    // Runs the pending expiry, as if its delay had passed. Precondition: running().
    void fire() {
        auto fire = std::move(fire_);
        fire_ = nullptr;
        fire();
    }
    std::vector<std::chrono::milliseconds> delays;

  private:
    std::function<void()> fire_;
};

// The analytics lines logged while it lives.
class AnalyticsLog {
  public:
    AnalyticsLog()
        : subscription_(subscribeLog([this](const LogEntry& entry) {
              if (entry.message.rfind("[analytics]", 0) == 0) lines.push_back(entry.message);
          })) {}
    std::vector<std::string> lines;

  private:
    LogSubscription subscription_;
};

} // namespace tc::test
