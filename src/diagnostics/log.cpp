#include "log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tc {
namespace {

struct Observer {
    std::uint64_t id;
    std::function<void(const LogEntry&)> observe;
};

// One lock around writing and observing keeps lines from different threads whole and in the
// same order on stderr and for every observer.
struct Sink {
    std::mutex mutex;
    std::vector<Observer> observers;
    std::uint64_t lastId = 0;
};

// Never destroyed: Qt still logs while static objects are torn down after main returns.
Sink& sink() {
    static Sink* instance = new Sink;
    return *instance;
}

// Set while this thread delivers an entry to the observers.
thread_local bool delivering = false;

void write(LogEntry entry) {
    std::string line = entry.message + '\n';
    if (delivering) { // an observer logging: the lock is ours already
        std::fwrite(line.data(), 1, line.size(), stderr);
        return;
    }
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    delivering = true;
    for (const Observer& observer : s.observers) observer.observe(entry);
    delivering = false;
}

void unsubscribe(std::uint64_t id) {
    if (id == 0) return;
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.observers, [id](const Observer& observer) { return observer.id == id; });
}

} // namespace

void logMessage(std::string_view source, std::string_view text, LogLevel level) {
    std::string message;
    message.reserve(source.size() + text.size() + 3);
    message.append("[").append(source).append("] ").append(text);
    write({level, std::move(message)});
}

void logLine(std::string_view line, LogLevel level) {
    write({level, std::string(line)});
}

LogSubscription::LogSubscription(LogSubscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
        unsubscribe(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

LogSubscription::~LogSubscription() {
    unsubscribe(id_);
}

LogSubscription subscribeLog(std::function<void(const LogEntry&)> observer) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.observers.push_back({++s.lastId, std::move(observer)});
    return LogSubscription(s.lastId);
}

} // namespace tc
