/*
 * Paints a list of sheet layouts from top to bottom, each a heading line over a scaled drawing of
 * its surface. showLayouts stores the list and fixes the widget's height to fit it; a resize works
 * the height out again, since the scale follows the width. Measuring and painting both take their
 * scale from scaleOf, so the height set and the space painted agree. Within a drawing the pieces
 * come first, then openings, support lines and outline, so later marks stay visible over earlier
 * ones.
 */
#include "sheet-layout-view.h"

#include "theme.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace tc {

namespace {

constexpr int HEADING_HEIGHT = 22;
constexpr int GAP = 10;
constexpr double MAX_DRAWING_HEIGHT = 100;
const QColor WHOLE_FILL{0xc4, 0x91, 0x5a};
const QColor CUT_FILL{0xa8, 0x7a, 0x48};
const QColor REUSED_FILL{0x5f, 0x9e, 0x5a};
const QColor PIECE_EDGE{0x2a, 0x1c, 0x0e};
const QColor OPENING_FILL{0x1c, 0x22, 0x2c};

} // namespace

SheetLayoutView::SheetLayoutView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SheetLayoutView::showLayouts(std::vector<SheetLayout> layouts) {
    layouts_ = std::move(layouts);
    setFixedHeight(contentHeight());
    updateGeometry();
    update();
}

// The smaller of the scale that fills the width and the one that reaches MAX_DRAWING_HEIGHT. At a
// width of 322, a surface 192 long and 96 high gets min(320 / 192, 100 / 96), about 1.04, and is
// drawn 200 by 100.
double SheetLayoutView::scaleOf(const SheetLayout& layout) const {
    const SheetSurface& s = layout.surface;
    // Keeps the divisions below from a zero or negative size; at scale 0 a surface takes up only
    // its heading and gap.
    if (!(s.lengthIn > 0 && s.heightIn > 0)) return 0;
    return std::min(std::max(width() - 2, 40) / s.lengthIn, MAX_DRAWING_HEIGHT / s.heightIn);
}

// Adds up the same steps by which paintEvent moves y; a change to one must be made in the other,
// or the last drawing is cut off.
int SheetLayoutView::contentHeight() const {
    double height = 0;
    for (const SheetLayout& layout : layouts_)
        height += HEADING_HEIGHT + layout.surface.heightIn * scaleOf(layout) + GAP;
    return int(height) + 2;
}

QSize SheetLayoutView::sizeHint() const {
    return {320, contentHeight()};
}

void SheetLayoutView::resizeEvent(QResizeEvent*) {
    // The height depends on the width alone, so the resize this causes finds the same height and
    // ends there.
    setFixedHeight(contentHeight());
}

void SheetLayoutView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont small = font();
    // A font sized in pixels reports -1 points and ends up at 6.5 here.
    small.setPointSizeF(std::max(6.5, small.pointSizeF() - 2));
    double y = 0;
    for (const SheetLayout& layout : layouts_) {
        const SheetSurface& s = layout.surface;
        const double scale = scaleOf(layout);
        painter.setFont(font());
        painter.setPen(theme::ACCENT);
        painter.drawText(QRectF(0, y, width(), HEADING_HEIGHT), Qt::AlignLeft | Qt::AlignBottom,
                         QString("%1 · %2 · %3 %4")
                             .arg(QString::fromStdString(s.name), QString::fromStdString(s.sheet))
                             .arg(layout.sheets)
                             .arg(layout.sheets == 1 ? "sheet" : "sheets"));
        y += HEADING_HEIGHT;
        const double height = s.heightIn * scale;
        // v runs upwards, as the builder faces the wall or looks down the slope from the ridge.
        const auto at = [&](double u, double v) { return QPointF(1 + u * scale, y + height - v * scale); };
        // With v running upwards, the top left corner is (u0, v1) and the bottom right (u1, v0).
        const auto rect = [&](const SheetRect& r) { return QRectF(at(r.u0, r.v1), at(r.u1, r.v0)); };
        painter.setFont(small);
        for (const SheetPiece& piece : layout.pieces) {
            const QRectF box = rect(piece.onSurface);
            painter.fillRect(box, piece.fromOffcut      ? REUSED_FILL
                                  : isWholeSheet(piece) ? WHOLE_FILL
                                                        : CUT_FILL);
            painter.setPen(PIECE_EDGE);
            painter.drawRect(box);
            // Sheets are counted from 0 and shown from 1. A number that does not fit its piece is
            // left out.
            const QString number = QString("#%1").arg(piece.sheet + 1);
            if (painter.fontMetrics().horizontalAdvance(number) + 4 < box.width() &&
                painter.fontMetrics().height() < box.height())
                painter.drawText(box, Qt::AlignCenter, number);
        }
        for (const SheetRect& o : visibleOpenings(s)) {
            painter.fillRect(rect(o), OPENING_FILL);
            painter.setPen(theme::DIMMED);
            painter.drawRect(rect(o));
        }
        painter.setPen(QPen(theme::DIMMED.darker(160), 0, Qt::DotLine));
        for (double u : s.supportsIn)
            if (u >= 0 && u <= s.lengthIn) painter.drawLine(at(u, 0), at(u, s.heightIn));
        if (!s.outline.empty()) {
            QPolygonF outline;
            for (const SheetPoint& p : s.outline) outline << at(p.u, p.v);
            painter.setPen(theme::DIMMED);
            painter.drawPolygon(outline);
        }
        y += height + GAP;
    }
}

} // namespace tc
