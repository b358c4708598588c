// The frame every dialog of the window shares: a dimmed overlay over the whole window with one
// centred box. It follows the window's size; Escape or a press on the dimmed area outside the box
// dismisses it.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace tc {

class ModalOverlay : public QWidget {
  public:
    QWidget* box() const { return box_; }

  protected:
    // Lies over `window`, hidden until shown. The box is `boxWidth` wide and `boxHeight` high,
    // shrunk to the window; a height of 0 fits the box to its contents.
    ModalOverlay(QWidget* window, int boxWidth, int boxHeight);

    // The box's column, with the dialogs' margins.
    QVBoxLayout* boxLayout() const { return boxLayout_; }
    // Shows the overlay above the window's other widgets, the box placed.
    void showOverlay();
    // Places the box again, for contents that changed their height while shown.
    void place();
    // The box's place in a window of `window` size; centred by default.
    virtual QRect boxGeometry(QSize window);
    // The height the box's contents take at `width`.
    int fittedHeight(int width);
    // What Escape and a press outside the box do: hide the overlay.
    virtual void dismiss();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* box_;
    QVBoxLayout* boxLayout_;
    int boxWidth_, boxHeight_;
};

} // namespace tc
