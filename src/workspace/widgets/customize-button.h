// The "Customize" button at the top left of the 3D view, shown while the sidebar is collapsed.
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace tc {

class CustomizeButton : public QWidget {
  public:
    // A press runs `onPress` (expand the sidebar).
    explicit CustomizeButton(std::function<void()> onPress, QWidget* parent = nullptr);

    QPushButton* button() const { return button_; }

  private:
    QPushButton* button_;
};

} // namespace tc
