// A button whose face is a layout of labels (a swatch, a title, a line under it): its size comes
// from that layout, where a plain button would size itself to its own, empty, text.
#pragma once

#include <QPushButton>

class QBoxLayout;

namespace tc {

class FaceButton : public QPushButton {
  public:
    explicit FaceButton(QWidget* parent = nullptr);

    // The layout drawn on the button. Its labels let the pointer through to the button.
    QBoxLayout* face() const { return face_; }
    // Call once the face is filled.
    void finishFace();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

  private:
    QBoxLayout* face_;
};

} // namespace tc
