// What one client may ask of the service: requests a minute and bytes a day, counted per client
// address in fixed windows. A client over either limit is refused until its window turns.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tc {

class ClientLimits {
  public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        long long requestsPerMinute = 6000;
        long long bytesPerDay = 2LL << 30;
    };

    explicit ClientLimits(Limits limits) : limits_(limits) {}

    // Counts one request of `client` and the bytes it brings (its declared body length). Empty
    // when it is within the limits; else the detail of the refusal, naming the limit. A refused
    // request still counts, so a client cannot probe its way up to the limit.
    std::string admit(const std::string& client, std::size_t bytes, Clock::time_point now = Clock::now());

  private:
    struct Usage {
        Clock::time_point minuteStart{};
        long long requests = 0;
        Clock::time_point dayStart{};
        long long bytes = 0;
    };

    Usage& usageOf(const std::string& client, Clock::time_point now);
    std::string bytesRefusal(const Usage& usage) const;

    Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Usage> clients_;
};

} // namespace tc
