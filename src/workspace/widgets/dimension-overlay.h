// The plan size over the bottom left of the 3D view ("10' × 16'"): faint text with a light shadow
// that lets every pointer event through to the view.
#pragma once

#include <QLabel>

namespace tc {

class DimensionOverlay : public QLabel {
  public:
    explicit DimensionOverlay(QWidget* parent = nullptr);

    // The text of the unit system in force (dimensionOverlayText).
    // Shows `text`; false when it was shown already (nothing is redrawn then).
    bool setDimensions(const QString& text);
};

} // namespace tc
