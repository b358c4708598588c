// The interface thread's PostFunction on Qt: tasks travel through the Qt event queue.
#pragma once

#include "post-function.h"

class QObject;

namespace tc {

// Posts tasks to run on the thread context lives in (the interface thread for the application
// object), queued behind the events already waiting. Tasks still queued when context is
// destroyed are dropped. context must outlive the returned function.
PostFunction queuedPost(QObject* context);

} // namespace tc
