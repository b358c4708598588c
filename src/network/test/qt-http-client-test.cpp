// The Qt client against a real HTTP server on the loopback address: what arrives at the server,
// what comes back, and that every reply reaches its callback once, later, on the interface thread.
#include "event-loop.h"
#include "loopback-server.h"
#include "qt-http-client.h"

#include <QCoreApplication>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// What the server saw of the last request. Written on the server's threads.
struct Received {
    // contentType is written by both /echo and /form, testHeader and body by /echo alone, and
    // parts by /form alone.
    std::string contentType;
    std::string testHeader;
    std::string body;
    std::vector<httplib::MultipartFormData> parts; // in the order they were sent
};

// Everything one request's callback saw, shared so a late call cannot write into a finished test.
struct Outcome {
    int calls = 0;
    bool calledInsidePost = false;
    bool onInterfaceThread = false;
    HttpReply reply;
};

// Posts request and runs the event loop until its reply arrives, checking the callback contract.
template <class Request> HttpReply exchange(HttpClient& client, Request request) {
    // Both objects live on the heap because the callback may run after this function has given up
    // waiting and its locals are gone.
    auto outcome = std::make_shared<Outcome>();
    auto posting = std::make_shared<bool>(true);
    ReplyCallback done = [outcome, posting](HttpReply reply) {
        ++outcome->calls;
        // True only if the client calls back before its posting function has returned, since
        // posting is cleared right after that call.
        outcome->calledInsidePost = *posting;
        outcome->onInterfaceThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        outcome->reply = std::move(reply);
    };
    // The choice is made at compile time, because each client method takes just one of the two
    // request types and the other branch would not compile.
    if constexpr (std::is_same_v<Request, JsonRequest>)
        client.postJson(std::move(request), std::move(done));
    else
        client.postMultipart(std::move(request), std::move(done));
    *posting = false;

    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void. After a
    // timeout the checks of the call count and the thread fail too, and a default HttpReply is
    // returned.
    EXPECT_TRUE(test::processEventsUntil([&] { return outcome->calls > 0; })) << "no reply arrived";
    QCoreApplication::processEvents(); // a second call would show up here
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->calledInsidePost) << "the callback ran inside the posting call";
    EXPECT_TRUE(outcome->onInterfaceThread);
    return outcome->reply;
}

// Gives each test its own server and client. Members are built from top to bottom and destroyed in
// reverse, so the mutex, the record and the counter exist before the server can run a handler and
// are still there while it shuts down. Handlers run on the server's threads, so received is used
// only under mutex.
class QtHttpClientTest : public testing::Test {
  protected:
    std::mutex mutex;
    Received received;
    // Counts the requests that have entered /hold; atomic because the server's threads raise it
    // while a test polls it without the mutex.
    std::atomic<int> held{0};
    test::LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    // Made after the server and destroyed before it, so no connection outlives the server.
    QtHttpClient client;

    // Called while server is still being constructed: the handlers may refer to server for later,
    // but nothing here may call it directly.
    void addRoutes(httplib::Server& routes) {
        routes.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            received.contentType = request.get_header_value("Content-Type");
            received.testHeader = request.get_header_value("X-Tc-Test");
            received.body = request.body;
            response.set_content(request.body, "application/json");
        });
        routes.Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            // A 204 answer has no content by the rules of HTTP, so it gets no body.
            if (response.status != 204)
                response.set_content(R"({"detail":"status )" + std::to_string(response.status) + "\"}",
                                     "application/json");
        });
        routes.Post("/form", [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
            std::vector<httplib::MultipartFormData> parts;
            // The first callback opens a part from its headers and the second adds bytes to it,
            // possibly in several pieces. back() is valid because a part's headers come before its
            // content; a part with no bytes stays in the list with empty content. Returning true
            // tells the reader to go on.
            read(
                [&](const httplib::MultipartFormData& part) {
                    parts.push_back(part);
                    return true;
                },
                [&](const char* data, size_t size) {
                    parts.back().content.append(data, size);
                    return true;
                });
            // Taken after the reading is done, so the mutex is not held while waiting for the
            // network.
            std::lock_guard lock(mutex);
            received.contentType = request.get_header_value("Content-Type");
            received.parts = std::move(parts);
            response.set_content(R"({"path":"flags/1"})", "application/json");
        });
        routes.Post("/hold", [this](const httplib::Request&, httplib::Response& response) {
            // Raised before blocking, so a test can tell that the request has arrived while the
            // handler is still waiting.
            ++held;
            server.holdUntilShutdown();
            response.set_content("too late", "text/plain");
        });
    }

    JsonRequest echo(std::string body) {
        return {.baseAddress = server.baseAddress(), .path = "/echo", .body = std::move(body)};
    }
};

// The 256 values from 0 to 255, one byte each. Appending a char at a time keeps the zero byte,
// which building from a C string would not.
std::string everyByte() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    return bytes;
}

TEST_F(QtHttpClientTest, JsonArrivesIntactAndTheReplyComesBack) {
    std::string large = R"({"designs":[)";
    // The first entry gets no leading comma, which keeps the array valid JSON. At 29 bytes an
    // entry plus commas, the body comes to about 600,000 bytes.
    for (int i = 0; i < 20000; ++i) large += (i ? "," : "") + std::string(R"({"WIDTH":10,"ROOF_PITCH":7.5})");
    large += "]}";
    const std::string bodies[] = {
        "{}",
        R"({"request":"make the shed 12′ × 16′ with a 🚪 on the \"south\" wall\n"})",
        large,
        "",
    };
    for (const std::string& body : bodies) {
        JsonRequest request = echo(body);
        // The value differs with the body length, "case 2" for {} and "case 0" for the empty body,
        // so values left in received by an earlier round would not pass.
        request.headers = {{"X-Tc-Test", "case " + std::to_string(body.size())}};
        HttpReply reply = exchange(client, request);
        EXPECT_EQ(reply.status, 200) << body.size();
        EXPECT_EQ(reply.transportError, "");
        EXPECT_EQ(reply.body, body);
        // Locked only after the exchange and released at the end of each round; held during an
        // exchange it would block the /echo handler and no reply could come.
        std::lock_guard lock(mutex);
        EXPECT_EQ(received.body, body);
        EXPECT_EQ(received.contentType, "application/json");
        EXPECT_EQ(received.testHeader, "case " + std::to_string(body.size()));
    }
}

TEST_F(QtHttpClientTest, AnyHttpStatusIsAReplyWithItsBody) {
    for (int status : {201, 204, 301, 400, 404, 422, 500, 503}) {
        HttpReply reply = exchange(client, JsonRequest{.baseAddress = server.baseAddress(),
                                                       .path = "/status/" + std::to_string(status)});
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.transportError, "") << status;
        EXPECT_EQ(reply.body, status == 204 ? "" : R"({"detail":"status )" + std::to_string(status) + "\"}");
    }
}

TEST_F(QtHttpClientTest, MultipartFieldsAndFilesArriveIntactAndInOrder) {
    // Every byte value, line ends and text that looks like a boundary and a part header, so
    // content that was re-encoded or split at such text would not compare equal.
    std::string png =
        "\x89PNG\r\n\x1a\n" + everyByte() + "\r\n--boundary\r\nContent-Disposition: form-data\r\n\r\n";
    const MultipartRequest request{
        .baseAddress = server.baseAddress(),
        .path = "/form",
        .parts = {
            {.name = "image", .filename = "debug_screenshot.png", .contentType = "image/png", .bytes = png},
            {.name = "config", .bytes = R"({"WIDTH":10,"DEPTH":16,"SIDING_COLOR":"#8b7355"})"},
            {.name = "description", .bytes = ""},
            {.name = "notes",
             .filename = "Gartenhäuschen \"neu\".txt",
             .contentType = "text/plain; charset=utf-8",
             .bytes = "Zeile 1\r\nZeile 2 — ✓"},
            {.name = "empty-file", .filename = "empty.bin", .contentType = "application/octet-stream"},
        }};
    HttpReply reply = exchange(client, request);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"path":"flags/1"})");

    std::lock_guard lock(mutex);
    EXPECT_THAT(received.contentType, StartsWith("multipart/form-data; boundary="));
    ASSERT_EQ(received.parts.size(), request.parts.size());
    // A field without a content type must arrive with an empty one. Filenames are checked
    // separately below, because an unset one arrives as an empty string and a quoted one arrives
    // escaped.
    for (size_t i = 0; i < request.parts.size(); ++i) {
        const MultipartPart& sent = request.parts[i];
        const httplib::MultipartFormData& got = received.parts[i];
        EXPECT_EQ(got.name, sent.name) << i;
        EXPECT_EQ(got.content_type, sent.contentType) << sent.name;
        EXPECT_EQ(got.content, sent.bytes) << sent.name;
    }
    EXPECT_EQ(received.parts[0].filename, "debug_screenshot.png");
    EXPECT_EQ(received.parts[1].filename, "");
    // A quote inside a filename is escaped as browsers do, so it cannot end the header parameter.
    EXPECT_EQ(received.parts[3].filename, "Gartenhäuschen %22neu%22.txt");
}

TEST_F(QtHttpClientTest, ConcurrentRequestsEachGetTheirOwnReply) {
    constexpr int count = 24;
    std::vector<std::string> replies(count);
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        // i is captured by value, so each callback writes its own slot whatever order the replies
        // come in. The callbacks run while the event loop is processed below, so replies and
        // answered need no lock.
        client.postJson(echo(R"({"request":)" + std::to_string(i) + "}"), [&, i](HttpReply reply) {
            replies[i] = reply.body;
            ++answered;
        });
    }
    ASSERT_TRUE(test::processEventsUntil([&] { return answered == count; }));
    for (int i = 0; i < count; ++i) EXPECT_EQ(replies[i], R"({"request":)" + std::to_string(i) + "}");
}

// A loopback port that is bound but not listening: connecting to it is refused, and no other
// program can take the port while the socket stays open.
class RefusingPort {
  public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The address leaves the port at zero, which asks the system to choose a free one;
        // getsockname then reads back which it chose.
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    std::string baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int socket_;
    int port_ = 0;
};

TEST_F(QtHttpClientTest, NoConnectionGivesStatusZeroAndTheReason) {
    RefusingPort refusing;
    struct Case {
        std::string baseAddress;
        const char* reason; // a part of the transport error
    };
    const char* notHttp = "Not an http or https address";
    // Only the first is a usable http address, so it gets as far as a connection attempt. Port
    // 99999 is above the largest possible, 65535, one address has a space in its host and the last
    // has no host.
    const Case cases[] = {
        {refusing.baseAddress(), "Connection refused"},
        {"", notHttp}, // a bare path is no address on the network
        {"ftp://127.0.0.1:21", notHttp},
        {"http://127.0.0.1:99999", notHttp},
        {"http://exa mple.invalid", notHttp},
        {"http://", notHttp},
    };
    for (const Case& c : cases) {
        // exchange also checks here that a bad address is reported through the event loop and not
        // from inside the posting call, although no network is needed to find it.
        HttpReply reply =
            exchange(client, JsonRequest{.baseAddress = c.baseAddress, .path = "/echo", .body = "{}"});
        EXPECT_EQ(reply.status, 0) << c.baseAddress;
        EXPECT_THAT(reply.transportError, HasSubstr(c.reason)) << c.baseAddress;
        EXPECT_EQ(reply.body, "") << c.baseAddress;

        HttpReply upload = exchange(client, MultipartRequest{.baseAddress = c.baseAddress,
                                                             .path = "/form",
                                                             .parts = {{.name = "a", .bytes = "b"}}});
        EXPECT_EQ(upload.status, 0) << c.baseAddress;
        EXPECT_THAT(upload.transportError, HasSubstr(c.reason)) << c.baseAddress;
    }
}

TEST_F(QtHttpClientTest, AServerThatDoesNotAnswerTimesOut) {
    // Far shorter than the 10 seconds for which /hold waits by default, so the client gives up
    // first.
    client.setTimeout(std::chrono::milliseconds(300));
    HttpReply reply =
        exchange(client, JsonRequest{.baseAddress = server.baseAddress(), .path = "/hold", .body = "{}"});
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.transportError, HasSubstr("timed out"));
    EXPECT_EQ(reply.body, "");

    HttpReply upload = exchange(
        client,
        MultipartRequest{.baseAddress = server.baseAddress(), .path = "/hold", .parts = {{.name = "a"}}});
    EXPECT_EQ(upload.status, 0);
    EXPECT_THAT(upload.transportError, HasSubstr("timed out"));
}

TEST_F(QtHttpClientTest, DestroyingTheClientDropsTheCallbacksOfRequestsInFlight) {
    auto doomed = std::make_unique<QtHttpClient>();
    auto calls = std::make_shared<int>(0);
    doomed->postJson({.baseAddress = server.baseAddress(), .path = "/hold", .body = "{}"},
                     [calls](HttpReply) { ++*calls; });
    doomed->postMultipart({.baseAddress = server.baseAddress(),
                           .path = "/hold",
                           .parts = {{.name = "image", .bytes = everyByte()}}},
                          [calls](HttpReply) { ++*calls; });
    // Both handlers have been entered once this holds, so the requests are truly in flight and not
    // merely waiting to be sent when the client goes.
    ASSERT_TRUE(test::processEventsUntil([&] { return held == 2; }))
        << "the requests never reached the server";

    doomed.reset();
    // The condition is never met, so this simply runs the event loop for 200 ms, giving a stray
    // callback the time to show itself.
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(*calls, 0);
}

} // namespace
} // namespace tc
