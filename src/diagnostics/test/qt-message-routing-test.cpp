// Qt's messages in the program's log: prefixes, channels, other threads, and qFatal still fatal.
#include "log.h"
#include "qt-message-routing.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace tc {
namespace {

Q_LOGGING_CATEGORY(testCategory, "tc.test")

class QtMessageRoutingTest : public testing::Test {
  protected:
    // The fixture's subscription is already in place here, since its members are built before
    // SetUp runs.
    void SetUp() override {
        installQtMessageRouting();
        testing::internal::CaptureStderr(); // the lines still go to the console; keep it quiet
    }
    void TearDown() override {
        testing::internal::GetCapturedStderr();
        // A null handler gives Qt its own one back, so later tests in this program start without
        // the routing.
        qInstallMessageHandler(nullptr);
    }

    // Held for each use of entries, because a message logged on another thread can run the
    // callback there.
    std::mutex mutex;
    std::vector<LogEntry> entries;
    // Declared last so that it is destroyed first: its callback uses the mutex and the vector
    // above.
    LogSubscription subscription = subscribeLog([this](const LogEntry& entry) {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    });
};

TEST_F(QtMessageRoutingTest, QtMessagesGetAPrefixUnlessTheyCarryOne) {
    qDebug("plain debug");
    qInfo("[host] first frame drawn %d ms after start", 412);
    qWarning("[storage] %s", "database locked");
    // A bracketed word inside the text is no prefix, so this line still gets "[qt] ".
    qCritical("lost the [GL] context");
    qCWarning(testCategory, "from a category");
    qInfo("[analytics] Gartenhäuschen ✓");
    qWarning("%s", "");

    struct Expected {
        LogLevel level;
        std::string message;
    };
    // In the order of the calls above, since entries are compared by index.
    const Expected expected[] = {
        {LogLevel::Log, "[qt] plain debug"},
        {LogLevel::Info, "[host] first frame drawn 412 ms after start"},
        {LogLevel::Warn, "[storage] database locked"},
        {LogLevel::Error, "[qt] lost the [GL] context"},
        {LogLevel::Warn, "[qt] tc.test: from a category"},
        {LogLevel::Info, "[analytics] Gartenhäuschen ✓"},
        {LogLevel::Warn, "[qt] "},
    };
    std::lock_guard lock(mutex);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].message, expected[i].message);
        EXPECT_EQ(entries[i].level, expected[i].level) << expected[i].message;
    }
}

TEST_F(QtMessageRoutingTest, MessagesFromOtherThreadsArrive) {
    // Nothing here runs an event loop, so the entry must have arrived by the time the worker is
    // joined.
    std::thread([] { qWarning("from a worker"); }).join();
    std::lock_guard lock(mutex);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "[qt] from a worker");
}

TEST(QtMessageRoutingDeathTest, FatalMessagesAreLoggedAndStillAbort) {
    // This style starts the test program afresh for the child instead of continuing from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The routing is installed inside the statement, so it takes effect in the child that dies and
    // not in the parent.
    EXPECT_DEATH(
        {
            installQtMessageRouting();
            qFatal("[host] cannot start: %s", "no display");
        },
        "\\[host\\] cannot start: no display");
}

} // namespace
} // namespace tc
