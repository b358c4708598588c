// The retry timer on a QTimer of the interface thread.
#pragma once

#include "capture-sender.h"

#include <QTimer>

namespace tc {

class QtRetryTimer final : public RetryTimer {
  public:
    QtRetryTimer();
    void start(std::chrono::milliseconds delay, std::function<void()> fire) override;
    void stop() override;

  private:
    QTimer timer_;
    std::function<void()> fire_;
};

} // namespace tc
