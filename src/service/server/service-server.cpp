#include "service-server.h"

#include "client-limits.h"
#include "connection-threads.h"
#include "deadline-stream.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <exception>
#include <random>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tc {

namespace {

using Clock = std::chrono::steady_clock;

// What the pool thread serving a request knows about it between httplib's callbacks: the whole
// of a request runs on one thread, so a thread-local record needs no lock.
struct RequestTrace {
    Clock::time_point start{};
    bool started = false;
    bool answeredByHandler = false;
    std::string id{};
    DeadlineStream* stream = nullptr; // the connection's, while it is served
    bool closeAfter = false;          // the body was left unread: the connection cannot go on
};
thread_local RequestTrace trace;

constexpr std::size_t DEFAULT_CONNECTION_THREADS = 512;
constexpr auto IDLE_SLICE = std::chrono::milliseconds(100);

// A request id that is plain enough to log as it is: letters, digits and . _ -, at most 64.
bool plainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id)
        if (!std::isalnum((unsigned char)c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::string newRequestId() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random()));
    return text;
}

// The media type of a Content-Type value, in lower case and without its parameters.
std::string mediaType(const std::string& value) {
    std::string type = value.substr(0, value.find(';'));
    while (!type.empty() && std::isspace((unsigned char)type.back())) type.pop_back();
    std::size_t first = 0;
    while (first < type.size() && std::isspace((unsigned char)type[first])) ++first;
    type.erase(0, first);
    for (char& c : type) c = char(std::tolower((unsigned char)c));
    return type;
}

// The origins a browser names for pages served from host:port itself.
std::set<std::string> ownOrigins(const std::string& host, int port) {
    const std::string tail = ":" + std::to_string(port);
    std::set<std::string> origins;
    const bool ipv6 = host.find(':') != std::string::npos;
    origins.insert("http://" + (ipv6 ? "[" + host + "]" : host) + tail);
    if (host == "127.0.0.1" || host == "::1" || host == "localhost")
        for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
            origins.insert(loopback + tail);
    return origins;
}

std::string detailBody(const std::string& detail) {
    return nlohmann::json{{"detail", detail}}.dump();
}

std::string statusDetail(int status, std::size_t maxRequestBytes) {
    switch (status) {
    case 400:
        return "bad request";
    case 404:
        return "not found";
    case 405:
        return "method not allowed";
    case 408:
        return "the request did not arrive in time";
    case 413:
        return "request body larger than " + std::to_string(maxRequestBytes) + " bytes";
    case 414:
        return "request line too long";
    case 500:
        return "internal error";
    default:
        return "error " + std::to_string(status);
    }
}

// Reads the body into the request, in parts when it is a multipart form. Returns false when the
// body could not be read: status then holds the answer (413 when it was too large, else 400
// unless httplib already chose an error).
bool readBody(const httplib::Request& http, const httplib::ContentReader& reader, std::size_t maxBytes,
              ServiceRequest& request, int& status) {
    std::size_t total = 0;
    bool tooLarge = false;
    // A body without a declared length (chunked) passes httplib's own limit, so count here too.
    auto fits = [&](std::size_t length) {
        total += length;
        tooLarge = tooLarge || total > maxBytes;
        return !tooLarge;
    };
    bool read = false;
    if (http.is_multipart_form_data()) {
        request.multipart = true;
        read = reader(
            [&](const httplib::MultipartFormData& header) {
                MultipartPart part{.name = header.name, .contentType = header.content_type};
                if (!header.filename.empty()) part.filename = header.filename;
                request.parts.push_back(std::move(part));
                return true;
            },
            [&](const char* data, std::size_t length) {
                if (fits(length) && !request.parts.empty()) request.parts.back().bytes.append(data, length);
                return true;
            });
    } else {
        read = reader([&](const char* data, std::size_t length) {
            if (fits(length)) request.body.append(data, length);
            return true;
        });
    }
    if (tooLarge)
        status = 413;
    else if (!read && trace.stream != nullptr && trace.stream->readDeadlinePassed())
        status = 408;
    else if (!read && status < 400)
        status = 400;
    return read && !tooLarge;
}

} // namespace

// httplib's server with its connections served through a DeadlineStream: the loop over a
// connection's requests is this program's, so it can set each request's deadlines, end idle
// connections at once when draining, and know every socket still open.
class DeadlineServer final : public httplib::Server {
  public:
    std::chrono::milliseconds keepAlive{1000};
    std::chrono::milliseconds headerDeadline{5000};
    std::chrono::milliseconds writeTimeout{10000};
    std::atomic<bool> draining = false;

    // Cuts every connection still open: their reads and writes fail at once.
    void cutConnections() {
        std::lock_guard lock(mutex_);
        for (const socket_t sock : open_) ::shutdown(sock, SHUT_RDWR);
    }
    // Waits until no connection is open or the deadline passes; true when none is.
    bool waitForConnections(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return closed_.wait_until(lock, deadline, [this] { return open_.empty(); });
    }

  private:
    bool process_and_close_socket(socket_t sock) override {
        {
            std::lock_guard lock(mutex_);
            open_.insert(sock);
        }
        // A backstop under the stream's own wait: a send blocked on a full socket ends too.
        timeval send{.tv_sec = writeTimeout.count() / 1000, .tv_usec = (writeTimeout.count() % 1000) * 1000};
        setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send);
        DeadlineStream stream(sock, writeTimeout);
        bool ok = false;
        for (std::size_t served = 0; served < keep_alive_max_count_ && !draining; ++served) {
            if (!nextRequest(stream)) break;
            stream.setReadDeadline(Clock::now() + headerDeadline);
            trace = {.stream = &stream};
            bool closed = false;
            ok = process_request(stream, served + 1 == keep_alive_max_count_ || draining, closed, nullptr);
            const bool closeAfter = trace.closeAfter;
            trace = {};
            if (!ok || closed || closeAfter) break;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        {
            std::lock_guard lock(mutex_);
            open_.erase(sock);
        }
        closed_.notify_all();
        return ok;
    }

    // Whether a next request starts within the keep-alive wait, looked at in slices so that a
    // drain ends an idle connection at once.
    bool nextRequest(DeadlineStream& stream) const {
        for (auto waited = std::chrono::milliseconds(0); waited < keepAlive; waited += IDLE_SLICE) {
            if (draining) return false;
            const auto next = stream.nextRequestWithin(std::min(IDLE_SLICE, keepAlive - waited));
            if (next != DeadlineStream::Next::idle) return next == DeadlineStream::Next::request;
        }
        return false;
    }

    std::mutex mutex_;
    std::condition_variable closed_;
    std::set<socket_t> open_;
};

struct ServiceServer::State {
    Options options;
    ServiceRequestHandler handler;
    DeadlineServer http;
    std::unique_ptr<ClientLimits> limits;
    std::set<std::string> origins;
    std::thread listener;
    int port = -1;
    bool started = false;
    std::atomic<bool> listenReturned = false;
    socket_t listening = -1;

    static void refuse(httplib::Response& response, int status, const std::string& detail) {
        response.status = status;
        response.set_content(detailBody(detail), "application/json");
    }

    // Why a POST is refused before its body is read, or empty.
    std::string postRefusal(const httplib::Request& http, int& status) const {
        const std::string origin = http.get_header_value("Origin");
        if (http.has_header("Origin") && !origins.contains(origin)) {
            status = 403;
            return "requests from the origin \"" + origin.substr(0, 200) + "\" are refused";
        }
        if (!http.is_multipart_form_data() &&
            mediaType(http.get_header_value("Content-Type")) != "application/json") {
            status = 415;
            return "the body must be application/json or a multipart form";
        }
        return "";
    }

    void answerHealth(httplib::Response& response) {
        ServiceHealth health = options.health ? options.health() : ServiceHealth{};
        if (http.draining) health.problem = "the server is draining";
        if (health.problem.empty() && health.workers > 0 && health.freeWorkers == 0)
            health.problem = "every document worker is busy";
        nlohmann::json body = {{"status", health.problem.empty() ? "ok" : "unavailable"},
                               {"workers", health.workers},
                               {"free_workers", health.freeWorkers}};
        if (!health.problem.empty()) body["detail"] = health.problem;
        response.status = health.problem.empty() ? 200 : 503;
        response.set_content(body.dump(), "application/json");
    }

    void answer(ServiceRequest request, httplib::Response& response) {
        trace.answeredByHandler = true;
        ServiceReply reply;
        try {
            reply = handler(request);
        } catch (...) {
            // The handler's contract is to answer every request; one that throws still gets a
            // reply, and the message stays in the server rather than going to the client.
            reply = {.status = 500, .contentType = "application/json", .body = detailBody("internal error")};
        }
        response.status = reply.status;
        for (const HttpHeader& header : reply.headers) response.set_header(header.name, header.value);
        // An empty type would go out as an empty header; httplib's own default is better.
        if (reply.contentType.empty())
            response.body = std::move(reply.body);
        else
            response.set_content(reply.body, reply.contentType);
    }

    static ServiceRequest requestOf(const httplib::Request& http) {
        ServiceRequest request{.method = http.method, .path = http.path};
        request.headers.reserve(http.headers.size());
        for (const auto& [name, value] : http.headers) request.headers.push_back({name, value});
        for (const auto& [name, value] : http.params) request.query.push_back({name, value});
        return request;
    }

    void installRoutes() {
        http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            answer(requestOf(req), res);
        });
        http.Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
            int status = 0;
            if (const std::string refusal = postRefusal(req, status); !refusal.empty()) {
                refuse(res, status, refusal);
                trace.closeAfter = true;
                return;
            }
            ServiceRequest request = requestOf(req);
            // httplib sets the status itself when it refuses a body (413 for a declared length
            // over the limit).
            if (readBody(req, reader, options.maxRequestBytes, request, res.status))
                answer(std::move(request), res);
        });
        auto notAllowed = [](const httplib::Request&, httplib::Response& res) { res.status = 405; };
        http.Put(".*", notAllowed);
        http.Patch(".*", notAllowed);
        http.Delete(".*", notAllowed);

        http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            const std::string given = req.get_header_value("X-Request-Id");
            trace.start = Clock::now();
            trace.started = true;
            trace.id = plainId(given) ? given : newRequestId();
            res.set_header("X-Request-Id", trace.id);
            // The headers are in; from here the body has its own deadline.
            if (trace.stream != nullptr)
                trace.stream->setReadDeadline(trace.start + std::chrono::seconds(options.bodySeconds));
            if (const std::string refusal = limits->admit(
                    req.remote_addr, std::size_t(std::max<long long>(
                                         0, std::atoll(req.get_header_value("Content-Length").c_str()))));
                !refusal.empty()) {
                refuse(res, 429, refusal);
                trace.closeAfter = true;
                return httplib::Server::HandlerResponse::Handled;
            }
            if (req.method == "GET" && req.path == "/healthz") {
                answerHealth(res);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Errors httplib answers itself (too large, unreadable, unknown method) get the service's
        // JSON shape; a handler's own reply, whatever its status, goes out untouched.
        http.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& res) {
                if (trace.answeredByHandler || !res.body.empty()) return finish(res);
                if (res.status == 400 && trace.stream != nullptr && trace.stream->readDeadlinePassed())
                    res.status = 408;
                res.set_content(detailBody(statusDetail(res.status, options.maxRequestBytes)),
                                "application/json");
                finish(res);
                return httplib::Server::HandlerResponse::Handled;
            }));
        http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            if (options.log) {
                const double ms =
                    trace.started
                        ? std::chrono::duration<double, std::milli>(Clock::now() - trace.start).count()
                        : 0;
                options.log({.id = trace.id.empty() ? newRequestId() : trace.id,
                             .method = req.method,
                             .path = req.path,
                             .status = res.status,
                             .milliseconds = ms});
            }
            // The connection's stream stays for its next request.
            trace = {.stream = trace.stream, .closeAfter = trace.closeAfter};
        });
    }

    // What every error reply carries: a 503 says when to come back.
    static httplib::Server::HandlerResponse finish(httplib::Response& res) {
        if (res.status == 503 && !res.has_header("Retry-After")) res.set_header("Retry-After", "1");
        return httplib::Server::HandlerResponse::Unhandled;
    }
};

ServiceServer::ServiceServer(Options options, ServiceRequestHandler handler)
    : state_(std::make_unique<State>()) {
    if (!handler) throw std::invalid_argument("ServiceServer: the handler is empty");
    state_->options = std::move(options);
    state_->handler = std::move(handler);
}

ServiceServer::~ServiceServer() {
    stop();
}

std::string ServiceServer::start() {
    State& s = *state_;
    if (s.started) throw std::logic_error("ServiceServer::start called twice");
    s.started = true;
    const std::size_t threads =
        s.options.threads > 0 ? std::size_t(s.options.threads) : DEFAULT_CONNECTION_THREADS;
    s.http.new_task_queue = [threads] { return new ConnectionThreads(threads); };
    s.http.keepAlive = std::chrono::seconds(s.options.keepAliveSeconds);
    s.http.headerDeadline = std::chrono::seconds(s.options.headerSeconds);
    s.http.writeTimeout = std::chrono::seconds(s.options.timeoutSeconds);
    s.limits = std::make_unique<ClientLimits>(ClientLimits::Limits{
        .requestsPerMinute = s.options.requestsPerClientMinute, .bytesPerDay = s.options.bytesPerClientDay});
    // Without it every small reply waits out delayed acknowledgement, tens of milliseconds.
    s.http.set_tcp_nodelay(true);
    s.http.set_payload_max_length(s.options.maxRequestBytes);
    // httplib's default shares the port (SO_REUSEPORT), so a second service started on a taken
    // port would "listen" and get half the connections. Reusing an address in TIME_WAIT is all
    // a restart needs.
    s.http.set_socket_options([&s](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        s.listening = sock; // the last one offered is the one bound
    });
    s.installRoutes();

    const std::string where = s.options.host + ":" + std::to_string(s.options.port);
    if (s.options.port == 0)
        s.port = s.http.bind_to_any_port(s.options.host);
    else if (s.http.bind_to_port(s.options.host, s.options.port))
        s.port = s.options.port;
    if (s.port <= 0) {
        s.port = -1;
        return "cannot listen on " + where;
    }
    s.origins = ownOrigins(s.options.host, s.port);
    // httplib listens with a backlog of 5: a burst of clients connecting at once overflows it,
    // and each dropped connection attempt waits a second for its retry. Listening again on the
    // bound socket only raises the backlog.
    ::listen(s.listening, SOMAXCONN);
    // Binding also listens, so connections queue from here; stop() only takes effect once the
    // accepting loop runs, so wait for it before reporting the start.
    s.listener = std::thread([&s] {
        s.http.listen_after_bind();
        s.listenReturned = true;
    });
    while (!s.http.is_running() && !s.listenReturned)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return "";
}

int ServiceServer::port() const {
    return state_->port;
}

void ServiceServer::stop() {
    State& s = *state_;
    if (!s.listener.joinable()) return;
    s.http.draining = true;
    s.http.stop();
    // Requests in progress get drainSeconds to finish; whatever is still open then is cut, so a
    // stop never waits on a client.
    if (!s.http.waitForConnections(Clock::now() + std::chrono::seconds(s.options.drainSeconds)))
        s.http.cutConnections();
    // listen_after_bind returns once every connection's thread has finished.
    s.listener.join();
}

} // namespace tc
