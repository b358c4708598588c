// The pool of document workers with real worker processes (the service program's stub, in its
// worker mode): documents drawn in parallel, a full pool refusing at once, and a worker that dies
// or hangs replaced for the next call.
#include "document-worker-pool.h"
#include "service-replies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace tc {
namespace {

DocumentWorkerPool::Options probeWorkers(int workers,
                                         std::chrono::seconds timeout = std::chrono::seconds(60)) {
    return {.command = {SERVICE_PROBE, "--document-worker"}, .workers = workers, .documentTimeout = timeout};
}

// Waits (at most 30 s) until `free` workers wait for a document.
bool freeWorkersReach(const DocumentWorkerPool& pool, int free) {
    for (int i = 0; i < 3000 && pool.freeWorkers() != free; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pool.freeWorkers() == free;
}

TEST(DocumentWorkerPool, DrawsOnEveryWorkerAtOnceAndRefusesACallPastThem) {
    // Hanging documents end at the timeout, with an error.
    DocumentWorkerPool pool(probeWorkers(2, std::chrono::seconds(2)));
    pool.start();
    EXPECT_EQ(pool.size(), 2);
    // Two hanging documents take both workers; the third call is refused at once.
    auto first = std::async(std::launch::async, [&] { return pool.buildPlanPdf({{"probe", "hang"}}); });
    auto second = std::async(std::launch::async, [&] { return pool.buildPlanPdf({{"probe", "hang"}}); });
    ASSERT_TRUE(freeWorkersReach(pool, 0));
    try {
        pool.materialsPdf({}, Json::object());
        ADD_FAILURE() << "a call past the workers was taken";
    } catch (const RequestRefused& refused) {
        EXPECT_EQ(refused.status(), 503);
        EXPECT_STREQ(refused.what(), "all 2 document workers are busy; try again shortly");
    }
    EXPECT_EQ(first.get().pdf, "");
    EXPECT_EQ(second.get().pdf, "");
    EXPECT_EQ(pool.freeWorkers(), 2);
    auto a = std::async(std::launch::async, [&] { return pool.buildPlanPdf({}); });
    auto b = std::async(std::launch::async, [&] { return pool.buildPlanPdf({}); });
    EXPECT_EQ(a.get().pdf, "%PDF-1.4 stub plan");
    EXPECT_EQ(b.get().pdf, "%PDF-1.4 stub plan");
}

TEST(DocumentWorkerPool, AWorkerThatDiesOrHangsIsReplacedForTheNextCall) {
    struct Case {
        const char* probe;
        std::string error; // the start of the failed call's error
    };
    const Case cases[] = {
        {"crash", "the document worker failed or took longer than 1 s"},
        {"hang", "the document worker failed or took longer than 1 s"},
    };
    DocumentWorkerPool pool(probeWorkers(1, std::chrono::seconds(1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const ServiceDocument failed = pool.buildPlanPdf({{"probe", c.probe}});
        EXPECT_EQ(failed.pdf, "");
        EXPECT_EQ(failed.error.rfind(c.error, 0), 0u) << failed.error;
        const ServiceDocument next = pool.buildPlanPdf({{"WIDTH", 10}});
        EXPECT_EQ(next.pdf, "%PDF-1.4 stub plan") << next.error;
        EXPECT_EQ(pool.freeWorkers(), 1);
    }
}

TEST(DocumentWorkerPool, AWorkerThatCannotStartGivesAnErrorAndNoDocument) {
    DocumentWorkerPool pool(
        {.command = {"/nonexistent/tavish-corrow-service", "--document-worker"}, .workers = 1});
    const ServiceDocument document = pool.buildPlanPdf({});
    EXPECT_EQ(document.pdf, "");
    EXPECT_FALSE(document.error.empty());
    EXPECT_EQ(pool.freeWorkers(), 1);
}

} // namespace
} // namespace tc
