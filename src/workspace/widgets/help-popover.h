// The Controls help: "CONTROLS" and the six gesture and key rows. A press on it hides it.
#pragma once

#include <QWidget>

#include <functional>

namespace tc {

class HelpPopover : public QWidget {
  public:
    // `onHidden` hears that a press on the popover hid it, so the panel state can follow.
    explicit HelpPopover(std::function<void()> onHidden, QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::function<void()> onHidden_;
};

} // namespace tc
