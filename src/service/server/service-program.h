// The life of the tavish-corrow-service process: its command line, the pool of document worker
// processes (this program again, each drawing with its own GUI application), the HTTP server on
// its own threads, the request log and a bounded drain on SIGTERM or SIGINT. What answers the
// requests is handed in, so the same program serves the design service and, in tests, a stub.
#pragma once

#include "service-documents.h"
#include "service-options.h"
#include "service-server.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace tc {

// What answers the requests, and what it reports to GET /healthz.
struct ServiceHandler {
    ServiceRequestHandler handle{};
    // Empty while the service can answer (its database is reachable); may be empty.
    std::function<std::string()> problem{};
};

struct ServiceProgram {
    // Makes the documents in a worker process, on its main thread, once its GUI application runs
    // (only when an X display is set). Empty: no documents, and the endpoints that need them
    // answer 503; returning null ends the worker.
    std::function<std::shared_ptr<ServiceDocuments>()> makeDocuments{};
    // Makes the request handler. documents is null when there are none; when set, it may be
    // called from many threads at once and refuses a call (503) when every worker is busy.
    // The handler must not be empty.
    std::function<ServiceHandler(const ServiceOptions& options, std::shared_ptr<ServiceDocuments> documents)>
        makeHandler{};
};

// Runs the server until SIGTERM or SIGINT; returns the exit status: 0 after a clean stop and for
// --help, 2 for bad arguments (one line on stderr), 1 when it cannot listen or start. Started by
// its server as a document worker, it serves documents until the server closes the pipe.
// Call it from main() before any other thread exists: the two signals are blocked in every
// thread and taken by sigwait, so no work is done in a signal handler.
int runServiceProgram(int argc, char** argv, const ServiceProgram& program);

} // namespace tc
