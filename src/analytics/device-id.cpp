/*
 * Turns times and random numbers into the text forms the events carry: base-36 numbers, a device
 * id built from them, and UTC timestamps.
 */
#include "device-id.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tc {

namespace {
constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
}

std::string base36(std::uint64_t value) {
    std::string text;
    do {
        // Digits come out lowest first, hence the reverse at the end: 71 gives "z", then "1", so
        // "1z".
        text.push_back(DIGITS[value % 36]);
        value /= 36;
    } while (value != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::string makeDeviceId(std::int64_t nowMs, const std::function<std::uint32_t()>& random) {
    std::string id = "dev_" + base36(std::uint64_t(std::max<std::int64_t>(nowMs, 0)));
    for (int i = 0; i < 6; ++i) id.push_back(DIGITS[random() % 36]);
    return id;
}

std::string isoTimestamp(std::int64_t msSinceEpoch) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(msSinceEpoch)};
    // floor rounds towards the past, so the time of day is never negative: -1 ms becomes
    // 1969-12-31T23:59:59.999Z.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

} // namespace tc
