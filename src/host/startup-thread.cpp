/*
 * Runs a job on a pthread and brings its failure back as text. runOnStartupThread keeps a
 * StartupJob on its own stack and passes its address to runJob, which calls the work and records
 * any exception. The join keeps that address valid while the thread runs and makes the error
 * readable afterwards.
 */
#include "startup-thread.h"

#include <cstring>
#include <exception>
#include <pthread.h>

namespace tc {

namespace {

struct StartupJob {
    const std::function<void()>* work;
    std::string error;
};

void* runJob(void* argument) {
    auto* job = static_cast<StartupJob*>(argument);
    try {
        (*job->work)();
    } catch (const std::exception& e) {
        job->error = e.what();
        // An empty text means success to the caller, so an exception without a message needs a
        // substitute.
        if (job->error.empty()) job->error = "unnamed failure";
    } catch (...) {
        job->error = "unknown exception";
    }
    return nullptr;
}

std::string pthreadError(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

} // namespace

// std::thread cannot choose its stack size, so this goes through pthread attributes directly.
std::string runOnStartupThread(const std::function<void()>& work, std::size_t stackBytes) {
    pthread_attr_t attributes;
    if (int code = pthread_attr_init(&attributes))
        return pthreadError("cannot prepare the start-up thread", code);
    StartupJob job{&work, {}};
    pthread_t thread;
    int code = pthread_attr_setstacksize(&attributes, stackBytes);
    if (code == 0) code = pthread_create(&thread, &attributes, runJob, &job);
    // Destroyed before `code` is examined, so the attributes are released whether or not the
    // thread was created.
    pthread_attr_destroy(&attributes);
    if (code) return pthreadError("cannot create the start-up thread", code);
    if (int joined = pthread_join(thread, nullptr))
        return pthreadError("cannot wait for the start-up thread", joined);
    return job.error;
}

} // namespace tc
