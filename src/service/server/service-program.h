// The life of the tavish-corrow-service process: its command line, the GUI application on the
// main thread that draws the documents, the HTTP server on its own threads, the request log and a
// clean end on SIGTERM or SIGINT. What answers the requests is handed in, so the same program
// serves the design service and, in tests, a stub.
#pragma once

#include "service-documents.h"
#include "service-server.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace tc {

struct ServiceProgram {
    // Makes the documents, on the main thread, once the GUI application runs (only when an X
    // display is set). Empty, or returning null: no documents, and the endpoints that need them
    // answer 503.
    std::function<std::shared_ptr<ServiceDocuments>()> makeDocuments{};
    // Makes the request handler. documents is null when there are none; when set, it may be
    // called from any thread and draws on the main thread. Must not be empty.
    std::function<ServiceRequestHandler(const std::filesystem::path& dataDir,
                                        std::shared_ptr<ServiceDocuments> documents)>
        makeHandler{};
};

// Runs the server until SIGTERM or SIGINT; returns the exit status: 0 after a clean stop and for
// --help, 2 for bad arguments (one line on stderr), 1 when it cannot listen or start.
// Call it from main() before any other thread exists: the two signals are blocked in every
// thread and taken by sigwait, so no work is done in a signal handler.
int runServiceProgram(int argc, char** argv, const ServiceProgram& program);

} // namespace tc
