// The design service's HTTP front: cpp-httplib on host:port with a pool of threads, turning each
// HTTP request into a ServiceRequest for one handler and its ServiceReply back into HTTP. It knows
// no endpoint; whatever the handler answers goes out as it is.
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
    std::string method{};
    std::string path{};
    int status = 0;
    double milliseconds = 0; // from the end of the request headers to the reply being written
};

class ServiceServer {
  public:
    struct Options {
        std::string host{"127.0.0.1"};
        int port = 0;            // 0: any free port, reported by port() once started
        int threads = 0;         // 0: max(4, hardware threads)
        int timeoutSeconds = 10; // reading a request, writing a reply
        // How long an idle kept-alive connection holds its pool thread. httplib serves a
        // connection on one thread until it closes and does not end idle ones on stop(), so this
        // bounds both how long idle clients can keep busy ones waiting and how long stop() waits.
        int keepAliveSeconds = 1;
        std::size_t maxRequestBytes = MAX_SERVICE_REQUEST_BYTES; // larger bodies are answered 413
        // Called after every reply, on the pool thread that wrote it; may be empty.
        std::function<void(const ServedRequest&)> log{};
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
    // Stops accepting, lets the requests in progress finish and joins every thread; an idle
    // kept-alive connection is waited for up to keepAliveSeconds. Returns at once when not
    // running; safe to call again.
    void stop();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tc
