// The shared two-button question: a dimmed overlay over the whole window with a centred box
// holding the title, the body and the cancel and confirm buttons. Only one question is shown at
// a time, and each is answered exactly once.
#pragma once

#include "modal-overlay.h"

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tc {

class ConfirmDialog : public ModalOverlay {
  public:
    // Lies over `window` whenever shown and follows its size; hidden until asked.
    explicit ConfirmDialog(QWidget* window);

    // Shows the question. `body` is rich text, one paragraph per line; a line starting with "• "
    // is a list item. Empty labels read "OK" and "Cancel". `answer(true)` for the confirm button;
    // `answer(false)` for the cancel button, Escape or a press on the dimmed area outside the
    // box. A question still open is answered false first.
    void ask(const QString& title, const QString& body, const QString& confirmLabel,
             const QString& cancelLabel, std::function<void(bool)> answer);

    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }

  protected:
    QRect boxGeometry(QSize window) override;
    void dismiss() override { answer(false); }

  private:
    void answer(bool confirmed);

    QLabel* title_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    QPushButton* cancel_;
    QPushButton* confirm_;
    std::function<void(bool)> answer_;
};

} // namespace tc
