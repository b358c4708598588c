// The router between the in-process design service and the network: where each request goes,
// and that every answer arrives once, later, through the interface thread's queue.
#include "fake-http-client.h"
#include "manual-task-queue.h"
#include "service-router.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Answers every request with its own path and payload, so a test sees what the service received.
class EchoService final : public ServiceHandler {
  public:
    // One line per call, the kind of request and then its path, in the order the calls came.
    std::vector<std::string> handled;

    HttpReply handleJson(const JsonRequest& request) override {
        handled.push_back("json " + request.path);
        // One path is refused, to show that an error status from the service passes through the
        // router as an ordinary reply.
        if (request.path == "/api/tc/missing") return {.status = 404, .body = R"({"detail":"Not Found"})"};
        return {.status = 200, .body = request.body};
    }
    HttpReply handleMultipart(const MultipartRequest& request) override {
        handled.push_back("multipart " + request.path);
        std::string names;
        // Part names in order, each followed by a semicolon: image and description give
        // "image;description;".
        for (const MultipartPart& part : request.parts) names += part.name + ";";
        return {.status = 201, .body = names};
    }
    HttpReply handleGet(const GetRequest& request) override {
        handled.push_back("get " + request.path);
        return {.status = 200, .body = "[]"};
    }
};

// Throws from both posting methods, once with a message and once with bad_alloc, whose text
// depends on the library. handleGet is left to the base class, which the last test relies on.
class ThrowingService final : public ServiceHandler {
  public:
    HttpReply handleJson(const JsonRequest&) override { throw std::runtime_error("parse failed: bad pitch"); }
    HttpReply handleMultipart(const MultipartRequest&) override { throw std::bad_alloc(); }
};

// Collects the replies of the requests a test sends, in the order they arrive.
struct Replies {
    std::vector<HttpReply> received;
    ReplyCallback collect() {
        // Holds a plain pointer to this object, so the object must stay in place until the last
        // reply has come.
        return [this](HttpReply reply) { received.push_back(std::move(reply)); };
    }
};

// network and queue come before router, so they are built first and outlive it; the queue's poster
// needs that. The fixture sets no handler, so a test begins with a router that has no service.
class ServiceRouterTest : public testing::Test {
  protected:
    test::FakeHttpClient network;
    test::ManualTaskQueue queue;
    // Held by pointer so that a test can destroy the router while requests wait in the queue.
    std::unique_ptr<ServiceRouter> router = std::make_unique<ServiceRouter>(network, queue.poster());
    std::shared_ptr<EchoService> service = std::make_shared<EchoService>();
    Replies replies;
};

// Has no base address and so is meant for the service in process; a test that wants the network
// sets one on a copy. The second part has no filename, unlike the first.
const MultipartRequest screenshotUpload{
    .path = "/api/tc/debug-screenshot",
    .parts = {
        {.name = "image", .filename = "debug_screenshot.png", .contentType = "image/png", .bytes = "\x89PNG"},
        {.name = "description", .bytes = "roof looks off"}}};

TEST_F(ServiceRouterTest, EmptyBaseAddressIsServedInProcessOnlyOnceTheQueueRuns) {
    router->setServiceHandler(service);
    router->postJson({.path = "/api/rezuzezivida/parse", .body = R"({"request":"make it wider"})"},
                     replies.collect());
    router->postMultipart(screenshotUpload, replies.collect());
    router->postJson({.path = "/api/tc/missing", .body = "{}"}, replies.collect());

    EXPECT_THAT(service->handled, IsEmpty()) << "the service must not run inside the posting call";
    EXPECT_THAT(replies.received, IsEmpty());

    // One task for each request: the service runs and the reply is delivered within the same task,
    // since a reply posted on its own would raise the count.
    EXPECT_EQ(queue.runAll(), 3u);
    EXPECT_THAT(service->handled, ElementsAre("json /api/rezuzezivida/parse",
                                              "multipart /api/tc/debug-screenshot", "json /api/tc/missing"));
    ASSERT_EQ(replies.received.size(), 3u);
    EXPECT_EQ(replies.received[0].status, 200);
    EXPECT_EQ(replies.received[0].body, R"({"request":"make it wider"})");
    EXPECT_EQ(replies.received[1].status, 201);
    EXPECT_EQ(replies.received[1].body, "image;description;");
    EXPECT_EQ(replies.received[2].status, 404)
        << "a refusal of the service is a reply, not a transport error";
    EXPECT_EQ(replies.received[2].body, R"({"detail":"Not Found"})");
    for (const HttpReply& reply : replies.received) EXPECT_EQ(reply.transportError, "");
    EXPECT_THAT(network.sent(), IsEmpty()) << "an in-process request must not touch the network";
}

TEST_F(ServiceRouterTest, BaseAddressSendsTheRequestOverTheNetworkUnchanged) {
    router->setServiceHandler(service);
    router->postJson({.baseAddress = "https://service.example",
                      .path = "/api/tc/issues",
                      .body = R"({"title":"t"})",
                      .headers = {{"X-Request", "1"}}},
                     replies.collect());
    MultipartRequest upload = screenshotUpload;
    upload.baseAddress = "http://127.0.0.1:8123";
    router->postMultipart(upload, replies.collect());

    // Network requests go straight to the client and put nothing in the queue, even with a service
    // set.
    EXPECT_EQ(queue.size(), 0u);
    ASSERT_EQ(network.sent().size(), 2u);
    const auto& json = std::get<JsonRequest>(network.sent()[0]);
    EXPECT_EQ(json.baseAddress, "https://service.example");
    EXPECT_EQ(json.path, "/api/tc/issues");
    EXPECT_EQ(json.body, R"({"title":"t"})");
    ASSERT_EQ(json.headers.size(), 1u);
    EXPECT_EQ(json.headers[0].name, "X-Request");
    const auto& multipart = std::get<MultipartRequest>(network.sent()[1]);
    EXPECT_EQ(multipart.baseAddress, "http://127.0.0.1:8123");
    ASSERT_EQ(multipart.parts.size(), 2u);
    EXPECT_EQ(multipart.parts[0].filename, "debug_screenshot.png");
    // A filename that was not given must stay absent and not turn into an empty string.
    EXPECT_EQ(multipart.parts[1].filename, std::nullopt);

    // The fake client answers in the order of sending. Both replies reach the callbacks without
    // runAll, so the router does not queue them again.
    network.reply({.status = 503, .body = "busy"});
    network.reply({.transportError = "Connection refused"});
    ASSERT_EQ(replies.received.size(), 2u);
    EXPECT_EQ(replies.received[0].status, 503);
    EXPECT_EQ(replies.received[0].body, "busy");
    EXPECT_EQ(replies.received[1].transportError, "Connection refused");
    EXPECT_THAT(service->handled, IsEmpty());
}

TEST_F(ServiceRouterTest, WithoutAServiceAnInProcessRequestFailsLaterNamingThePath) {
    router->postJson({.path = "/api/rezuzezivida/parse", .body = "{}"}, replies.collect());
    router->postMultipart(screenshotUpload, replies.collect());
    EXPECT_THAT(replies.received, IsEmpty());

    queue.runAll();
    ASSERT_EQ(replies.received.size(), 2u);
    // Status 0 means that no HTTP answer exists, and transportError then carries the reason.
    EXPECT_EQ(replies.received[0].status, 0);
    EXPECT_THAT(replies.received[0].transportError, HasSubstr("/api/rezuzezivida/parse"));
    EXPECT_EQ(replies.received[1].status, 0);
    EXPECT_THAT(replies.received[1].transportError, HasSubstr("/api/tc/debug-screenshot"));
    EXPECT_THAT(network.sent(), IsEmpty());
}

TEST_F(ServiceRouterTest, ARequestIsServedByTheServiceSetWhenItWasSent) {
    router->postJson({.path = "/a", .body = "1"}, replies.collect());
    router->setServiceHandler(service);
    router->postJson({.path = "/b", .body = "2"}, replies.collect());
    router->setServiceHandler(nullptr);
    router->postJson({.path = "/c", .body = "3"}, replies.collect());

    // All three requests wait until here, when no service is set any more. /b is still served and
    // /a still fails, so the choice was fixed at each call and not when the task ran.
    queue.runAll();
    EXPECT_THAT(service->handled, ElementsAre("json /b"));
    ASSERT_EQ(replies.received.size(), 3u);
    EXPECT_EQ(replies.received[0].status, 0);
    EXPECT_EQ(replies.received[1].status, 200);
    EXPECT_EQ(replies.received[1].body, "2");
    EXPECT_EQ(replies.received[2].status, 0);
}

TEST_F(ServiceRouterTest, AServiceThatThrowsAnswersAServerError) {
    router->setServiceHandler(std::make_shared<ThrowingService>());
    router->postJson({.path = "/api/rezuzezivida/parse", .body = "{}"}, replies.collect());
    router->postMultipart(screenshotUpload, replies.collect());

    queue.runAll();
    ASSERT_EQ(replies.received.size(), 2u);
    // An exception must not escape into the queue: it becomes a 500 reply, here with its message
    // as the body. transportError stays empty, because the service was reached.
    EXPECT_EQ(replies.received[0].status, 500);
    EXPECT_EQ(replies.received[0].body, "parse failed: bad pitch");
    EXPECT_EQ(replies.received[0].transportError, "");
    EXPECT_EQ(replies.received[1].status, 500);
}

TEST_F(ServiceRouterTest, AnInProcessRequestIsStillAnsweredAfterTheRouterIsGone) {
    router->setServiceHandler(service);
    router->postJson({.path = "/api/tc/build-plan-pdf", .body = "{}"}, replies.collect());
    // The request is still in the queue, so its task must hold all it needs and not reach back
    // into the router.
    router.reset();
    service.reset(); // the queued request keeps its own share of the service

    queue.runAll();
    ASSERT_EQ(replies.received.size(), 1u);
    EXPECT_EQ(replies.received[0].status, 200);
}

TEST(IsSuccess, OnlyThe200RangeSucceeds) {
    struct Case {
        int status;
        bool success;
    };
    // Checks both edges, 199 against 200 and 299 against 300, and also 0, the status of a request
    // that got no answer. The first element names its type so that the others can be written as
    // bare braces.
    for (Case c : {Case{0, false},
                   {100, false},
                   {199, false},
                   {200, true},
                   {201, true},
                   {204, true},
                   {299, true},
                   {300, false},
                   {304, false},
                   {404, false},
                   {500, false},
                   {-1, false}})
        EXPECT_EQ(isSuccess(c.status), c.success) << c.status;
}

TEST_F(ServiceRouterTest, AFetchGoesWhereItsAddressSaysLikeAPost) {
    router->setServiceHandler(service);
    router->get({.path = "/api/tc/issues"}, replies.collect());
    router->get({.baseAddress = "https://service.example", .path = "/api/tc/issues"}, replies.collect());
    // Only the second fetch is recorded here; the first is waiting in the queue.
    ASSERT_EQ(network.sent().size(), 1u);
    EXPECT_EQ(std::get<GetRequest>(network.sent()[0]).baseAddress, "https://service.example");
    EXPECT_THAT(replies.received, IsEmpty()); // never inside the call
    queue.runAll();
    EXPECT_THAT(service->handled, ElementsAre("get /api/tc/issues"));
    // One reply, because this test never answers the network fetch.
    ASSERT_EQ(replies.received.size(), 1u);
    EXPECT_EQ(replies.received[0].body, "[]");
}

TEST(ServiceHandler, AHandlerWithoutFetchesAnswers405) {
    // Does not override handleGet, so the answer comes from the base class.
    ThrowingService handler;
    EXPECT_EQ(handler.handleGet({.path = "/api/tc/issues"}).status, 405);
}

} // namespace
} // namespace tc
