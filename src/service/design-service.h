// The design service: every endpoint of the hosted services the program calls (the assistant's
// parser, the build plan and materials documents, the issue tracker and the debug screenshots),
// as one function from a request to a reply. The standalone server and the program's in-process
// route both serve this class.
#pragma once

#include "screenshot-store.h"
#include "service-documents.h"
#include "service-exchange.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tc {

class DesignService {
  public:
    struct Setup {
        // Where the issue database and the debug screenshots are kept; created when missing.
        std::filesystem::path dataDir{};
        // Makes the PDF documents; without one the document endpoints answer 503.
        std::shared_ptr<ServiceDocuments> documents{};
        // The documents may be asked for several at once (each call has a worker of its own);
        // otherwise they are made one at a time.
        bool parallelDocuments = false;
        // A postgresql:// address: the issues and screenshots are kept there instead, and the
        // data folder is not used.
        std::string database{};
        // What all stored screenshots together may take.
        std::int64_t maxScreenshotBytes = DEFAULT_SCREENSHOT_BYTES;
    };

    explicit DesignService(Setup setup);
    ~DesignService();
    DesignService(const DesignService&) = delete;
    DesignService& operator=(const DesignService&) = delete;

    // Empty when the data folder and the issue database are usable; otherwise why not (the
    // endpoints that need them then answer 503 with that reason).
    const std::string& error() const;

    // Empty while the service can answer: error() is empty and the database answers.
    std::string problem();

    // Answers one request. Safe to call from many threads at once. Never throws: bad requests
    // get 400 with {"detail": ...}, oversized ones 413, unknown paths 404.
    ServiceReply handle(const ServiceRequest& request);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tc
