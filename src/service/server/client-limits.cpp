/*
 * Counts each client's requests and bytes in two fixed windows, which turn independently, the
 * first time the client is seen after they run out. One mutex covers the whole of an admission:
 * find or renew the entry, add the request, then compare with the limits.
 */
#include "client-limits.h"

namespace tc {
namespace {

constexpr auto MINUTE = std::chrono::minutes(1);
constexpr auto DAY = std::chrono::hours(24);
// Past this many clients the ones whose windows have both turned are forgotten, so a stream of
// new addresses cannot grow the table without bound.
constexpr std::size_t PRUNE_ABOVE = 100'000;

} // namespace

// Call with mutex_ held, and use the returned reference only under that lock, since it points into
// clients_.
ClientLimits::Usage& ClientLimits::usageOf(const std::string& client, Clock::time_point now) {
    if (clients_.size() > PRUNE_ABOVE)
        std::erase_if(clients_, [now](const auto& entry) { return now - entry.second.dayStart >= DAY; });
    auto [entry, added] = clients_.try_emplace(client);
    Usage& usage = entry->second;
    // A new entry's start is the clock's epoch, which may be under a minute ago, so added is
    // tested too.
    if (added || now - usage.minuteStart >= MINUTE) {
        usage.minuteStart = now;
        usage.requests = 0;
    }
    if (added || now - usage.dayStart >= DAY) {
        usage.dayStart = now;
        usage.bytes = 0;
    }
    return usage;
}

std::string ClientLimits::bytesRefusal(const Usage& usage) const {
    if (usage.bytes <= limits_.bytesPerDay) return "";
    return "this client has sent more than " + std::to_string(limits_.bytesPerDay) +
           " bytes today; try again tomorrow";
}

std::string ClientLimits::admit(const std::string& client, std::size_t bytes, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    Usage& usage = usageOf(client, now);
    ++usage.requests;
    usage.bytes += (long long)bytes;
    // The limit itself still passes: with 6000, request 6001 is the first refused.
    if (usage.requests > limits_.requestsPerMinute)
        return "this client has made more than " + std::to_string(limits_.requestsPerMinute) +
               " requests this minute; try again shortly";
    return bytesRefusal(usage);
}

} // namespace tc
