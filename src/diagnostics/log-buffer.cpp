/*
 * Turns log entries into timestamped records and keeps the newest in a bounded queue, from which a
 * report takes copies or formatted text. Entries come from the log subscription, on the thread
 * that logged them, and from the terminate handler, which records an escaped exception before the
 * process ends. One mutex guards the queue, so appending and reading can happen on different
 * threads.
 */
#include "log-buffer.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <utility>

namespace tc {

std::string isoTimeText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Floor division keeps times before 1970 counting forward within their second.
    long long seconds = millis / 1000, rest = millis % 1000;
    // Division truncates toward zero, so -1 ms first gives second 0 and rest -1; the correction
    // makes that second -1 and rest 999, which prints as 1969-12-31T23:59:59.999Z.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    const std::time_t whole = std::time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, rest);
    return text;
}

std::string_view logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Log:
        return "log";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    case LogLevel::Rejection:
        return "rejection";
    }
    return "log";
}

LogBuffer::LogBuffer(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

void LogBuffer::append(std::string_view level, std::string msg) {
    // The stamp is taken before the lock, so queue order is the order of locking, and a custom
    // clock must cope with calls from several threads.
    BufferedLogEntry entry{isoTimeText(clock_()), std::string(level), std::move(msg)};
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    while (entries_.size() > LOG_BUFFER_CAPACITY) entries_.pop_front();
}

void LogBuffer::recordException(std::string_view what, std::string_view source, int line) {
    append("exception", std::string(what) + " at " + std::string(source) + ":" + std::to_string(line));
}

std::vector<BufferedLogEntry> LogBuffer::entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::string LogBuffer::excerpt(std::size_t count) const {
    std::lock_guard lock(mutex_);
    // With 200 entries and a count of 50 this starts at index 150; the comparison keeps the
    // unsigned subtraction from wrapping when fewer are stored.
    const std::size_t first = entries_.size() > count ? entries_.size() - count : 0;
    std::string text;
    for (std::size_t i = first; i < entries_.size(); ++i) {
        const BufferedLogEntry& entry = entries_[i];
        if (i > first) text += '\n';
        text += "[" + entry.t + "] " + entry.level + ": " + entry.msg;
    }
    return text;
}

// The observer runs while the log holds its own lock and then takes the buffer's mutex. Code
// holding mutex_ must therefore not log, or the two locks could deadlock.
LogBufferFeed::LogBufferFeed(LogBuffer& buffer)
    : subscription_(subscribeLog(
          [&buffer](const LogEntry& entry) { buffer.append(logLevelName(entry.level), entry.message); })) {}

namespace {

LogBuffer* terminationBuffer = nullptr;
std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void recordAndTerminate() {
    // The pointer is null when terminate was called without an exception in flight; then nothing
    // is recorded. Rethrowing is how the handler gets at the message.
    if (std::exception_ptr current = std::current_exception()) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        // C++ keeps no throw site for an escaped exception: the handler is where it surfaced.
        if (terminationBuffer) terminationBuffer->recordException(what, "terminate", 0);
        std::fprintf(stderr, "[diagnostics] uncaught exception: %s\n", what.c_str());
    }
    if (previousTerminate) previousTerminate();
    std::abort();
}

} // namespace

void recordTerminationsIn(LogBuffer& buffer) {
    // A second install would save recordAndTerminate as its own predecessor and make it call
    // itself without end. The first buffer therefore stays in use.
    if (terminationBuffer) return;
    terminationBuffer = &buffer;
    previousTerminate = std::set_terminate(recordAndTerminate);
}

} // namespace tc
