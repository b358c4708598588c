#include "main-thread-documents.h"

#include <QThread>

#include <exception>
#include <stdexcept>

namespace tc {

namespace {

ServiceDocument runGuarded(const std::function<ServiceDocument(ServiceDocuments&)>& job,
                           ServiceDocuments& documents) {
    try {
        return job(documents);
    } catch (const std::exception& e) {
        return {.pdf = "", .error = std::string("the document failed: ") + e.what()};
    } catch (...) {
        return {.pdf = "", .error = "the document failed"};
    }
}

} // namespace

MainThreadDocuments::MainThreadDocuments(std::shared_ptr<ServiceDocuments> documents)
    : documents_(std::move(documents)) {
    if (!documents_) throw std::invalid_argument("MainThreadDocuments: no documents to wrap");
}

MainThreadDocuments::~MainThreadDocuments() {
    shutdown();
}

ServiceDocument MainThreadDocuments::buildPlanPdf(const ShedConfig& design) {
    return call([&design](ServiceDocuments& d) { return d.buildPlanPdf(design); });
}

ServiceDocument MainThreadDocuments::materialsPdf(const std::vector<MemberRecord>& members,
                                                  const ShedConfig& design) {
    return call([&members, &design](ServiceDocuments& d) { return d.materialsPdf(members, design); });
}

ServiceDocument MainThreadDocuments::call(Job job) {
    if (QThread::currentThread() == mainThread_.thread()) return runGuarded(job, *documents_);
    std::future<ServiceDocument> result;
    {
        std::lock_guard lock(mutex_);
        if (shutDown_) return {.pdf = "", .error = SHUT_DOWN};
        pending_.push_back({std::move(job), {}});
        result = pending_.back().result.get_future();
        // Posted under the lock: shutdown() takes it before the receiver can go away.
        QMetaObject::invokeMethod(
            &mainThread_, [this] { runPending(); }, Qt::QueuedConnection);
    }
    // The job refers to the caller's arguments, which stay alive while this thread waits here.
    return result.get();
}

void MainThreadDocuments::runPending() {
    // One call per queued run, in the order they came, so the event loop stays responsive
    // between documents.
    Call next;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return; // answered by shutdown() already
        next = std::move(pending_.front());
        pending_.pop_front();
    }
    next.result.set_value(runGuarded(next.job, *documents_));
}

void MainThreadDocuments::shutdown() {
    std::deque<Call> unanswered;
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
        unanswered.swap(pending_);
    }
    for (Call& c : unanswered) c.result.set_value({.pdf = "", .error = SHUT_DOWN});
}

std::size_t MainThreadDocuments::pendingCalls() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace tc
