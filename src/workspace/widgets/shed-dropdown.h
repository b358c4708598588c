// The shed dropdown under the name bar: "New shed", then the working shed and the saved designs
// with their sizes, inline name fields for the current shed, and rename and delete buttons. It
// shows the rows the design library gives and reports what was pressed.
#pragma once

#include "library-rows.h"

#include <QWidget>

#include <functional>
#include <string>

class QVBoxLayout;

namespace tc {

class OutsidePressWatch;

// Marks the widget that opens the dropdown: a press on it is left to its own toggling.
void markAsDropdownOpener(QWidget* opener);

class ShedDropdownMenu : public QWidget {
  public:
    struct Actions {
        std::function<void()> newShed{};
        std::function<void(const std::string& id)> switchTo{};
        std::function<void()> restoreWorkingShed{};
        // The current shed's field was left with `text`; for an active saved design, `id` is its id.
        std::function<void(const std::string& id, const std::string& text)> commitName{};
        std::function<void(const std::string& id)> rename{};
        std::function<void(const std::string& id)> remove{};
        // A saved design that is not the current shed: compare it with the current shed.
        std::function<void(const std::string& id)> compare{};
    };

    // Lives over `window`, hidden until opened.
    ShedDropdownMenu(Actions actions, QWidget* window);

    // Opens under `anchor` with `rows`.
    void open(const ShedDropdown& rows, const QWidget* anchor);
    // Shows `rows` in place while open.
    void showRows(const ShedDropdown& rows);
    void dismiss();
    bool isOpen() const { return isVisible(); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* rowWidget(const ShedDropdownRow& row, QWidget* parent);
    void fit();

    Actions actions_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    const QWidget* anchor_ = nullptr;
    OutsidePressWatch* watch_;
};

} // namespace tc
