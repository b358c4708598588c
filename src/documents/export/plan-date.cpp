/*
 * Settles the date of an export: SOURCE_DATE_EPOCH if it parses, otherwise today. `fixed` is
 * filled only in the first case, which lets the caller tell a given time from the clock's.
 */
#include "plan-date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace tc {

namespace {

// Seconds from 1970 up to the last day QDate and the PDF date format handle (year 9999).
constexpr long long LATEST_EPOCH = 253402300799LL;

// Accepts the text only when all of it is a number from 0 to LATEST_EPOCH: "86400" passes, while
// "12x" stops early, "-1" is negative, and " 5" and "+5" do not parse at all.
std::optional<std::time_t> parseEpoch(const char* text) {
    long long seconds = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seconds);
    if (error != std::errc() || stop != end || stop == text || seconds < 0 || seconds > LATEST_EPOCH)
        return std::nullopt;
    return std::time_t(seconds);
}

std::string shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

} // namespace

PlanDate planDate() {
    PlanDate date;
    // A variable set to an empty text counts as unset and gives no warning.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        date.fixed = parseEpoch(epoch);
        if (date.fixed) {
            // Taken in UTC, so the machine's time zone cannot move the moment to a neighbouring
            // day.
            date.text = shortDate(QDateTime::fromSecsSinceEpoch(*date.fixed, QTimeZone::utc()).date());
            return date;
        }
        date.warning = "SOURCE_DATE_EPOCH is not a whole number of seconds since 1970; using today's date";
    }
    date.text = shortDate(QDate::currentDate());
    return date;
}

} // namespace tc
