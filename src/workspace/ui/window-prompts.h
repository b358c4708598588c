// The window's prompts in the platform's boxes, titled with the window's title: message boxes,
// the text input box and the save dialog, and the window's own question overlay.
#pragma once

#include "user-prompts.h"

#include <QObject>

class QWidget;

namespace tc {

class ConfirmDialog;

class WindowPrompts final : public UserPrompts {
  public:
    // The boxes open over `window`; `overlay` asks the window's two-button questions. Both must
    // outlive this object.
    WindowPrompts(QWidget* window, ConfirmDialog* overlay) : window_(window), overlay_(overlay) {}

    void alert(const std::string& text) override;
    void notice(const std::string& text, const std::vector<std::string>& actions,
                std::function<void(std::size_t)> chosen) override;
    bool confirm(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& initial) override;
    std::string saveFileName(const std::string& suggestedPath, const std::string& filter) override;
    void question(const std::string& title, const std::string& body, const std::string& confirmLabel,
                  const std::string& cancelLabel, std::function<void(bool)> answer) override;

  private:
    QWidget* window_;
    ConfirmDialog* overlay_;
    // A box left open when these prompts go (the workspace restarts) answers no one.
    QObject answers_;
};

} // namespace tc
