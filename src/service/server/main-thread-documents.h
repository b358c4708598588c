// Documents drawn on the main thread for callers on any thread. The build plan and materials
// documents render with OpenGL, which Qt only allows on the thread of the application object,
// while the server answers requests on its pool; each call is queued to the main thread's event
// loop and the calling thread waits for its result.
#pragma once

#include "service-documents.h"

#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace tc {

class MainThreadDocuments : public ServiceDocuments {
  public:
    // The text of every call answered by shutdown() or made after it.
    static constexpr const char* SHUT_DOWN = "the service is shutting down";

    // Constructed on the main thread, whose event loop must run for calls from other threads to
    // be answered. documents must not be null; it is only ever called on the main thread.
    explicit MainThreadDocuments(std::shared_ptr<ServiceDocuments> documents);
    // Shuts down first.
    ~MainThreadDocuments() override;

    // From any thread; blocks until the main thread has made the document, or until shutdown.
    // Called on the main thread itself, it makes the document at once. An exception of the
    // wrapped documents becomes an error result.
    ServiceDocument buildPlanPdf(const ShedConfig& design) override;
    ServiceDocument materialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) override;

    // Answers every call still waiting with the error SHUT_DOWN, and every later call at once.
    // A call already being made on the main thread finishes first (shutdown runs on that thread).
    void shutdown();

    // How many calls wait for the main thread.
    std::size_t pendingCalls() const;

  private:
    using Job = std::function<ServiceDocument(ServiceDocuments&)>;
    struct Call {
        Job job;
        std::promise<ServiceDocument> result;
    };

    ServiceDocument call(Job job);
    void runPending();

    std::shared_ptr<ServiceDocuments> documents_;
    QObject mainThread_; // the receiver of the queued runs, living on the main thread
    mutable std::mutex mutex_;
    std::deque<Call> pending_;
    bool shutDown_ = false;
};

} // namespace tc
