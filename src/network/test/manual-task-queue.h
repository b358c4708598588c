// A stand-in for the interface thread's event queue in tests: posted tasks wait until the test
// runs them, so a test can check what happens before and after the event loop turns.
#pragma once

#include "post-function.h"

#include <cstddef>
#include <deque>
#include <functional>

namespace tc::test {

class ManualTaskQueue {
  public:
    // Posts to this queue; the queue must outlive every use of the function.
    PostFunction poster() {
        return [this](std::function<void()> task) { tasks_.push_back(std::move(task)); };
    }

    std::size_t size() const { return tasks_.size(); }

    // Runs the waiting tasks in order, including those they post in turn. Returns how many ran.
    std::size_t runAll() {
        std::size_t ran = 0;
        for (; !tasks_.empty(); ++ran) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            task();
        }
        return ran;
    }

  private:
    std::deque<std::function<void()>> tasks_;
};

} // namespace tc::test
