// The batch request as it leaves the program, and what each kind of reply means for the events.
#include "fake-http-client.h"
#include "http-capture-sender.h"

#include <gtest/gtest.h>

#include <optional>

namespace tc {
namespace {

TEST(HttpCaptureSender, PostsTheBatchWithTheKeyInTheBodyOnly) {
    test::FakeHttpClient http;
    // The trailing slash is deliberate: the base address is expected without it, so that joining
    // it to "/batch" gives a single slash.
    HttpCaptureSender sender(http, "https://events.example/", "k-123");
    // The same event text stands inside the expected body below, so a change of key order, of
    // number form or of the event itself fails the comparison.
    const Json events = Json::parse(R"([{"event":"undo","properties":{"n":1.5},"timestamp":"t"}])");
    // Stays empty until the callback runs, which lets the test tell "not answered yet" from any
    // outcome.
    std::optional<CaptureOutcome> outcome;
    sender.send(events, [&](CaptureOutcome o) { outcome = o; });
    ASSERT_EQ(http.sent().size(), 1u);
    const auto& request = std::get<JsonRequest>(http.sent()[0]);
    EXPECT_EQ(request.baseAddress, "https://events.example");
    EXPECT_EQ(request.path, "/batch");
    EXPECT_EQ(request.body,
              R"({"api_key":"k-123","batch":[{"event":"undo","properties":{"n":1.5},"timestamp":"t"}]})");
    // The key must not reach the address or a header value; the body is the one place where it is
    // expected.
    EXPECT_EQ((request.baseAddress + request.path).find("k-123"), std::string::npos);
    for (const HttpHeader& header : request.headers) EXPECT_EQ(header.value.find("k-123"), std::string::npos);
    EXPECT_FALSE(outcome) << "answered inside the call";
    http.reply({.status = 200});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, CaptureOutcome::Kind::Delivered);
}

TEST(HttpCaptureSender, RepliesSortIntoDeliveredRetryAndRefused) {
    using Kind = CaptureOutcome::Kind;
    // Among the 4xx rows, 408 and 429 are retried like the 5xx ones, while 400, 401 and 404 are
    // refused. A redirect such as 302 counts as refused too. Where the transport failed, the
    // detail is its own error text instead of a status.
    const struct {
        HttpReply reply;
        Kind kind;
        const char* detail;
    } cases[] = {
        {{.status = 200}, Kind::Delivered, ""},
        {{.status = 204}, Kind::Delivered, ""},
        {{.transportError = "Connection refused"}, Kind::Retry, "Connection refused"},
        {{.status = 408}, Kind::Retry, "status 408"},
        {{.status = 429}, Kind::Retry, "status 429"},
        {{.status = 500}, Kind::Retry, "status 500"},
        {{.status = 503}, Kind::Retry, "status 503"},
        {{.status = 400}, Kind::Refused, "status 400"},
        {{.status = 401}, Kind::Refused, "status 401"},
        {{.status = 404}, Kind::Refused, "status 404"},
        {{.status = 302}, Kind::Refused, "status 302"},
    };
    for (const auto& c : cases) {
        // Classification is called directly, without a sender or a client, so each row tests the
        // reply alone.
        const CaptureOutcome outcome = classifyCaptureReply(c.reply);
        EXPECT_EQ(outcome.kind, c.kind) << c.reply.status << " " << c.reply.transportError;
        EXPECT_EQ(outcome.detail, c.detail);
    }
}

} // namespace
} // namespace tc
