// The sheet layouts drawn one under another: each surface with the members under it, its pieces
// marked with the number of the sheet they are cut from (green when from an earlier piece's
// offcut), its openings and the outline the sheets are cut to.
#pragma once

#include "sheet-layout.h"

#include <QWidget>

#include <vector>

namespace tc {

class SheetLayoutView : public QWidget {
  public:
    explicit SheetLayoutView(QWidget* parent = nullptr);

    // Draws `layouts`; the view keeps its own copy.
    void showLayouts(std::vector<SheetLayout> layouts);
    const std::vector<SheetLayout>& layouts() const { return layouts_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Each layout's drawing scale (pixels per inch) at the current width, and the height of all.
    double scaleOf(const SheetLayout& layout) const;
    int contentHeight() const;

    std::vector<SheetLayout> layouts_;
};

} // namespace tc
