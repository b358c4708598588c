// The date a build plan prints, and the time its file records.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace tc {

struct PlanDate {
    std::string text;                 // the date in the user's short local date format
    std::optional<std::time_t> fixed; // SOURCE_DATE_EPOCH, when that set the date
    std::string warning;              // why a SOURCE_DATE_EPOCH that is set was not used; "" otherwise
};

// Today's date, taken once per export. When the environment variable SOURCE_DATE_EPOCH holds a
// whole number of seconds since 1970 (UTC), as reproducible packaging sets it, the date of that
// moment instead, so that the same design always gives the same document. Any other value is
// ignored with a warning.
PlanDate planDate();

} // namespace tc
