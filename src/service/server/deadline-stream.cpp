/*
 * Reads and writes one socket under time limits, with every wait going through one poll loop.
 * Received bytes sit in buffer_ between begin_ and end_ and are handed out before the socket is
 * asked for more. Reads wait until the fixed readDeadline_, which receiving data does not extend,
 * while each write gets a fresh writeTimeout_.
 */
#include "deadline-stream.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace tc {
namespace {

// Waits until sock is ready for `events` (or closed) by the deadline.
bool ready(socket_t sock, short events, DeadlineStream::Clock::time_point deadline) {
    for (;;) {
        // Recomputed on each pass so that signals cannot lengthen the wait. Rounding up turns 0.4
        // ms left into 1, not an early timeout.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - DeadlineStream::Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{.fd = sock, .events = events, .revents = 0};
        const int n = ::poll(&p, 1, int(left.count()));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// For any other address family ip becomes empty and port keeps its value.
void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

DeadlineStream::Next DeadlineStream::nextRequestWithin(std::chrono::milliseconds wait) {
    // Bytes already buffered may be the next request, which polling the socket would not show.
    if (begin_ < end_) return Next::request;
    if (!ready(sock_, POLLIN, Clock::now() + wait)) return Next::idle;
    char probe;
    // Peeking leaves the byte for read() to receive. An orderly close gives 0, and an error also
    // counts as closed.
    return ::recv(sock_, &probe, 1, MSG_PEEK) > 0 ? Next::request : Next::closed;
}

bool DeadlineStream::is_readable() const {
    return begin_ < end_ || ready(sock_, POLLIN, readDeadline_);
}

bool DeadlineStream::is_writable() const {
    return ready(sock_, POLLOUT, Clock::now() + writeTimeout_);
}

// Returns 0 when the peer has closed, and -1 on an error or a passed deadline.
ssize_t DeadlineStream::read(char* ptr, size_t size) {
    if (begin_ == end_) {
        if (!ready(sock_, POLLIN, readDeadline_)) return -1;
        ssize_t n;
        do n = ::recv(sock_, buffer_, sizeof buffer_, 0);
        while (n < 0 && errno == EINTR);
        if (n <= 0) return n;
        begin_ = 0;
        end_ = std::size_t(n);
    }
    // With 100 bytes buffered and a size of 30, this hands out 30 and leaves 70 for the next call.
    const std::size_t taken = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_ + begin_, taken);
    begin_ += taken;
    return ssize_t(taken);
}

// May send fewer than size bytes, so the caller must go by the returned count. MSG_NOSIGNAL makes
// a closed peer an error instead of a SIGPIPE.
ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    ssize_t n;
    do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

} // namespace tc
