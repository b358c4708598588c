// The anonymous device id the events are tied to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tc {

// Lower-case base 36 of value ("0" for 0).
std::string base36(std::uint64_t value);

// "dev_" + the time in milliseconds since the epoch in base 36 + 6 random base-36 characters, each
// taken from one call of `random` (any value; reduced modulo 36). A negative time counts as 0.
std::string makeDeviceId(std::int64_t nowMs, const std::function<std::uint32_t()>& random);

// The time as ISO 8601 text in UTC with milliseconds, "2024-03-01T12:00:00.000Z".
std::string isoTimestamp(std::int64_t msSinceEpoch);

} // namespace tc
