// The controller's restartable timers on the interface thread's event loop.
#pragma once

#include "app.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

namespace tc {

class QtTimers final : public Timers {
  public:
    void restart(std::string_view name, int ms, std::function<void()> fire) override;

  private:
    std::map<std::string, std::unique_ptr<QTimer>, std::less<>> timers_;
};

} // namespace tc
