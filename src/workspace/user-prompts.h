// Everything the window asks or tells the user in a box of its own: warnings, notices, questions,
// a typed name and the save dialog. The window answers with the platform's boxes and its own
// question overlay; tests answer from a script, so no test ever waits on a box nobody closes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tc {

class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // A warning the user closes with OK; the program goes on behind it.
    virtual void alert(const std::string& text) = 0;
    // Information the user closes with OK, offering `actions` (button labels) beside it;
    // `chosen` hears the index of the action pressed, and nothing when OK closed it. The program
    // goes on behind it.
    virtual void notice(const std::string& text, const std::vector<std::string>& actions,
                        std::function<void(std::size_t action)> chosen) = 0;
    // A question answered OK or Cancel before this returns: true for OK.
    virtual bool confirm(const std::string& text) = 0;
    // A line of text asked for under `prompt`, starting as `initial`; nothing when cancelled.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& initial) = 0;
    // Where to save: the suggested path (folder and file name) and the file type's filter ("PDF
    // document (*.pdf)"); the chosen path, or "" when cancelled.
    virtual std::string saveFileName(const std::string& suggestedPath, const std::string& filter) = 0;
    // The window's two-button question with a title, a rich-text body and the buttons' labels;
    // `answer(true)` for the confirm button, `answer(false)` otherwise, exactly once.
    virtual void question(const std::string& title, const std::string& body, const std::string& confirmLabel,
                          const std::string& cancelLabel, std::function<void(bool)> answer) = 0;
};

} // namespace tc
