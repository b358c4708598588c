// The device id's form, base 36 and the event timestamps.
#include "analytics-settings.h"
#include "device-id.h"

#include <gtest/gtest.h>

#include <map>

namespace tc {
namespace {

// The cases sit on both sides of each change of form: 9 to 10 moves from digits to letters, and 35
// to 36 moves from one character to two. Zero must give "0", not an empty text.
TEST(DeviceId, Base36WritesLowerCaseDigits) {
    const struct {
        std::uint64_t value;
        const char* text;
    } cases[] = {{0, "0"}, {9, "9"}, {10, "a"}, {35, "z"}, {36, "10"}, {1700000000000, "loyw3v28"}};
    for (const auto& c : cases) EXPECT_EQ(base36(c.value), c.text) << c.value;
}

TEST(DeviceId, IsPrefixTimeInBase36AndSixRandomCharacters) {
    // Counts the draws, since the lambda advances it by reference; the later check on it proves
    // how many random characters were taken.
    std::uint32_t next = 0;
    // 0, 35, 36 (wraps to 0), 71 (35) ...: each call gives one character, reduced modulo 36.
    const std::uint32_t values[] = {0, 35, 36, 71, 10, 1000};
    const std::string id = makeDeviceId(1700000000000, [&] { return values[next++]; });
    // Split where the time part ends. The last two draws give 10, which is "a", and 1000 modulo 36
    // = 28, which is "s".
    EXPECT_EQ(id, "dev_loyw3v28"
                  "0z0zas");
    EXPECT_EQ(next, 6u);
    // A time before the epoch is written as 0, so the text after the prefix is one "0" for the
    // time and six for the draws.
    EXPECT_EQ(makeDeviceId(-5, [] { return 0u; }), "dev_0000000");
}

TEST(DeviceId, TimestampIsIsoUtcWithMilliseconds) {
    // The rows cover the epoch itself, a leap day in a century year, and the last millisecond of a
    // year, where rounding 999 up would change the date.
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {{0, "1970-01-01T00:00:00.000Z"},
                 {1700000000123, "2023-11-14T22:13:20.123Z"},
                 {951782400999, "2000-02-29T00:00:00.999Z"},
                 {1704067199999, "2023-12-31T23:59:59.999Z"}};
    for (const auto& c : cases) EXPECT_EQ(isoTimestamp(c.ms), c.text) << c.ms;
}

TEST(AnalyticsSettings, EnvironmentReplacesBuiltInValuesWhenSet) {
    const AnalyticsSettings built{.key = "built-key", .host = "https://built.example"};
    const struct {
        std::map<std::string, std::string> environment;
        AnalyticsSettings expected;
        bool development;
    } cases[] = {
        {{}, built, false},
        {{{"TC_ANALYTICS_KEY", "run-key"}}, {.key = "run-key", .host = "https://built.example"}, false},
        {{{"TC_ANALYTICS_HOST", "http://127.0.0.1:9"}},
         {.key = "built-key", .host = "http://127.0.0.1:9"},
         false},
        {{{"TC_ANALYTICS_KEY", ""}}, {.key = "", .host = "https://built.example"}, true},
        {{{"TC_ANALYTICS_HOST", ""}}, {.key = "built-key", .host = ""}, true},
    };
    for (const auto& c : cases) {
        const AnalyticsSettings resolved =
            resolveAnalyticsSettings(built, [&](const char* name) -> std::optional<std::string> {
                auto found = c.environment.find(name);
                // An unset variable and an empty one differ: nullopt keeps the built-in value,
                // while an empty text replaces it and so turns development mode on.
                if (found == c.environment.end()) return std::nullopt;
                return found->second;
            });
        EXPECT_EQ(resolved.key, c.expected.key);
        EXPECT_EQ(resolved.host, c.expected.host);
        EXPECT_EQ(resolved.developmentMode(), c.development);
    }
    // With neither key nor host given, the defaults alone must mean development mode.
    EXPECT_TRUE(AnalyticsSettings{}.developmentMode());
}

} // namespace
} // namespace tc
