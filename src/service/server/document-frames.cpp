/*
 * Carries one message at a time over a file descriptor as a nine-byte header followed by the body.
 * writeFrame and readFrame pass each part to writeAll and readAll, which repeat partial transfers
 * and wait in ready() before each one. The deadline is a fixed moment, so header and body share
 * it. Nothing is kept between calls, and a failure can leave the stream in the middle of a frame.
 */
#include "document-frames.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

namespace tc {
namespace {

// Waits until fd is ready for `events` or the deadline passes.
bool ready(int fd, short events, FrameDeadline deadline) {
    for (;;) {
        // Rounded up, so a remaining 0.3 ms still polls for 1 ms instead of counting as expired.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{.fd = fd, .events = events, .revents = 0};
        // The cap keeps the count within int: a wait of a year is about 31.5 billion ms. When a
        // poll times out, the loop works out the rest again.
        const int n = ::poll(&p, 1, int(std::min<long long>(left.count(), 60'000)));
        if (n > 0) return true; // readable, writable, or hung up: the next call says which
        if (n < 0 && errno != EINTR) return false;
    }
}

bool writeAll(int fd, const char* data, std::size_t size, FrameDeadline deadline) {
    while (size > 0) {
        if (!ready(fd, POLLOUT, deadline)) return false;
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool readAll(int fd, char* data, std::size_t size, FrameDeadline deadline) {
    while (size > 0) {
        if (!ready(fd, POLLIN, deadline)) return false;
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Zero is end of file, here in the middle of the wanted bytes.
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

bool writeFrame(int fd, const Frame& frame, FrameDeadline deadline) {
    char header[9];
    header[0] = frame.kind;
    const std::uint64_t size = frame.bytes.size();
    // Lowest byte first on any machine: a size of 300 is sent as 44, 1 and six zeros.
    for (int i = 0; i < 8; ++i) header[1 + i] = char((size >> (8 * i)) & 0xff);
    return writeAll(fd, header, sizeof header, deadline) &&
           writeAll(fd, frame.bytes.data(), frame.bytes.size(), deadline);
}

std::optional<Frame> readFrame(int fd, FrameDeadline deadline) {
    char header[9];
    if (!readAll(fd, header, sizeof header, deadline)) return std::nullopt;
    std::uint64_t size = 0;
    // Without the unsigned cast, a byte of 0x80 or more could extend its sign over the higher
    // bits.
    for (int i = 0; i < 8; ++i) size |= std::uint64_t(static_cast<unsigned char>(header[1 + i])) << (8 * i);
    // Checked before the string is allocated, so a corrupt length cannot demand the memory.
    if (size > MAX_FRAME_BYTES) return std::nullopt;
    Frame frame{.kind = header[0], .bytes = std::string(size, '\0')};
    if (!readAll(fd, frame.bytes.data(), size, deadline)) return std::nullopt;
    return frame;
}

} // namespace tc
