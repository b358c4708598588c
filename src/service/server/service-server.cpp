#include "service-server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace tc {

namespace {

using Clock = std::chrono::steady_clock;

// What the pool thread serving a request knows about it between httplib's callbacks: the whole
// of a request runs on one thread, so a thread-local record needs no lock.
struct RequestTrace {
    Clock::time_point start{};
    bool started = false;
    bool answeredByHandler = false;
};
thread_local RequestTrace trace;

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
        return "request timeout";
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
    else if (!read && status < 400)
        status = 400;
    return read && !tooLarge;
}

} // namespace

struct ServiceServer::State {
    Options options;
    ServiceRequestHandler handler;
    httplib::Server http;
    std::thread listener;
    int port = -1;
    bool started = false;
    std::atomic<bool> listenReturned = false;
    socket_t listening = -1;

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
        return request;
    }

    void installRoutes() {
        http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            answer(requestOf(req), res);
        });
        http.Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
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

        http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
            trace = {.start = Clock::now(), .started = true};
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Errors httplib answers itself (too large, unreadable, unknown method) get the service's
        // JSON shape; a handler's own reply, whatever its status, goes out untouched.
        http.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& res) {
                if (trace.answeredByHandler || !res.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                res.set_content(detailBody(statusDetail(res.status, options.maxRequestBytes)),
                                "application/json");
                return httplib::Server::HandlerResponse::Handled;
            }));
        http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            if (options.log) {
                const double ms =
                    trace.started
                        ? std::chrono::duration<double, std::milli>(Clock::now() - trace.start).count()
                        : 0;
                options.log(
                    {.method = req.method, .path = req.path, .status = res.status, .milliseconds = ms});
            }
            trace = {};
        });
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
    const int threads =
        s.options.threads > 0 ? s.options.threads : std::max(4, int(std::thread::hardware_concurrency()));
    s.http.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    // Without it every small reply waits out delayed acknowledgement, tens of milliseconds.
    s.http.set_tcp_nodelay(true);
    s.http.set_read_timeout(s.options.timeoutSeconds, 0);
    s.http.set_write_timeout(s.options.timeoutSeconds, 0);
    s.http.set_keep_alive_timeout(s.options.keepAliveSeconds);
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
    s.http.stop();
    // listen_after_bind returns once the pool has finished the requests it holds.
    s.listener.join();
}

} // namespace tc
