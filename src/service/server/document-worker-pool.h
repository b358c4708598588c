// Documents made by a pool of worker processes, so that build plans are drawn in parallel: each
// worker is this program started again in its worker mode, with its own GUI application and
// OpenGL context, and answers one document at a time over a pipe. A call that finds every worker
// busy is refused at once (503) instead of queuing without bound, and a worker that fails, dies
// or takes too long is killed and started afresh for the next call.
#pragma once

#include "service-documents.h"

#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tc {

class DocumentWorkerPool final : public ServiceDocuments {
  public:
    struct Options {
        // The worker's command line: the program and its arguments. Must not be empty.
        std::vector<std::string> command{};
        int workers = 1; // at least 1
        // NAME=value entries the workers get besides this process's environment, for names it
        // does not set itself.
        std::vector<std::string> environment{};
        // The longest a document may take before its worker is killed.
        std::chrono::seconds documentTimeout{120};
    };

    // Starts no worker yet: each is started by start() or by its first call.
    explicit DocumentWorkerPool(Options options);
    // Starts every worker not yet running and not busy; one that cannot start is tried again
    // on its next call.
    void start();
    // Ends the workers: their pipes close, they exit, and a worker still running after a short
    // wait is killed.
    ~DocumentWorkerPool() override;
    DocumentWorkerPool(const DocumentWorkerPool&) = delete;
    DocumentWorkerPool& operator=(const DocumentWorkerPool&) = delete;

    // From any thread. Throws RequestRefused 503 when every worker is busy.
    ServiceDocument buildPlanPdf(const ShedConfig& design) override;
    ServiceDocument materialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) override;

    int size() const { return int(workers_.size()); }
    // How many workers wait for a document.
    int freeWorkers() const;

  private:
    struct Worker {
        pid_t pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
        bool busy = false;
    };

    ServiceDocument call(char kind, const std::string& payload);
    Worker* acquire();
    void release(Worker& worker);
    bool spawn(Worker& worker) const;
    static void end(Worker& worker);

    Options options_;
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
};

} // namespace tc
