// The one log sink: the line every message becomes, who observes it, and lines from many threads.
#include "log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps every entry logged while it lives.
struct Recorder {
    // Entries arrive on whichever thread logs, while messages() runs on the thread of the test.
    std::mutex mutex;
    std::vector<LogEntry> entries;
    // Must stay the last member. It is then set up after the mutex and the vector it uses and
    // destroyed before them, and its destructor waits for the sink's lock, so no entry can reach a
    // vector that is already gone.
    LogSubscription subscription = subscribeLog([this](const LogEntry& entry) {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    });

    std::vector<std::string> messages() {
        std::lock_guard lock(mutex);
        std::vector<std::string> result;
        for (const LogEntry& entry : entries) result.push_back(entry.message);
        return result;
    }
};

TEST(Log, EveryMessageBecomesOneLineWithItsSourceInBrackets) {
    struct Case {
        std::string_view source;
        std::string_view text;
        LogLevel level;
        std::string line;
    };
    // Empty text still leaves the prefix and its space. Text with line breaks stays one entry. The
    // text with a NUL needs explicit lengths, or it would end at the NUL: 10 bytes for "nul", the
    // NUL and "inside", and 21 with the 11 bytes of "[viewport] ".
    const Case cases[] = {
        {"storage", "database locked, using memory", LogLevel::Warn,
         "[storage] database locked, using memory"},
        {"analytics", "PostHog init failed: timeout", LogLevel::Error,
         "[analytics] PostHog init failed: timeout"},
        {"host", "", LogLevel::Info, "[host] "},
        {"assistant", "reply:\n{\"WIDTH\":12}", LogLevel::Log, "[assistant] reply:\n{\"WIDTH\":12}"},
        {"model", "Gartenhäuschen 10′ × 16′ ✓", LogLevel::Log, "[model] Gartenhäuschen 10′ × 16′ ✓"},
        {"viewport", std::string_view("nul\0inside", 10), LogLevel::Log,
         std::string("[viewport] nul\0inside", 21)},
    };
    Recorder recorder;
    testing::internal::CaptureStderr();
    for (const Case& c : cases) logMessage(c.source, c.text, c.level);
    const std::string printed = testing::internal::GetCapturedStderr();

    // Read without the lock, which is fine here because this same thread did all the logging.
    // Stops on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(recorder.entries.size(), std::size(cases));
    std::string expectedPrinted;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(recorder.entries[i].message, cases[i].line);
        EXPECT_EQ(recorder.entries[i].level, cases[i].level) << cases[i].line;
        expectedPrinted += cases[i].line + "\n";
    }
    EXPECT_EQ(printed, expectedPrinted) << "the console shows the same lines, in order";
}

TEST(Log, APreformattedLineIsKeptWhole) {
    Recorder recorder;
    logLine("[qt] QXcbConnection: XCB error", LogLevel::Warn);
    // No level given, so it must arrive on the plain channel.
    logLine("no prefix at all");
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].message, "[qt] QXcbConnection: XCB error");
    EXPECT_EQ(recorder.entries[0].level, LogLevel::Warn);
    EXPECT_EQ(recorder.entries[1].message, "no prefix at all");
    EXPECT_EQ(recorder.entries[1].level, LogLevel::Log);
}

TEST(Log, ObserversSeeWhatIsLoggedWhileTheirSubscriptionLives) {
    std::vector<std::string> first, second;
    LogSubscription a = subscribeLog([&](const LogEntry& entry) { first.push_back(entry.message); });
    {
        LogSubscription b = subscribeLog([&](const LogEntry& entry) { second.push_back(entry.message); });
        logMessage("test", "both");
    }
    logMessage("test", "first only");

    LogSubscription moved = std::move(a); // the subscription travels with the move
    logMessage("test", "after move");
    // `a` gave its id away in the move and holds 0, so assigning to it ends no other subscription;
    // the first observer lives on in `moved`.
    a = subscribeLog([&](const LogEntry& entry) { second.push_back("reassigned " + entry.message); });
    // Ended before anything more is logged, which is why no "reassigned" line shows up in
    // `second`.
    a = LogSubscription(); // assigning over a live subscription ends it
    moved = LogSubscription();
    logMessage("test", "nobody");

    EXPECT_THAT(first, ElementsAre("[test] both", "[test] first only", "[test] after move"));
    EXPECT_THAT(second, ElementsAre("[test] both"));
}

TEST(Log, AnObserverThatLogsReachesOnlyTheConsole) {
    std::vector<std::string> seen;
    // The observer runs while its thread holds the sink's lock. The inner message is recognised by
    // the thread's `delivering` flag and written without locking again or calling observers;
    // otherwise it would block on its own lock.
    LogSubscription echo = subscribeLog([&](const LogEntry& entry) {
        seen.push_back(entry.message);
        logMessage("echo", entry.message);
    });
    testing::internal::CaptureStderr();
    logMessage("test", "once");
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_THAT(seen, ElementsAre("[test] once"));
    // The outer line comes first because the sink writes to stderr before it calls the observers.
    EXPECT_EQ(printed, "[test] once\n[echo] [test] once\n");
}

TEST(Log, LinesFromManyThreadsArriveWholeAndInEachThreadsOrder) {
    constexpr int threads = 4, perThread = 500;
    Recorder recorder;
    testing::internal::CaptureStderr(); // keep the console quiet
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                logMessage("thread " + std::to_string(t), "message " + std::to_string(i), LogLevel::Info);
        });
    // Every worker has to be done before the capture ends and the entries are read.
    for (std::thread& worker : workers) worker.join();
    testing::internal::GetCapturedStderr();

    // The message number expected next from each thread. Threads may interleave freely, but within
    // one thread the numbers must rise by one from 0.
    std::vector<int> next(threads, 0);
    for (const std::string& message : recorder.messages()) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(message.c_str(), "[thread %d] message %d", &t, &i), 2) << message;
        // Checked before t is used as an index into `next`.
        ASSERT_TRUE(t >= 0 && t < threads) << message;
        EXPECT_EQ(i, next[t]++) << message;
        // sscanf ignores whatever follows the last number, so the full comparison is what catches
        // a line with pieces of another in it.
        EXPECT_EQ(message, "[thread " + std::to_string(t) + "] message " + std::to_string(i));
    }
    // Each count ends at 500, so no thread lost a message, not even its last ones.
    EXPECT_THAT(next, testing::Each(perThread));
}

} // namespace
} // namespace tc
