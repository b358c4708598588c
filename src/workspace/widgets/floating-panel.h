// The frame of a floating panel or popover over the 3D view: a header with the title and
// optional pin and close buttons, an optional subtitle, and a body that scrolls when the window
// is too short for it.
#pragma once

#include <QWidget>

#include <functional>
#include <string_view>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tc {

class FloatingPanel : public QWidget {
  public:
    // `title` is drawn as an upper-case heading.
    explicit FloatingPanel(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // Adds the pin button, "Pin open"; a press flips it and runs `onPin` (togglePin).
    void addPinButton(std::function<void()> onPin);
    // Adds the close button "✕".
    void addCloseButton(std::function<void()> onClose);

    // Where the body's content goes.
    QVBoxLayout* bodyLayout() const { return bodyLayout_; }
    // For panels sized to their content at every opening: the body never shows a scroll bar,
    // not even for the moment before the layout settles.
    void hideScrollBar();

    // Draws the pin pressed or released, for pins changed by the panel state.
    void setPinned(bool pinned);
    // nullptr until added.
    QPushButton* pinButton() const { return pin_; }
    QPushButton* closeButton() const { return close_; }

    // The height the frame needs to show all of its content at `width`, without scrolling.
    int contentHeight(int width) const;

    // Moves the panel of registry key `key` to its place in a window of `window` size: its
    // content's height, capped to the window less 24 (the body scrolls beyond).
    void place(std::string_view key, QSize window, bool sidebarExpanded);

  protected:
    // Pointer events inside the frame stay here: they neither orbit the 3D view nor count as
    // presses on it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* title_;
    QLabel* subtitle_;
    QHBoxLayout* titleRow_;
    QVBoxLayout* bodyLayout_;
    QPushButton* pin_ = nullptr;
    QPushButton* close_ = nullptr;
    QWidget* header_;
    QWidget* body_;
    QScrollArea* scroll_;
};

} // namespace tc
