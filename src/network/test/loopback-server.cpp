#include "loopback-server.h"

#include <cstdio>
#include <cstdlib>

namespace tc::test {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    server_.set_tcp_nodelay(true); // else every small reply waits out delayed acknowledgement
    // A kept-alive connection holds a server thread this long after the client has gone quiet,
    // and the destructor waits for it.
    server_.set_keep_alive_timeout(1);
    // Binding also listens, so requests queue up even before the accepting thread runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        std::fprintf(stderr, "LoopbackServer: cannot bind to 127.0.0.1\n");
        std::abort();
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    shutdown_.notify_all();
    // stop() only takes effect once the accepting loop runs; wait for it, boundedly.
    for (int i = 0; i < 1000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::baseAddress() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::holdUntilShutdown(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    shutdown_.wait_for(lock, limit, [this] { return shuttingDown_; });
}

} // namespace tc::test
