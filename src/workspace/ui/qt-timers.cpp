/*
 * Keeps one single-shot timer per name, made at first use, so restarting a name replaces both its
 * delay and its pending callback.
 */
#include "qt-timers.h"

namespace tc {

void QtTimers::restart(std::string_view name, int ms, std::function<void()> fire) {
    auto it = timers_.find(name);
    if (it == timers_.end()) {
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        it = timers_.emplace(std::string(name), std::move(timer)).first;
    }
    QTimer& timer = *it->second;
    // Otherwise the callbacks of earlier restarts would fire as well.
    timer.disconnect();
    QObject::connect(&timer, &QTimer::timeout, std::move(fire));
    timer.start(ms);
}

} // namespace tc
