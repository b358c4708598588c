// What the assistant logs and what an issue report quotes meet at the issue service's limit: a
// long session of requests through the in-process service, each logging its conversation record,
// then a bug report filed by the same service.
#include "assistant-requests.h"
#include "design-service.h"
#include "fake-http-client.h"
#include "in-process-design-service.h"
#include "issue-report.h"
#include "log-buffer.h"
#include "manual-task-queue.h"
#include "service-router.h"
#include "temp-folder.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Each request logs a record holding the whole design before and after the change, so sixty of
// them outgrow what an issue body may hold. The report quoting that log must still be accepted.
TEST(AssistantReport, ABugReportAfterSixtyRequestsIsFiled) {
    test::TempFolder folder;
    auto service = std::make_shared<DesignService>(
        DesignService::Setup{.dataDir = folder.path() / "data", .documents = nullptr});
    test::FakeHttpClient network;
    test::ManualTaskQueue queue;
    // Answers for requests handled in-process are posted to `queue`, so nothing is answered until
    // the test calls runAll.
    ServiceRouter router(network, queue.poster());
    router.setServiceHandler(std::make_shared<InProcessDesignService>(service));
    LogBuffer log;
    // The feed has to exist before the first request, so that the lines written through logMessage
    // reach `log`.
    LogBufferFeed feed(log);

    ShedConfig design = mergeConfig(findTemplate("workshop")->defaults);
    AssistantRequests assistant(router, [] { return std::string(); },
                                {.design = [&design]() -> const ShedConfig& { return design; },
                                 .edit =
                                     [&design](const std::function<void(ShedConfig&)>& change) {
                                         change(design);
                                         return true;
                                     },
                                 .log = [](const std::string& text) { logMessage("assistant", text); }});
    const char* requests[] = {"make it wider",           "make it narrower", "add a window on the back",
                              "remove the back windows", "steeper roof",     "flatter roof"};
    // The six phrases come round ten times: i = 5 picks "flatter roof" and i = 6 starts again at
    // "make it wider".
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(assistant.send(requests[i % std::size(requests)]));
        queue.runAll();
        ASSERT_EQ(assistant.pending(), 0) << "answered and uploaded in-process";
    }
    SystemFacts facts{.platform = "linux", .config = design};
    const SystemInfo info = collectSystemInfo(facts, log);
    // Without this check a shorter log would let the test pass without ever meeting the limit.
    ASSERT_GT(info.logExcerpt.size(), MAX_ISSUE_BODY_CHARS) << "the log alone is over the limit";

    const JsonRequest request = issueRequest("", IssueType::bug, "Roof looks off", "It floats.",
                                             "https://tc.example/?config=x", info);
    HttpReply reply;
    // The callback writes into the local `reply`, so the queue must run before the status is
    // looked at.
    router.postJson(request, [&reply](HttpReply r) { reply = std::move(r); });
    queue.runAll();
    EXPECT_EQ(reply.status, 201) << reply.body;
    EXPECT_TRUE(readIssueReply(reply).filed);
}

} // namespace
} // namespace tc
