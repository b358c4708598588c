// The program's log. Every message for the developer goes through logMessage, so it carries a
// bracketed source prefix and reaches the console and every observer (such as the buffer of
// recent entries that issue reports quote) from one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tc {

// The channels a message is logged on, from plain to most severe. Rejection is background work
// that failed where nobody sees the outcome (an upload that only feeds the developer's log, events
// the analytics service refused): reports quote it so such failures do not pass unnoticed.
enum class LogLevel { Log, Info, Warn, Error, Rejection };

struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::string message{}; // the whole line, for example "[storage] database locked"
};

// Logs "[source] text". source names the subsystem, without brackets ("storage", "host").
// Callable from any thread.
void logMessage(std::string_view source, std::string_view text, LogLevel level = LogLevel::Log);

// Logs a line that is complete already, kept as it is: messages relayed from elsewhere whose
// text carries its own prefix. Callable from any thread.
void logLine(std::string_view line, LogLevel level = LogLevel::Log);

// Keeps one observer subscribed for as long as it lives.
class LogSubscription {
  public:
    LogSubscription() = default;
    LogSubscription(LogSubscription&& other) noexcept;
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    // Unsubscribes; once it returns, the observer is never called again. Not from inside an
    // observer.
    ~LogSubscription();

  private:
    friend LogSubscription subscribeLog(std::function<void(const LogEntry&)> observer);
    explicit LogSubscription(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Calls observer with every entry logged from now on, besides the line on stderr. Observers are
// called one entry at a time, on the thread that logged it, and must not throw. A message an
// observer logs itself goes to stderr only, so an observer cannot recurse into itself. Not from
// inside an observer.
[[nodiscard]] LogSubscription subscribeLog(std::function<void(const LogEntry&)> observer);

} // namespace tc
