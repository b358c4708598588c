// A cpp-httplib server on 127.0.0.1 and a free port, running on its own thread for the life of
// the object: the far end of the real network client in tests.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tc::test {

class LoopbackServer {
  public:
    // routes adds the handlers before the server starts accepting.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>", the base address of requests to this server.
    std::string baseAddress() const;

    // For handlers that should not answer: blocks until the server shuts down, or at most
    // limit, so a client gone missing cannot hang the test.
    void holdUntilShutdown(std::chrono::seconds limit = std::chrono::seconds(10));

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable shutdown_;
    bool shuttingDown_ = false;
};

} // namespace tc::test
