// The frames a document worker process and its server exchange over a pipe: a one-byte kind, an
// eight-byte length and that many bytes. Both ends read and write with a deadline, so a worker
// that hangs or dies mid-frame costs its caller a bounded wait and never a stuck thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace tc {

// The worker reads its requests from this descriptor and writes its replies to the next one,
// leaving stdout and stderr to whatever prints (Qt's notes among them), which could otherwise
// corrupt a frame.
inline constexpr int WORKER_IN = 3;
inline constexpr int WORKER_OUT = 4;

// Requests: the build plan or the materials document of {"config", "members"}.
inline constexpr char FRAME_BUILD_PLAN = 'P';
inline constexpr char FRAME_MATERIALS = 'M';
// Replies: the document's bytes, or one line saying why there is none.
inline constexpr char FRAME_DOCUMENT = 'D';
inline constexpr char FRAME_ERROR = 'E';

// The largest frame either end accepts; a request body is at most 16 MiB and a plan far less.
inline constexpr std::size_t MAX_FRAME_BYTES = 256u << 20;

struct Frame {
    char kind = 0;
    std::string bytes{};
};

using FrameDeadline = std::chrono::steady_clock::time_point;

// Writes the whole frame to fd before the deadline; false when the pipe broke or time ran out.
bool writeFrame(int fd, const Frame& frame, FrameDeadline deadline);

// Reads one whole frame from fd before the deadline; nothing at end of file, on a broken or
// oversized frame and when time ran out.
std::optional<Frame> readFrame(int fd, FrameDeadline deadline);

} // namespace tc
