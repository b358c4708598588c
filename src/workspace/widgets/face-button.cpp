/*
 * Makes a push button take its size, and its height for a given width, from the layout on it;
 * finishFace() is called after the labels are added.
 */
#include "face-button.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tc {

FaceButton::FaceButton(QWidget* parent) : QPushButton(parent) {
    face_ = new QHBoxLayout(this);
    face_->setContentsMargins(10, 7, 10, 7);
    face_->setSpacing(10);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FaceButton::finishFace() {
    // Covers only the labels present now, so a label added later needs another call.
    for (QLabel* label : findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateGeometry();
}

QSize FaceButton::sizeHint() const {
    return face_->sizeHint();
}

QSize FaceButton::minimumSizeHint() const {
    return face_->minimumSize();
}

bool FaceButton::hasHeightForWidth() const {
    return face_->hasHeightForWidth();
}

int FaceButton::heightForWidth(int width) const {
    return face_->totalHeightForWidth(width);
}

} // namespace tc
