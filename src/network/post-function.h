// How work reaches the interface thread. The platform provides the function; the logic layers
// only call it, so they stay free of any event loop.
#pragma once

#include <functional>

namespace tc {

// Queues task to run later on the interface thread, never inside the call itself, in the order the
// tasks were posted. May be called from any thread.
using PostFunction = std::function<void(std::function<void()> task)>;

} // namespace tc
