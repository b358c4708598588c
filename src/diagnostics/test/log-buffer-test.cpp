// The buffer of recent log entries: what each source puts in it, its bound, and the excerpt.
#include "log-buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using namespace std::chrono;

// 2025-01-31T12:00:00.000Z plus one millisecond per entry, so entries tell their order.
LogBuffer::Clock steppingClock() {
    // The counter lives in the returned lambda, so each buffer in these tests starts again at tick
    // 0, and the entry appended as number n carries n - 1 milliseconds.
    return
        [tick = 0]() mutable { return system_clock::time_point(seconds(1738324800)) + milliseconds(tick++); };
}

TEST(LogBuffer, TimesAreIsoUtcWithMilliseconds) {
    struct Case {
        system_clock::time_point time;
        const char* text;
    };
    // The last case lies before the epoch. Its second has to be rounded down, to 23:59:59 with 999
    // ms left over; rounding toward zero would give second 0 and a negative rest.
    const Case cases[] = {
        {system_clock::time_point(seconds(1738324800)), "2025-01-31T12:00:00.000Z"},
        {system_clock::time_point(milliseconds(1738324800123)), "2025-01-31T12:00:00.123Z"},
        {system_clock::time_point(milliseconds(0)), "1970-01-01T00:00:00.000Z"},
        {system_clock::time_point(milliseconds(-1)), "1969-12-31T23:59:59.999Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(isoTimeText(c.time), c.text);
}

TEST(LogBuffer, EveryLoggedChannelArrivesWithItsLevelAndWholeLine) {
    LogBuffer buffer(steppingClock());
    {
        // The inner scope ends the feed, and with it the subscription, before the next message is
        // logged.
        LogBufferFeed feed(buffer);
        logMessage("storage", "opened", LogLevel::Log);
        logMessage("host", "ready", LogLevel::Info);
        logMessage("network", "slow", LogLevel::Warn);
        logMessage("viewport", "no context", LogLevel::Error);
        logMessage("assistant", "upload failed", LogLevel::Rejection);
    }
    logMessage("after", "the feed ended"); // not recorded any more
    // Goes into the buffer directly, so it is recorded although the feed is gone.
    buffer.recordException("bad_alloc", "engine.cpp", 42);
    const std::vector<BufferedLogEntry> entries = buffer.entries();
    // Five messages from the feed and one exception. Stops the test on another count, since the
    // loop below indexes `expected` by entry.
    ASSERT_EQ(entries.size(), 6u);
    const std::pair<const char*, const char*> expected[] = {
        {"log", "[storage] opened"},
        {"info", "[host] ready"},
        {"warn", "[network] slow"},
        {"error", "[viewport] no context"},
        {"rejection", "[assistant] upload failed"},
        {"exception", "bad_alloc at engine.cpp:42"},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].first) << i;
        EXPECT_EQ(entries[i].msg, expected[i].second) << i;
    }
    EXPECT_EQ(entries[0].t, "2025-01-31T12:00:00.000Z");
}

TEST(LogBuffer, KeepsTheNewest200AndTheExcerptQuotesTheLast50) {
    LogBuffer buffer(steppingClock());
    // 250 entries are 50 more than the buffer holds, so messages 1 to 50 fall out and 51 becomes
    // the oldest.
    for (int i = 1; i <= 250; ++i) buffer.append("log", "message " + std::to_string(i));
    const std::vector<BufferedLogEntry> entries = buffer.entries();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front().msg, "message 51");
    EXPECT_EQ(entries.back().msg, "message 250");

    const std::string excerpt = buffer.excerpt();
    // 50 entries are joined by 49 breaks, with none at the end.
    EXPECT_EQ(std::count(excerpt.begin(), excerpt.end(), '\n'), 49);
    // Message 201 is the first of the last 50. It was stamped at tick 200, hence .200; message 250
    // at tick 249.
    EXPECT_TRUE(excerpt.starts_with("[2025-01-31T12:00:00.200Z] log: message 201\n"))
        << excerpt.substr(0, 60);
    EXPECT_TRUE(excerpt.ends_with("[2025-01-31T12:00:00.249Z] log: message 250"));
}

TEST(LogBuffer, AnEmptyBufferHasAnEmptyExcerpt) {
    EXPECT_EQ(LogBuffer().excerpt(), "");
}

} // namespace
} // namespace tc
