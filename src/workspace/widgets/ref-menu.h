// The small menu of position references (Left, Right, Center, a door) under a drop-down of the
// selection panel. At most one is open.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace tc {

class OutsidePressWatch;

struct RefMenuItem {
    std::string value;
    std::string label;
    bool active = false;   // drawn marked
    bool disabled = false; // drawn disabled, ignores presses
};

// Marks a widget as a reference drop-down: a press on it does not close the open menu.
void markAsRefDropdown(QWidget* dropdown);

class RefMenu : public QWidget {
  public:
    // Lives over `window`, hidden until opened.
    explicit RefMenu(QWidget* window);

    // openRefMenu: replaces any open menu with one button per item under `anchor`; pressing an
    // enabled item closes the menu, then hands its value to `onPick`.
    void open(const std::vector<RefMenuItem>& items, std::function<void(const std::string& value)> onPick,
              const QWidget* anchor);
    void dismiss();

    bool isOpen() const { return isVisible(); }
    // The buttons, in item order.
    const std::vector<QPushButton*>& itemButtons() const { return buttons_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QVBoxLayout* column_;
    std::vector<QPushButton*> buttons_;
    std::function<void(const std::string&)> onPick_;
    OutsidePressWatch* watch_;
};

} // namespace tc
