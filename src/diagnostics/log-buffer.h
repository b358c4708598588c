// The recent log entries that issue reports quote: every message the program logs, the errors
// nobody caught and the background work that failed unnoticed, each with its time and level.
#pragma once

#include "log.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct BufferedLogEntry {
    std::string t{};     // "2025-01-31T12:00:00.000Z"
    std::string level{}; // "log", "info", "warn", "error", "exception" or "rejection"
    std::string msg{};
};

// How many entries the buffer keeps, and how many a report quotes.
inline constexpr std::size_t LOG_BUFFER_CAPACITY = 200;
inline constexpr std::size_t LOG_EXCERPT_ENTRIES = 50;

// A time as ISO-8601 text in UTC with milliseconds, "2025-01-31T12:00:00.000Z".
std::string isoTimeText(std::chrono::system_clock::time_point time);

// The level name a log channel is quoted under.
std::string_view logLevelName(LogLevel level);

// The newest LOG_BUFFER_CAPACITY entries, oldest first. Safe to use from many threads, since
// messages are logged from any thread.
class LogBuffer {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `clock` stamps the entries; the system clock when empty.
    explicit LogBuffer(Clock clock = {});

    // Appends one entry, dropping the oldest when the buffer is full.
    void append(std::string_view level, std::string msg);
    // An error nobody caught: "what at source:line".
    void recordException(std::string_view what, std::string_view source, int line);

    std::vector<BufferedLogEntry> entries() const;
    // The last `count` entries, each "[t] level: msg", joined by line breaks; "" when empty.
    std::string excerpt(std::size_t count = LOG_EXCERPT_ENTRIES) const;

  private:
    Clock clock_;
    mutable std::mutex mutex_;
    std::deque<BufferedLogEntry> entries_;
};

// Feeds `buffer` with every entry the program logs while it lives. The buffer must outlive it.
class LogBufferFeed {
  public:
    explicit LogBufferFeed(LogBuffer& buffer);

  private:
    LogSubscription subscription_;
};

// An uncaught exception ends the program; first it is put in `buffer` (and on stderr) so a crash
// report made from the same process, or the console, says what it was. Installs once; the buffer
// must live until the program ends.
void recordTerminationsIn(LogBuffer& buffer);

} // namespace tc
