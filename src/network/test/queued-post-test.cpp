// The Qt event queue as the interface thread's PostFunction.
#include "event-loop.h"
#include "queued-post.h"

#include <QCoreApplication>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace tc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(QueuedPost, TasksRunLaterInOrderOnTheContextsThreadFromAnyThread) {
    PostFunction post = queuedPost(QCoreApplication::instance());
    std::vector<int> ran;
    bool allOnInterfaceThread = true;
    auto task = [&](int n) {
        return [&, n] {
            ran.push_back(n);
            allOnInterfaceThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        };
    };
    post(task(1));
    post(task(2));
    // Joined before going on, so the third post surely comes after the other two and nothing else
    // touches ran at the same time.
    std::thread([&] { post(task(3)); }).join();
    EXPECT_THAT(ran, IsEmpty()) << "a task ran inside the posting call";

    ASSERT_TRUE(test::processEventsUntil([&] { return ran.size() == 3; }));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_TRUE(allOnInterfaceThread);
}

TEST(QueuedPost, TasksOfADestroyedContextAreDropped) {
    auto context = std::make_unique<QObject>();
    bool ran = false;
    queuedPost(context.get())([&] { ran = true; });
    // The task is still waiting in the event queue when its context is destroyed.
    context.reset();

    // Posted after the doomed task and from the same thread, so once it has run the earlier task
    // has had its turn, and ran still being false means it was dropped.
    bool flushed = false;
    queuedPost(QCoreApplication::instance())([&] { flushed = true; });
    ASSERT_TRUE(test::processEventsUntil([&] { return flushed; }));
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace tc
