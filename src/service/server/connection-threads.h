// The threads that serve the server's connections: one per connection at a time, started as
// connections arrive, up to a cap. A connection mostly waits on its client, so threads are spent
// freely and a few slow clients never keep the others waiting; what is scarce (the document
// workers) is bounded on its own.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tc {

class ConnectionThreads final : public httplib::TaskQueue {
  public:
    // Past maxThreads busy threads, connections wait in line for one.
    explicit ConnectionThreads(std::size_t maxThreads) : maxThreads_(maxThreads) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    // Lets every queued and running job finish, then joins the threads. Safe to call again.
    void shutdown() override;

  private:
    void run();

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace tc
