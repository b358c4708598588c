#include "queued-post.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace tc {

PostFunction queuedPost(QObject* context) {
    // The queued connection defers the task even when the caller is already on context's thread.
    return [context](std::function<void()> task) {
        QMetaObject::invokeMethod(context, std::move(task), Qt::QueuedConnection);
    };
}

} // namespace tc
