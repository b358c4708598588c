#include "qt-retry-timer.h"

namespace tc {

QtRetryTimer::QtRetryTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // fire may start the timer again, which replaces fire_: run a copy.
        std::function<void()> fire = fire_;
        if (fire) fire();
    });
}

void QtRetryTimer::start(std::chrono::milliseconds delay, std::function<void()> fire) {
    fire_ = std::move(fire);
    timer_.start(delay);
}

void QtRetryTimer::stop() {
    timer_.stop();
}

} // namespace tc
