// A connection's socket as httplib reads and writes it, with one deadline for everything read
// until it is moved on: the headers of a request must all arrive by one moment and its body by
// another, however the client spreads its bytes. httplib's own timeout applies to each read, so a
// client sending a byte every few seconds could hold a connection for as long as it liked.
#pragma once

#include <httplib.h>

#include <chrono>

namespace tc {

class DeadlineStream final : public httplib::Stream {
  public:
    using Clock = std::chrono::steady_clock;

    // writeTimeout bounds each write; reads wait until the deadline set last.
    DeadlineStream(socket_t sock, std::chrono::milliseconds writeTimeout)
        : sock_(sock), writeTimeout_(writeTimeout) {}

    void setReadDeadline(Clock::time_point deadline) { readDeadline_ = deadline; }
    bool readDeadlinePassed() const { return Clock::now() >= readDeadline_; }
    enum class Next { request, idle, closed };
    // Whether the bytes of a next request are at hand or arrive within `wait`, nothing did, or
    // the client has closed the connection.
    Next nextRequestWithin(std::chrono::milliseconds wait);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

  private:
    socket_t sock_;
    std::chrono::milliseconds writeTimeout_;
    Clock::time_point readDeadline_{};
    char buffer_[4096];
    std::size_t begin_ = 0, end_ = 0; // the unread bytes of buffer_
};

} // namespace tc
