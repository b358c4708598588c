/*
 * Hands each document request to a separate process and turns its one reply frame into a
 * ServiceDocument. call() reserves a worker with acquire(), spawns its process if it has none,
 * sends the request, waits for the reply and gives the worker back through release(). The mutex
 * guards the busy flags; the thread that set a flag then uses that worker's pid and pipes without
 * the lock. A pid of -1 marks a worker without a process: spawn() fills it in and end() restores
 * it.
 */
#include "document-worker-pool.h"

#include "document-frames.h"
#include "json-text.h"
#include "member-records-json.h"
#include "service-replies.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tc {
namespace {

std::string payloadOf(const ShedConfig& design, const Json& members) {
    Json payload = Json::object();
    payload["config"] = design;
    payload["members"] = members;
    return toJsonText(payload);
}

} // namespace

DocumentWorkerPool::DocumentWorkerPool(Options options) : options_(std::move(options)) {
    if (options_.command.empty()) throw std::invalid_argument("DocumentWorkerPool: no worker command");
    // Sized once and never resized, because call() holds a pointer to an element while it works
    // without the lock.
    workers_.resize(std::size_t(std::max(1, options_.workers)));
}

void DocumentWorkerPool::start() {
    // Held across the spawns, so no call can reserve a worker that is half started. Busy workers
    // are skipped because their own call may be spawning them at this moment.
    std::lock_guard lock(mutex_);
    for (Worker& worker : workers_)
        if (!worker.busy && worker.pid < 0) spawn(worker);
}

// No call may still be running: the pipes are closed whether a worker is busy or not.
DocumentWorkerPool::~DocumentWorkerPool() {
    std::lock_guard lock(mutex_);
    for (Worker& worker : workers_) {
        ::close(worker.toWorker); // the worker's end of file: it exits
        // Cleared so that end() does not close the same number again, which may belong to another
        // file by then.
        worker.toWorker = -1;
    }
    // One moment for the whole pool: all pipes are closed by now, so the workers wind down side by
    // side and the wait does not grow with their number.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (Worker& worker : workers_) {
        while (worker.pid > 0 && ::waitpid(worker.pid, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        end(worker);
    }
}

ServiceDocument DocumentWorkerPool::buildPlanPdf(const ShedConfig& design) {
    return call(FRAME_BUILD_PLAN, payloadOf(design, Json::array()));
}

ServiceDocument DocumentWorkerPool::materialsPdf(const std::vector<MemberRecord>& members,
                                                 const ShedConfig& design) {
    return call(FRAME_MATERIALS, payloadOf(design, memberRecordsJson(members)));
}

// Counts reservations, not processes: a worker that is not started yet, or was ended after a
// failure, is free too. The number may be out of date as soon as the lock is gone.
int DocumentWorkerPool::freeWorkers() const {
    std::lock_guard lock(mutex_);
    int free = 0;
    for (const Worker& worker : workers_) free += worker.busy ? 0 : 1;
    return free;
}

ServiceDocument DocumentWorkerPool::call(char kind, const std::string& payload) {
    Worker* worker = acquire();
    if (worker == nullptr)
        throw RequestRefused(503, "all " + std::to_string(workers_.size()) +
                                      " document workers are busy; try again shortly");
    // Gives the worker back on every way out, exceptions included. It runs after any end() below,
    // so the next caller finds either a usable process or a pid of -1.
    struct Release {
        DocumentWorkerPool& pool;
        Worker& worker;
        ~Release() { pool.release(worker); }
    } release{*this, *worker};

    // Only this thread touches a busy worker, so the pipes are used without the lock.
    if (worker->pid < 0 && !spawn(*worker))
        return {.pdf = "", .error = "a document worker could not be started"};
    // One limit for sending the request, making the document and reading the reply. It also covers
    // the start-up of a process spawned just above.
    const auto deadline = std::chrono::steady_clock::now() + options_.documentTimeout;
    std::optional<Frame> reply;
    if (writeFrame(worker->toWorker, {.kind = kind, .bytes = payload}, deadline))
        reply = readFrame(worker->fromWorker, deadline);
    // After a timeout the reply could still arrive later and be taken for the answer to the next
    // request, so the process and its pipes are dropped together.
    if (!reply || (reply->kind != FRAME_DOCUMENT && reply->kind != FRAME_ERROR)) {
        end(*worker); // started again on its next call
        return {.pdf = "",
                .error = "the document worker failed or took longer than " +
                         std::to_string(options_.documentTimeout.count()) + " s"};
    }
    // An error frame is a complete answer, so the worker keeps running for the next call.
    if (reply->kind == FRAME_ERROR) return {.pdf = "", .error = std::move(reply->bytes)};
    return {.pdf = std::move(reply->bytes), .error = ""};
}

DocumentWorkerPool::Worker* DocumentWorkerPool::acquire() {
    // Finding and marking a worker happen under one lock, so two threads cannot get the same one.
    std::lock_guard lock(mutex_);
    for (Worker& worker : workers_)
        if (!worker.busy) {
            worker.busy = true;
            return &worker;
        }
    return nullptr;
}

void DocumentWorkerPool::release(Worker& worker) {
    std::lock_guard lock(mutex_);
    worker.busy = false;
}

// Changes the worker only once the process runs. After a failure its pid is still -1 and the next
// call tries again.
bool DocumentWorkerPool::spawn(Worker& worker) const {
    int toWorker[2], fromWorker[2];
    // Close-on-exec, so a worker started on another thread at the same time inherits none of
    // these: a worker must see the end of its input once the server lets go of it.
    if (::pipe2(toWorker, O_CLOEXEC) != 0) return false;
    if (::pipe2(fromWorker, O_CLOEXEC) != 0) {
        ::close(toWorker[0]);
        ::close(toWorker[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The server's stdout is its one listening line; whatever a worker prints is a note.
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    posix_spawn_file_actions_adddup2(&actions, toWorker[0], WORKER_IN);
    posix_spawn_file_actions_adddup2(&actions, fromWorker[1], WORKER_OUT);
    // The server takes its stop signals with sigwait, blocked in every thread; the worker starts
    // with them unblocked and decides for itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    for (const std::string& arg : options_.command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** entry = environ; *entry != nullptr; ++entry) env.push_back(*entry);
    // The entry is cut at its equals sign to get the name: LP_NUM_THREADS=4 is added only if this
    // process has no LP_NUM_THREADS, so a value set by the user wins.
    for (const std::string& entry : options_.environment)
        if (std::getenv(entry.substr(0, entry.find('=')).c_str()) == nullptr)
            env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    pid_t pid = -1;
    // The result is the error number itself, not -1 with errno. argv[0] is taken as a path,
    // without a search through PATH.
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), env.data());
    // The worker's pipe ends are closed here next: if the server kept the writing end of
    // fromWorker, a worker that died would never show as end of file.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(toWorker[0]);
    ::close(fromWorker[1]);
    if (failed != 0) {
        ::close(toWorker[1]);
        ::close(fromWorker[0]);
        return false;
    }
    worker.pid = pid;
    worker.toWorker = toWorker[1];
    worker.fromWorker = fromWorker[0];
    return true;
}

void DocumentWorkerPool::end(Worker& worker) {
    // SIGKILL because a worker ignores SIGTERM and SIGINT; the wait afterwards collects it so that
    // no zombie stays.
    if (worker.pid > 0) {
        ::kill(worker.pid, SIGKILL);
        ::waitpid(worker.pid, nullptr, 0);
    }
    if (worker.toWorker >= 0) ::close(worker.toWorker);
    if (worker.fromWorker >= 0) ::close(worker.fromWorker);
    // busy is carried over: a worker ended inside call() stays reserved until release().
    worker = {.pid = -1, .toWorker = -1, .fromWorker = -1, .busy = worker.busy};
}

} // namespace tc
