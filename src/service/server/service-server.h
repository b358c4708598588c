// The design service's HTTP front: cpp-httplib on host:port with a thread per connection, turning
// each HTTP request into a ServiceRequest for one handler and its ServiceReply back into HTTP. It
// knows no endpoint but GET /healthz. Before the handler sees a request it enforces what every
// endpoint needs from a client that may be hostile: the headers and the body each within a
// deadline, a limit of requests a minute and bytes a day per client (429), a POST that is a JSON
// body or a multipart form and nothing else (415), and a POST from a web page of another origin
// refused (403; the desktop program sends no Origin). Every reply carries X-Request-Id, and a 503
// also Retry-After.
#pragma once

#include "service-exchange.h"

#include <functional>
#include <memory>
#include <string>

namespace tc {

// Answers one request. Called from many pool threads at once.
using ServiceRequestHandler = std::function<ServiceReply(const ServiceRequest&)>;

// One finished exchange, for the request log.
struct ServedRequest {
    std::string id{}; // the request id: the client's X-Request-Id when it is plain, else a new one
    std::string method{};
    std::string path{};
    int status = 0;
    double milliseconds = 0; // from the end of the request headers to the reply being written
};

// What GET /healthz reports, asked of the service for every such request.
struct ServiceHealth {
    std::string problem{}; // empty while the service can answer (its database is reachable)
    int workers = 0;       // document workers, 0 when there are none
    int freeWorkers = 0;
};

class ServiceServer {
  public:
    struct Options {
        std::string host{"127.0.0.1"};
        int port = 0;                             // 0: any free port, reported by port() once started
        int threads = 0;                          // connections served at once; 0: 512
        int timeoutSeconds = 10;                  // writing each part of a reply
        int headerSeconds = 5;                    // from a request's first byte to the end of its headers
        int bodySeconds = 60;                     // from the end of the headers to the end of the body
        int drainSeconds = 10;                    // how long stop() lets requests in progress finish
        long long requestsPerClientMinute = 6000; // answered 429 beyond
        long long bytesPerClientDay = 2LL << 30;  // answered 429 beyond
        // How long an idle kept-alive connection is kept for its next request (a drain ends it
        // at once).
        int keepAliveSeconds = 1;
        std::size_t maxRequestBytes = MAX_SERVICE_REQUEST_BYTES; // larger bodies are answered 413
        // Called after every reply, on the pool thread that wrote it; may be empty.
        std::function<void(const ServedRequest&)> log{};
        // Answers GET /healthz: 200 while healthy, 503 with the problem, while draining, or
        // when every document worker is busy. Empty: the server answers for itself alone.
        std::function<ServiceHealth()> health{};
    };

    // handler must not be empty. Nothing listens until start().
    ServiceServer(Options options, ServiceRequestHandler handler);
    // Stops first when still running.
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // Binds and starts accepting on its own threads; returns once connections are accepted.
    // Empty on success, else one line saying why (the address is taken, the host unknown ...).
    // Called at most once.
    std::string start();
    // The port listened on; -1 before a successful start.
    int port() const;
    // Stops accepting, lets the requests in progress finish for up to drainSeconds, then cuts the
    // connections still open and joins every thread. Returns at once when not running; safe to
    // call again.
    void stop();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tc
