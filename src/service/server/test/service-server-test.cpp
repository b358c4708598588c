// The HTTP front with stub handlers on a free loopback port: what the handler sees of each request,
// and what the client gets back of each reply.
#include "service-server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tc {
namespace {

// Call it after a successful start(): port() is -1 once a start has failed. The timeouts (5 s to
// connect, 10 s for each read or write) turn a server that stops answering into a failed request
// instead of a hung test. TCP_NODELAY sends small writes at once rather than holding them back for
// an acknowledgement.
httplib::Client clientOf(const ServiceServer& server) {
    httplib::Client client("127.0.0.1", server.port());
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    client.set_write_timeout(10, 0);
    return client;
}

// Whether a connection to 127.0.0.1:port is taken, without sending anything on it.
bool accepting(int port) {
    // The kernel completes a loopback connection as soon as a listening socket exists, even before
    // the server accepts it, so true means the port is still listening and false means the
    // connection was refused. Closing the socket straight away leaves the server a connection
    // without a request.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(sock);
    return connected;
}

// name in lower case.
std::string headerOf(const ServiceRequest& request, const std::string& name) {
    // The first header of that name wins. A missing header and one with an empty value both come
    // back as an empty string.
    for (const HttpHeader& h : request.headers) {
        std::string lower = h.name;
        // The cast matters for bytes above 127: where char is signed they would reach tolower as
        // negative values, which is undefined.
        for (char& c : lower) c = char(std::tolower((unsigned char)c));
        if (lower == name) return h.value;
    }
    return "";
}

// Answers every request with a JSON description of what arrived.
ServiceReply describe(const ServiceRequest& request) {
    // A part without a filename is described as null, which keeps it apart from one whose filename
    // is empty. Part contents are given as a byte count, since JSON strings cannot carry arbitrary
    // binary.
    nlohmann::json parts = nlohmann::json::array();
    for (const MultipartPart& p : request.parts)
        parts.push_back({{"name", p.name},
                         {"filename", p.filename ? nlohmann::json(*p.filename) : nlohmann::json()},
                         {"contentType", p.contentType},
                         {"bytes", p.bytes.size()}});
    nlohmann::json out = {{"method", request.method},
                          {"path", request.path},
                          {"contentType", headerOf(request, "content-type")},
                          {"multipart", request.multipart},
                          {"body", request.body},
                          {"parts", parts}};
    // dump() throws on text that is not valid UTF-8, so tests that use this handler have to send
    // UTF-8 bodies.
    return {.status = 200, .contentType = "application/json", .body = out.dump()};
}

// The handler echoes what it saw as JSON, so each field is checked on the client side after a full
// round trip, with no state shared between the threads. The same client then sends a GET, to show
// that the method and path are taken afresh for each request.
TEST(ServiceServer, PassesAJsonBodyThroughAndTheReplyBack) {
    ServiceServer server({}, describe);
    ASSERT_EQ(server.start(), "");
    ASSERT_GT(server.port(), 0);
    auto client = clientOf(server);
    const std::string body = R"({"title":"Door sticks","body":"é ✓ \u0000","labels":["bug"]})";
    auto reply = client.Post("/api/tc/issues?x=1", body, "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
    const auto seen = nlohmann::json::parse(reply->body);
    EXPECT_EQ(seen["method"], "POST");
    EXPECT_EQ(seen["path"], "/api/tc/issues"); // without the query
    EXPECT_EQ(seen["contentType"], "application/json");
    EXPECT_EQ(seen["multipart"], false);
    EXPECT_EQ(seen["body"], body);

    auto get = client.Get("/health");
    ASSERT_TRUE(get);
    EXPECT_EQ(nlohmann::json::parse(get->body)["method"], "GET");
    EXPECT_EQ(nlohmann::json::parse(get->body)["path"], "/health");
}

// The handler keeps a copy of the whole request instead of describing it, because the part bytes
// are binary and have to be compared exactly. The string constructor below is given the length 16
// because the literal contains NULs and would otherwise be cut at the first one.
TEST(ServiceServer, MultipartPartsArriveIntactAndInOrder) {
    std::mutex mutex;
    ServiceRequest seen;
    ServiceServer server({}, [&](const ServiceRequest& request) {
        // The handler runs on a thread of the server while the test body runs on its own, so both
        // sides take the mutex to touch the captured request.
        std::lock_guard lock(mutex);
        seen = request;
        return ServiceReply{.body = "{}"};
    });
    ASSERT_EQ(server.start(), "");
    // A PNG signature and bytes that look like the form's own syntax: NUL, CR LF, dashes.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    png += "\r\n--\r\n--boundary\r\n";
    // 131 is odd, so i * 131 % 256 passes through all 256 byte values in every run of 256 steps
    // (0, 131, 6, 137 ...). At 70000 bytes the part is also larger than a 64 KiB buffer, so it
    // cannot arrive whole in one read of that size.
    for (int i = 0; i < 70000; ++i) png.push_back(char(i * 131 % 256));
    // The fields are name, content, filename and content type. The three parts with an empty
    // filename are sent as plain form fields, which have to arrive with no filename at all rather
    // than an empty one.
    const httplib::MultipartFormDataItems items = {
        {"image", png, "debug_screenshot.png", "image/png"},
        {"config", R"({"WIDTH":12})", "", ""},
        {"view", "framing", "", ""},
        {"description", "", "", ""},
    };
    auto client = clientOf(server);
    auto reply = client.Post("/api/tc/debug-screenshot", items);
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);

    std::lock_guard lock(mutex);
    EXPECT_TRUE(seen.multipart);
    EXPECT_EQ(seen.body, "");
    // An assertion, not an expectation, because the lines below index the parts. The empty
    // description counts as a part too.
    ASSERT_EQ(seen.parts.size(), 4u);
    EXPECT_EQ(seen.parts[0].name, "image");
    EXPECT_EQ(seen.parts[0].filename, std::optional<std::string>("debug_screenshot.png"));
    EXPECT_EQ(seen.parts[0].contentType, "image/png");
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two 70 KB
    // binary strings.
    EXPECT_TRUE(seen.parts[0].bytes == png) << "the PNG bytes changed on the way";
    EXPECT_EQ(seen.parts[1].name, "config");
    EXPECT_EQ(seen.parts[1].filename, std::nullopt);
    EXPECT_EQ(seen.parts[1].bytes, R"({"WIDTH":12})");
    EXPECT_EQ(seen.parts[2].name, "view");
    EXPECT_EQ(seen.parts[2].bytes, "framing");
    EXPECT_EQ(seen.parts[3].name, "description");
    EXPECT_EQ(seen.parts[3].bytes, "");
}

// Checks both sides of the limit: a body of exactly MAX_SERVICE_REQUEST_BYTES is served, one byte
// more is refused before the handler runs.
TEST(ServiceServer, BodyJustOverTheLimitIs413WithADetail) {
    std::atomic<int> handled = 0;
    ServiceServer server({}, [&](const ServiceRequest& request) {
        ++handled;
        // Replying with the size received lets the client see that the largest allowed body
        // arrived whole and was not cut short.
        return ServiceReply{.body = std::to_string(request.body.size())};
    });
    ASSERT_EQ(server.start(), "");
    auto client = clientOf(server);

    auto atLimit =
        client.Post("/api/tc/issues", std::string(MAX_SERVICE_REQUEST_BYTES, 'a'), "application/json");
    ASSERT_TRUE(atLimit) << httplib::to_string(atLimit.error());
    EXPECT_EQ(atLimit->status, 200);
    EXPECT_EQ(atLimit->body, std::to_string(MAX_SERVICE_REQUEST_BYTES));

    auto over =
        client.Post("/api/tc/issues", std::string(MAX_SERVICE_REQUEST_BYTES + 1, 'a'), "application/json");
    ASSERT_TRUE(over) << httplib::to_string(over.error());
    EXPECT_EQ(over->status, 413);
    EXPECT_EQ(over->get_header_value("Content-Type"), "application/json");
    // With false as the last argument a malformed body gives a discarded value instead of an
    // exception; it is not an object, so the next line fails and prints the body.
    const auto detail = nlohmann::json::parse(over->body, nullptr, false);
    ASSERT_TRUE(detail.is_object()) << over->body;
    EXPECT_TRUE(detail["detail"].is_string());
    // The one call is the request at the limit.
    EXPECT_EQ(handled, 1) << "the handler saw the oversized request";
}

TEST(ServiceServer, ChunkedBodyOverTheLimitIs413) {
    std::atomic<int> handled = 0;
    // A limit of 1000 bytes is enough here, because the point is how the body is counted and not
    // how large it is.
    ServiceServer server({.maxRequestBytes = 1000}, [&](const ServiceRequest&) {
        ++handled;
        return ServiceReply{.body = "{}"};
    });
    ASSERT_EQ(server.start(), "");
    auto client = clientOf(server);
    // No declared length: the limit has to be counted while reading.
    auto reply = client.Post(
        "/api/tc/issues",
        [](std::size_t offset, httplib::DataSink& sink) {
            // offset is the number of bytes sent so far, so six chunks of 500 go out at offsets 0
            // to 2500 and done() follows at 3000. The limit is passed with the third chunk, when
            // 1500 bytes have been sent.
            if (offset < 3000)
                sink.write(std::string(500, 'x').data(), 500);
            else
                sink.done();
            // Returning true keeps the upload going; false would cancel the request on the
            // client's side and there would be no reply to check.
            return true;
        },
        "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 413);
    EXPECT_EQ(handled, 0);
}

TEST(ServiceServer, HandlerRepliesPassThroughWhateverTheirStatus) {
    // The list mixes common statuses with unusual ones (418, 299), so a server that rewrote a
    // status or put its own error page in place of the body would show up. The last body holds a
    // NUL and a 0xff byte, hence its explicit length of 10: eight characters of text and those
    // two.
    const std::vector<ServiceReply> replies = {
        {.status = 418, .contentType = "text/plain", .body = "short and stout"},
        {.status = 299, .contentType = "application/json", .body = R"({"odd":true})"},
        {.status = 404, .contentType = "application/json", .body = R"({"detail":"no such endpoint"})"},
        {.status = 503, .contentType = "application/json", .body = R"({"detail":"no documents"})"},
        {.status = 201, .contentType = "application/pdf", .body = std::string("%PDF-1.4\0\xff", 10)},
    };
    for (const ServiceReply& expected : replies) {
        SCOPED_TRACE(expected.status);
        // Each reply gets its own server, which is destroyed at the end of the iteration, so the
        // handler's reference to expected stays valid for as long as it can be called.
        ServiceServer server({}, [&](const ServiceRequest&) { return expected; });
        ASSERT_EQ(server.start(), "");
        auto client = clientOf(server);
        auto reply = client.Post("/anything", "{}", "application/json");
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, expected.status);
        EXPECT_EQ(reply->get_header_value("Content-Type"), expected.contentType);
        EXPECT_TRUE(reply->body == expected.body) << reply->body;
    }
}

TEST(ServiceServer, HandlerThatThrowsGives500InternalError) {
    ServiceServer server({},
                         [](const ServiceRequest&) -> ServiceReply { throw std::runtime_error("secret"); });
    ASSERT_EQ(server.start(), "");
    auto client = clientOf(server);
    auto reply = client.Post("/api/tc/issues", "{}", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    // The whole object is compared, so the text of the exception cannot appear in the reply, not
    // even under another key.
    EXPECT_EQ(nlohmann::json::parse(reply->body), nlohmann::json({{"detail", "internal error"}}));
}

// Each case pairs a content type with an Origin header and gives the expected status. The handler
// count shows that refusals happen before the handler and not after it has acted.
TEST(ServiceServer, RefusesPostsOfOtherTypesAndFromForeignOriginsBeforeTheHandler) {
    std::atomic<int> handled = 0;
    ServiceServer server({}, [&](const ServiceRequest&) {
        ++handled;
        return ServiceReply{.body = "{}"};
    });
    ASSERT_EQ(server.start(), "");
    const std::string own = "http://127.0.0.1:" + std::to_string(server.port());
    struct Case {
        std::string contentType;
        std::string origin; // none when empty
        int status;
    };
    // The type is matched whole, ignoring case, surrounding spaces and parameters, so
    // application/json-seq does not pass as JSON. The origin must match exactly too: own + "0" and
    // own + ".evil.example" both begin with the server's own origin and would pass a prefix check.
    // The last case breaks both rules and gets 403, so the origin outranks the type.
    const Case cases[] = {
        {"application/json", "", 200},
        {" Application/JSON ; charset=utf-8", "", 200},
        {"text/plain", "", 415},
        {"application/x-www-form-urlencoded", "", 415},
        {"application/json-seq", "", 415},
        {"application/json", own, 200},
        {"application/json", "http://localhost:" + std::to_string(server.port()), 200},
        {"application/json", "http://evil.example", 403},
        {"application/json", "null", 403},
        {"application/json", own + "0", 403},
        {"application/json", own + ".evil.example", 403},
        {"text/plain", "http://evil.example", 403},
    };
    int expectedHandled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentType + " from " + c.origin);
        auto client = clientOf(server);
        httplib::Headers headers;
        // An empty origin sends no header at all, as a client other than a browser would; that is
        // a different case from the literal text "null".
        if (!c.origin.empty()) headers.emplace("Origin", c.origin);
        const auto reply = client.Post("/api/tc/issues", headers, R"({"title":"t"})", c.contentType);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        if (c.status == 200)
            ++expectedHandled;
        else
            EXPECT_TRUE(nlohmann::json::parse(reply->body).contains("detail"));
    }
    auto client = clientOf(server);
    const auto form = client.Post("/api/tc/debug-screenshot", {{"Origin", "http://evil.example"}},
                                  httplib::MultipartFormDataItems{{"image", "", "x.png", "image/png"}});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 403) << "a form is refused from a foreign origin too";
    const auto get = client.Get("/api/tc/issues", {{"Origin", "http://evil.example"}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200) << "reading changes nothing";
    // The extra one is the GET; the refused form adds nothing. With four cases expecting 200, the
    // handler has run five times.
    EXPECT_EQ(handled, expectedHandled + 1);
}

// The log callback collects what the server records, so the ids clients received can be matched
// against the ids logged.
TEST(ServiceServer, EveryReplyCarriesARequestIdAndA503SaysWhenToComeBack) {
    std::mutex mutex;
    std::vector<ServedRequest> log;
    ServiceServer server({.log =
                              [&](const ServedRequest& r) {
                                  std::lock_guard lock(mutex);
                                  log.push_back(r);
                              }},
                         [](const ServiceRequest& request) {
                             return ServiceReply{.status = request.path == "/busy" ? 503 : 200, .body = "{}"};
                         });
    ASSERT_EQ(server.start(), "");
    auto client = clientOf(server);
    struct Case {
        std::string path;
        std::string givenId; // none when empty
        bool kept;           // the given id is the request's
        std::string retryAfter;
    };
    // A given id is kept when it is acceptable and replaced when it contains a space or is 65
    // characters long. A replacement has the same form as an id made for a request that brought
    // none: 16 lower-case hex digits.
    const Case cases[] = {
        {"/busy", "", false, "1"},
        {"/fine", "", false, ""},
        {"/fine", "lb-7f3a.2_x", true, ""},
        {"/fine", "has space", false, ""},
        {"/fine", std::string(65, 'a'), false, ""},
        {"/nothing-posted", "", false, ""},
    };
    std::set<std::string> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.givenId);
        httplib::Headers headers;
        if (!c.givenId.empty()) headers.emplace("X-Request-Id", c.givenId);
        const auto reply = client.Get(c.path, headers);
        ASSERT_TRUE(reply);
        const std::string id = reply->get_header_value("X-Request-Id");
        if (c.kept)
            EXPECT_EQ(id, c.givenId);
        else
            EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));
        ids.insert(id);
        // get_header_value gives an empty string for an absent header, so an empty retryAfter
        // means the header must not be sent.
        EXPECT_EQ(reply->get_header_value("Retry-After"), c.retryAfter);
    }
    // Six requests have to give six different ids: five generated and one kept.
    EXPECT_EQ(ids.size(), std::size(cases)) << "a new id for every request";
    // Stopping first lets the last log entry arrive before the log is counted. The mutex is taken
    // afterwards, since a log callback still waiting for it would hold up stop().
    server.stop();
    std::lock_guard lock(mutex);
    ASSERT_EQ(log.size(), std::size(cases));
    for (const ServedRequest& served : log) EXPECT_TRUE(ids.contains(served.id)) << served.path;
}

// Two servers, one for each limit, so that neither limit can cause the refusals expected of the
// other. The block ends the first server before the counter is reset for the second.
TEST(ServiceServer, AClientOverItsLimitsIsAnswered429) {
    std::atomic<int> handled = 0;
    const auto count = [&](const ServiceRequest&) {
        ++handled;
        return ServiceReply{.body = "{}"};
    };
    {
        ServiceServer server({.requestsPerClientMinute = 5}, count);
        ASSERT_EQ(server.start(), "");
        auto client = clientOf(server);
        for (int i = 1; i <= 7; ++i) {
            // Requests 1 to 5 are served, and 6 and 7 are refused without reaching the handler.
            const auto reply = client.Get("/x");
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, i <= 5 ? 200 : 429) << "request " << i;
        }
        EXPECT_EQ(handled, 5);
    }
    handled = 0;
    ServiceServer server({.bytesPerClientDay = 1000}, count);
    ASSERT_EQ(server.start(), "");
    auto client = clientOf(server);
    const auto fits = client.Post("/x", std::string(400, ' '), "application/json");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->status, 200);
    // 400 + 601 = 1001, one byte over the day's 1000, although this body would have fitted on its
    // own.
    const auto big = client.Post("/x", std::string(601, ' '), "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 429);
    EXPECT_THAT(nlohmann::json::parse(big->body)["detail"].get<std::string>(),
                testing::HasSubstr("bytes today"));
    // These requests have no body, yet they are refused as well: the refused 601 bytes remain
    // counted. With just the 400 served bytes counted, there would still be room.
    for (int i = 2; i <= 6; ++i) {
        const auto reply = client.Get("/x");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 429) << "request " << i << ": the day's bytes are spent";
    }
    EXPECT_EQ(handled, 1);
}

TEST(ServiceServer, HealthzReportsTheServiceAndItsWorkers) {
    struct Case {
        bool asked; // whether the server has a health callback at all
        ServiceHealth health;
        int status;
        std::string detail;
    };
    // A reported problem gives 503 even with all workers free. No free worker out of four means
    // busy, but none out of none is healthy, because there is no pool to be exhausted. Without a
    // callback the server reports itself healthy.
    const Case cases[] = {
        {false, {}, 200, ""},
        {true, {.problem = "", .workers = 4, .freeWorkers = 1}, 200, ""},
        {true,
         {.problem = "the database cannot be reached", .workers = 4, .freeWorkers = 4},
         503,
         "the database cannot be reached"},
        {true, {.problem = "", .workers = 4, .freeWorkers = 0}, 503, "every document worker is busy"},
        {true, {.problem = "", .workers = 0, .freeWorkers = 0}, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        std::atomic<int> handled = 0;
        ServiceServer::Options options;
        // The callback refers to the case, which outlives the server made in this iteration.
        if (c.asked) options.health = [&c] { return c.health; };
        ServiceServer server(options, [&](const ServiceRequest&) {
            ++handled;
            return ServiceReply{.body = "{}"};
        });
        ASSERT_EQ(server.start(), "");
        auto client = clientOf(server);
        const auto reply = client.Get("/healthz");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        const auto body = nlohmann::json::parse(reply->body);
        EXPECT_EQ(body["status"], c.status == 200 ? "ok" : "unavailable");
        EXPECT_EQ(body["workers"], c.health.workers);
        EXPECT_EQ(body["free_workers"], c.health.freeWorkers);
        // value() turns a missing detail into an empty string, so healthy cases pass whether the
        // key is left out or empty.
        EXPECT_EQ(body.value("detail", ""), c.detail);
        EXPECT_EQ(reply->has_header("Retry-After"), c.status == 503);
        EXPECT_EQ(handled, 0) << "the server answers for itself";
    }
}

// Uses a raw socket because an HTTP client would send its headers in one go. The deadline has to
// cover the headers as a whole, since a timeout on each read would start again with every byte.
TEST(ServiceServer, AClientTricklingItsHeadersIsCutAtTheDeadlineWithA408) {
    ServiceServer server({.headerSeconds = 1},
                         [](const ServiceRequest&) { return ServiceReply{.body = "{}"}; });
    ASSERT_EQ(server.start(), "");
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A header byte every 100 ms: each read succeeds, the headers never end.
    std::string reply;
    // There is no blank line to end the headers, so each byte sent later just lengthens the X-Slow
    // value.
    const std::string start = "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    ::send(sock, start.data(), start.size(), MSG_NOSIGNAL);
    // At about 100 ms a round, 300 rounds bound the test to some 30 s if the server never answers;
    // with a deadline of 1 s the reply is due after about ten. MSG_NOSIGNAL keeps a send on a
    // closed connection from ending the test process with SIGPIPE.
    for (int i = 0; i < 300 && reply.empty(); ++i) {
        ::send(sock, "a", 1, MSG_NOSIGNAL);
        timeval wait{.tv_sec = 0, .tv_usec = 100'000};
        setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[256];
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n > 0) reply.assign(buffer, std::size_t(n));
        // Zero means the server closed the connection without a reply, which fails the check
        // below. A negative result is normally the 100 ms timeout, and the loop goes on to the
        // next byte.
        if (n == 0) break;
    }
    ::close(sock);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 408")) << reply;
}

TEST(ServiceServer, TakenPortIsReportedAndPortZeroPicksAFreeOne) {
    ServiceServer first({}, describe);
    ASSERT_EQ(first.start(), "");
    // The first server is still listening on this port, so the second start has to fail with a
    // message and leave port() at -1.
    ServiceServer second({.port = first.port()}, describe);
    const std::string error = second.start();
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(first.port()));
    EXPECT_EQ(second.port(), -1);
    second.stop(); // not running: returns at once
}

// The order is the test: the request is inside the handler, stop() begins on another thread, the
// port stops accepting, and then the handler is released. The mutex guards entered, release and
// the log.
TEST(ServiceServer, StopLetsTheRequestInProgressFinish) {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, release = false;
    std::vector<ServedRequest> log;
    ServiceServer server({.log =
                              [&](const ServedRequest& r) {
                                  std::lock_guard lock(mutex);
                                  log.push_back(r);
                              }},
                         [&](const ServiceRequest&) {
                             std::unique_lock lock(mutex);
                             entered = true;
                             changed.notify_all();
                             // Waiting gives up the mutex, so the test thread can set release. The
                             // 10 s bound lets the handler return even if the test fails before
                             // releasing it.
                             changed.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
                             return ServiceReply{.body = R"({"number":1})"};
                         });
    ASSERT_EQ(server.start(), "");
    // Copied before stop() runs on another thread, so the client and the probing loop do not ask
    // the server for it meanwhile.
    const int port = server.port();
    auto inFlight = std::async(std::launch::async, [port] {
        httplib::Client client("127.0.0.1", port);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(10, 0);
        auto reply = client.Post("/api/tc/issues", "{}", "application/json");
        return reply ? reply->status : -1;
    });
    {
        std::unique_lock lock(mutex);
        // Without this wait stop() could run before the request arrived, and there would be
        // nothing in progress to finish.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered; }));
    }
    auto stopped = std::async(std::launch::async, [&] { server.stop(); });
    // Released only once the server has stopped accepting, so the request is in progress while
    // stop() runs.
    bool refused = false;
    // At most 1000 tries 10 ms apart, about 10 s in all. The probes send no request, and the log
    // is expected to hold just the POST.
    for (int i = 0; i < 1000 && !refused; ++i) {
        refused = !accepting(port);
        if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(refused) << "still accepting after stop()";
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so the change cannot fall between the handler's check of release
        // and its going to sleep, where the notification would be missed.
        release = true;
    }
    changed.notify_all();
    // Has to come before the mutex is taken below: the log callback needs it, and stop() waits for
    // the request to finish.
    stopped.get();
    EXPECT_EQ(inFlight.get(), 200);
    std::lock_guard lock(mutex);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/api/tc/issues");
    EXPECT_EQ(log[0].status, 200);
    EXPECT_GE(log[0].milliseconds, 0);
}

} // namespace
} // namespace tc
