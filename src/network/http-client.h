// The network seam: every request to a hosted service goes through an HttpClient, so the logic
// layers never see the platform's network stack and their tests can answer requests themselves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tc {

// Every member of these records has a default initializer, so a designated initializer may leave
// out any of them without a -Wextra warning.

struct HttpHeader {
    std::string name{};
    std::string value{};
};

// A POST of JSON text, sent with the content type application/json. The address is
// baseAddress + path; an empty baseAddress means the in-process service (see ServiceRouter).
struct JsonRequest {
    std::string baseAddress{}; // "" or for example "https://example.org"
    std::string path{};        // for example "/api/tc/issues"
    std::string body{};        // JSON text, sent as it is
    std::vector<HttpHeader> headers{};
};

// One part of a multipart form. A part with a filename is a file; one without is a plain field.
struct MultipartPart {
    std::string name{};
    std::optional<std::string> filename{};
    std::string contentType{}; // empty: no content type is sent (a plain text field)
    std::string bytes{};
};

// A POST of a multipart form (multipart/form-data), parts in the order given.
struct MultipartRequest {
    std::string baseAddress{};
    std::string path{};
    std::vector<MultipartPart> parts{};
    std::vector<HttpHeader> headers{};
};

// A GET of a path, for lists the services keep; the answer is read like any other.
struct GetRequest {
    std::string baseAddress{};
    std::string path{};
    std::vector<HttpHeader> headers{};
};

// The outcome of a request. A reply that arrived has its status, whatever it is, and an empty
// transportError; a request that got no reply (no connection, timeout, bad address) has status 0
// and a transportError saying why.
struct HttpReply {
    int status = 0;
    std::string body{};
    std::string transportError{};
};

// True for a status in the 200 range, the only statuses a caller treats as success.
bool isSuccess(int status);

using ReplyCallback = std::function<void(HttpReply reply)>;

// Sends requests without blocking the interface thread. Used from the interface thread only.
// The callback of every request is called exactly once, later, on the interface thread, never
// inside the posting call itself, so a caller may finish its own bookkeeping after posting.
// Destroying a client may drop the callbacks of requests still in flight: those are never called.
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    virtual void postJson(JsonRequest request, ReplyCallback done) = 0;
    virtual void postMultipart(MultipartRequest request, ReplyCallback done) = 0;
    // Clients that cannot fetch answer at once, inside the call, with a transport error: only the
    // clients of the program's own seam (the router, the Qt client, the test fake) fetch.
    virtual void get(GetRequest request, ReplyCallback done);
};

} // namespace tc
