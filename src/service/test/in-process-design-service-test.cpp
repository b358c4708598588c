// The program's in-process route: requests with no base address reach the design service through
// the ServiceRouter, answered once the interface thread's queue runs.
#include "fake-documents.h"
#include "fake-http-client.h"
#include "in-process-design-service.h"
#include "manual-task-queue.h"
#include "record-reader.h"
#include "service-router.h"
#include "temp-folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

// Sends six requests of different outcome through the router in one go and reads the replies by
// position. It checks that the in-process route gives the same statuses and bodies as the service,
// and that the network client stays unused.
TEST(InProcessDesignService, ServesJsonAndMultipartRequestsThroughTheRouter) {
    test::TempFolder folder;
    auto documents = std::make_shared<test::FakeDocuments>();
    auto service = std::make_shared<DesignService>(
        DesignService::Setup{.dataDir = folder.path() / "data", .documents = documents});
    // Stands in for the network to prove a negative: it must have sent nothing by the end. It and
    // the queue are declared before the router, so they outlive it.
    test::FakeHttpClient network;
    test::ManualTaskQueue queue;
    ServiceRouter router(network, queue.poster());
    router.setServiceHandler(std::make_shared<InProcessDesignService>(service));

    std::vector<HttpReply> replies;
    // Holds `replies` by reference, so the vector has to live until the queue has run. The replies
    // are appended as they arrive, which makes index 0 the first request posted.
    auto collect = [&](HttpReply reply) { replies.push_back(std::move(reply)); };
    // The query must be cut off before the path is looked up; with "?source=app" still attached
    // the service would find no such endpoint and reply 404.
    router.postJson({.path = "/api/tc/issues?source=app", .body = R"({"title": "Door sticks"})"}, collect);
    router.postJson({.path = "/api/tc/build-plan-pdf", .body = R"({"config": {"WIDTH": 12}})"}, collect);
    router.postJson({.path = "/api/tc/issues", .body = "not json"}, collect);
    router.postJson({.path = "/api/tc/nowhere", .body = "{}"}, collect);
    // These bytes contain no zero, so the plain literal keeps its full length and needs no
    // explicit size.
    router.postMultipart({.path = "/api/tc/debug-screenshot",
                          .parts = {{.name = "image",
                                     .filename = "debug_screenshot.png",
                                     .contentType = "image/png",
                                     .bytes = "\x89PNG\r\n\x1a\n"},
                                    {.name = "description", .bytes = "roof looks off"}}},
                         collect);
    router.postMultipart({.path = "/api/tc/issues", .parts = {{.name = "title", .bytes = "t"}}}, collect);
    EXPECT_THAT(replies, IsEmpty()) << "answered later, on the interface thread";

    // Running the queue by hand stands for the interface thread's turn. Six tasks for six requests
    // means each reply is posted by itself, refusals included.
    EXPECT_EQ(queue.runAll(), 6u);
    ASSERT_EQ(replies.size(), 6u);
    // A refusal is still a delivered reply. `transportError` stays empty for the 400 and 404 ones
    // too, so callers have to look at `status` as well.
    for (const HttpReply& reply : replies) EXPECT_EQ(reply.transportError, "");
    EXPECT_EQ(replies[0].status, 201) << "the query is not part of the path";
    EXPECT_EQ(replies[0].body, R"({"url":"/issues/1","number":1})");
    EXPECT_EQ(replies[1].status, 200);
    EXPECT_EQ(replies[1].body, "%PDF-1.4 plan");
    // Just one of the six requests reaches the document maker. The check on WIDTH shows that its
    // body came through the router intact.
    ASSERT_EQ(documents->designs.size(), 1u);
    EXPECT_EQ(documents->designs[0]["WIDTH"], 12);
    EXPECT_EQ(replies[2].status, 400);
    EXPECT_EQ(replies[3].status, 404);
    EXPECT_EQ(replies[3].body, R"({"detail":"not found"})");
    EXPECT_EQ(replies[4].status, 200);
    const JsonRead shot = readJsonText(replies[4].body);
    ASSERT_TRUE(shot.ok()) << replies[4].body;
    EXPECT_THAT(shot.value["path"].get<std::string>(), MatchesRegex("screenshots/screenshot-.*\\.png"));
    EXPECT_EQ(replies[5].status, 400) << "a form sent to a JSON endpoint";
    EXPECT_THAT(network.sent(), IsEmpty());
}

} // namespace
} // namespace tc
