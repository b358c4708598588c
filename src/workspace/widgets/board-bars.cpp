/*
 * Draws a cutting plan as stacked rows, one bar per board, with a heading wherever the size
 * changes. showPlan stores the caller's plan and fixes the widget's height from its rows;
 * paintEvent then walks the same boards in the same order, moving y down by the same heading and
 * row heights. The two walks must stay in step, or the last rows are clipped or space is left
 * below them. A plan altered in place needs another showPlan call to get its height right.
 */
#include "board-bars.h"

#include "theme.h"

#include <QPainter>

#include <algorithm>

namespace tc {

namespace {

constexpr int ROW_HEIGHT = 22;
constexpr int BAR_HEIGHT = 16;
constexpr int BAR_LABEL_WIDTH = 76; // "2x12 16'" before each bar
constexpr int HEADING_HEIGHT = 24;
const QColor CUT_FILL{0xc4, 0x91, 0x5a};
const QColor CUT_EDGE{0x4a, 0x32, 0x18};
const QColor OFFCUT_FILL{0x33, 0x3d, 0x4a};

// A heading before the boards of each size, then one row per board.
int rowsHeight(const CuttingPlan& plan) {
    int height = 0;
    for (std::size_t i = 0; i < plan.boards.size(); ++i) {
        if (i == 0 || plan.boards[i].size != plan.boards[i - 1].size) height += HEADING_HEIGHT;
        height += ROW_HEIGHT;
    }
    return height;
}

// Gives 0 for a plan without boards; paintEvent returns before it would divide by that.
double longestStockFt(const CuttingPlan& plan) {
    double longest = 0;
    for (const Board& board : plan.boards) longest = std::max(longest, board.stockFt);
    return longest;
}

} // namespace

BoardBars::BoardBars(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BoardBars::showPlan(const CuttingPlan* plan) {
    plan_ = plan;
    setFixedHeight(plan_ ? rowsHeight(*plan_) + 4 : 0);
    updateGeometry();
    update();
}

QSize BoardBars::sizeHint() const {
    return {320, plan_ ? rowsHeight(*plan_) + 4 : 0};
}

void BoardBars::paintEvent(QPaintEvent*) {
    if (!plan_ || plan_->boards.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont small = font();
    // The floor also covers a font sized in pixels, whose pointSizeF is -1.
    small.setPointSizeF(std::max(6.5, small.pointSizeF() - 2));
    const double barWidth = std::max(40, width() - BAR_LABEL_WIDTH - 4);
    // Pixels per inch, shared by all bars: at width 320 the bars get 240, so a longest board of 16
    // ft gives 240 / 192 = 1.25 and a 12 ft board is 180 wide.
    const double inchScale = barWidth / (longestStockFt(*plan_) * 12);
    int y = 0;
    for (std::size_t i = 0; i < plan_->boards.size(); ++i) {
        const Board& board = plan_->boards[i];
        if (i == 0 || board.size != plan_->boards[i - 1].size) {
            painter.setPen(theme::ACCENT);
            painter.setFont(font());
            painter.drawText(QRect(0, y, width(), HEADING_HEIGHT), Qt::AlignLeft | Qt::AlignBottom,
                             QString::fromUtf8(board.size.data(), qsizetype(board.size.size())));
            y += HEADING_HEIGHT;
        }
        painter.setFont(small);
        painter.setPen(theme::DIMMED);
        painter.drawText(QRect(0, y, BAR_LABEL_WIDTH - 6, ROW_HEIGHT), Qt::AlignRight | Qt::AlignVCenter,
                         QString("#%1  %2'").arg(i + 1).arg(board.stockFt));
        const double top = y + (ROW_HEIGHT - BAR_HEIGHT) / 2.0;
        const double left = BAR_LABEL_WIDTH;
        const double stockWidth = board.stockFt * 12 * inchScale;
        // The whole board first, as offcut; the cuts cover it from the left, kerfs between them.
        QRectF whole(left, top, stockWidth, BAR_HEIGHT);
        painter.fillRect(whole, OFFCUT_FILL);
        painter.fillRect(whole, QBrush(theme::DIMMED.darker(220), Qt::BDiagPattern));
        double x = left;
        for (const BoardCut& cut : cutsOn(*plan_, board)) {
            const QRectF block(x, top, cut.lengthIn * inchScale, BAR_HEIGHT);
            painter.fillRect(block, CUT_FILL);
            painter.setPen(CUT_EDGE);
            painter.drawRect(block);
            const QString mark = QString::fromStdString(markText(cut));
            // A block too narrow for its mark plus 4 pixels stays unlabelled.
            if (painter.fontMetrics().horizontalAdvance(mark) + 4 < block.width())
                painter.drawText(block, Qt::AlignCenter, mark);
            x += (cut.lengthIn + plan_->kerfIn) * inchScale;
        }
        painter.setPen(theme::DIMMED.darker(150));
        // Outlined last, so the cuts' fill does not cover the edge; no brush is set, so the inside
        // stays visible.
        painter.drawRect(whole);
        y += ROW_HEIGHT;
    }
}

} // namespace tc
