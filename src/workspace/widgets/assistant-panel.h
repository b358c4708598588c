// The assistant panel: a text box for a plain-language request that grows with its text, the
// "BUILD IT" button and a one-line status. What a request does is AssistantRequests' business;
// the panel only reports the text to send.
#pragma once

#include "assistant-requests.h"
#include "floating-panel.h"

#include <functional>

class QLabel;
class QTextEdit;

namespace tc {

// The request box's placeholder, which shows the kind of request the service understands.
inline constexpr std::string_view ASSISTANT_PLACEHOLDER =
    "e.g. make it 12x16 with a 6/12 roof and a window on the south wall";
// The request box grows with its text up to this height in pixels, then scrolls.
inline constexpr int ASSISTANT_FIELD_MAX_HEIGHT = 180;

class AssistantPanel : public FloatingPanel {
  public:
    struct Actions {
        // "BUILD IT" or Enter without Shift: the box's text as it stands (maybe blank).
        std::function<void(const QString& text)> send{};
        std::function<void()> togglePin{};
        // The box or the status line may have changed height: the owner lays the panel out again.
        std::function<void()> resized{};
    };

    explicit AssistantPanel(Actions actions, QWidget* parent = nullptr);

    void showStatus(const QString& text, AssistantTone tone);
    void setSendEnabled(bool enabled);
    // Empties the box, which shrinks back to three lines.
    void clearText();
    // Puts the keyboard focus into the box, for typing right after the panel opens.
    void focusInput();

    QTextEdit* field() const { return field_; }
    QPushButton* sendButton() const { return send_; }
    QLabel* statusLabel() const { return status_; }
    // The box's height at three lines of text.
    int startHeight() const { return startHeight_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitField();
    void paintStatus(const QString& text, AssistantTone tone);

    Actions actions_;
    QTextEdit* field_;
    QPushButton* send_;
    QLabel* status_;
    int startHeight_ = 0;
};

} // namespace tc
