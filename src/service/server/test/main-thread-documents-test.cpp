// Documents asked for on many threads and made on the main thread, with a fake in place of the
// renderer and the test's own event loop as the main thread's.
#include "main-thread-documents.h"

#include "event-loop.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace tc {
namespace {

// Answers with the design's "id" and records the order of the calls and whether each one ran on
// the main thread.
class FakeDocuments : public ServiceDocuments {
  public:
    ServiceDocument buildPlanPdf(const ShedConfig& design) override { return made("plan", design); }
    ServiceDocument materialsPdf(const std::vector<MemberRecord>& members,
                                 const ShedConfig& design) override {
        if (members.size() != 1 || members[0].type != "stud") return {.pdf = "", .error = "members lost"};
        return made("materials", design);
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::atomic<int> offMainThread = 0;

  private:
    ServiceDocument made(const std::string& kind, const ShedConfig& design) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offMainThread;
        std::string id = design.value("id", std::string());
        std::lock_guard lock(mutex);
        calls.push_back(id);
        return {.pdf = kind + ":" + id, .error = ""};
    }
};

TEST(MainThreadDocuments, CallsFromEightThreadsAreAllAnsweredInOrderPerThread) {
    auto fake = std::make_shared<FakeDocuments>();
    MainThreadDocuments documents(fake);
    constexpr int THREADS = 8, CALLS = 40;
    std::atomic<int> finished = 0;
    std::vector<std::vector<std::string>> answers(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            const std::vector<MemberRecord> members = {{"stud", "2x4", 8, 10}};
            for (int i = 0; i < CALLS; ++i) {
                const ShedConfig design = {{"id", std::to_string(t) + "/" + std::to_string(i)}};
                ServiceDocument d =
                    i % 2 ? documents.materialsPdf(members, design) : documents.buildPlanPdf(design);
                answers[t].push_back(d.error.empty() ? d.pdf : "error: " + d.error);
            }
            ++finished;
        });
    const bool done = test::processEventsUntil([&] { return finished == THREADS; });
    if (!done) documents.shutdown(); // lets the threads end so the failure is reported, not a hang
    for (std::thread& t : threads) t.join();
    ASSERT_TRUE(done);

    EXPECT_EQ(fake->offMainThread, 0);
    for (int t = 0; t < THREADS; ++t)
        for (int i = 0; i < CALLS; ++i) {
            const std::string id = std::to_string(t) + "/" + std::to_string(i);
            EXPECT_EQ(answers[t][i], (i % 2 ? "materials:" : "plan:") + id);
        }
    // The main thread saw each thread's calls in the order that thread made them.
    std::vector<int> next(THREADS, 0);
    ASSERT_EQ(fake->calls.size(), std::size_t(THREADS * CALLS));
    for (const std::string& id : fake->calls) {
        const int t = std::stoi(id.substr(0, id.find('/')));
        EXPECT_EQ(id, std::to_string(t) + "/" + std::to_string(next[t]));
        ++next[t];
    }
    EXPECT_EQ(documents.pendingCalls(), 0u);
}

TEST(MainThreadDocuments, ShutdownAnswersAPendingCallWithAnError) {
    auto fake = std::make_shared<FakeDocuments>();
    MainThreadDocuments documents(fake);
    auto pending = std::async(std::launch::async, [&] { return documents.buildPlanPdf({{"id", "late"}}); });
    // The main thread runs no event loop here, so the call can only wait.
    for (int i = 0; i < 10000 && documents.pendingCalls() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(documents.pendingCalls(), 1u);

    documents.shutdown();
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const ServiceDocument answer = pending.get();
    EXPECT_EQ(answer.pdf, "");
    EXPECT_EQ(answer.error, MainThreadDocuments::SHUT_DOWN);

    // The run queued for it finds nothing to do, and later calls are refused at once.
    QCoreApplication::processEvents();
    auto later = std::async(std::launch::async, [&] {
        return documents.materialsPdf({}, {{"id", "later"}});
    });
    ASSERT_EQ(later.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(later.get().error, MainThreadDocuments::SHUT_DOWN);
    EXPECT_TRUE(fake->calls.empty());
}

TEST(MainThreadDocuments, ACallOnTheMainThreadIsMadeAtOnce) {
    auto fake = std::make_shared<FakeDocuments>();
    MainThreadDocuments documents(fake);
    EXPECT_EQ(documents.buildPlanPdf({{"id", "here"}}).pdf, "plan:here");
}

TEST(MainThreadDocuments, AnExceptionOfTheDocumentsBecomesAnError) {
    struct Throwing : ServiceDocuments {
        ServiceDocument buildPlanPdf(const ShedConfig&) override {
            throw std::runtime_error("no GL context");
        }
        ServiceDocument materialsPdf(const std::vector<MemberRecord>&, const ShedConfig&) override {
            throw 42;
        }
    };
    MainThreadDocuments documents(std::make_shared<Throwing>());
    auto plan = std::async(std::launch::async, [&] { return documents.buildPlanPdf({}); });
    auto materials = std::async(std::launch::async, [&] { return documents.materialsPdf({}, {}); });
    ASSERT_TRUE(test::processEventsUntil([&] {
        return plan.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               materials.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    const ServiceDocument p = plan.get(), m = materials.get();
    EXPECT_EQ(p.pdf, "");
    EXPECT_EQ(p.error, "the document failed: no GL context");
    EXPECT_EQ(m.error, "the document failed");
}

} // namespace
} // namespace tc
