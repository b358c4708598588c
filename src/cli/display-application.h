// The GUI application the drawing commands (render, plan) draw their offscreen views in.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string_view>

namespace tc::cli {

class DisplayApplication {
  public:
    // Starts Qt on the X platform with the 3D view's surface format. Throws UsageError "{command}
    // needs an X display: DISPLAY is not set" without a display. Qt's own messages stay off
    // standard output (critical ones go to stderr), and a display that does not answer ends the
    // process with "{command} needs an X display: {reason}" and status 2, not an abort.
    explicit DisplayApplication(std::string_view command);
    DisplayApplication(const DisplayApplication&) = delete;
    DisplayApplication& operator=(const DisplayApplication&) = delete;

  private:
    int argc_ = 1;
    char name_[18] = "tavish-corrow-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace tc::cli
