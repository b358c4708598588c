// Runs one piece of start-up work on its own thread with a chosen stack size and waits for it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tc {

// The stack the desktop host gives its start-up thread.
inline constexpr std::size_t STARTUP_STACK_BYTES = 8u * 1024u * 1024u;

// Runs `work` on a new thread with a stack of `stackBytes` and blocks until it returns. Returns
// an empty text on success, otherwise a message naming what failed: the thread could not be
// created, or `work` threw (its message is passed on).
std::string runOnStartupThread(const std::function<void()>& work, std::size_t stackBytes);

} // namespace tc
