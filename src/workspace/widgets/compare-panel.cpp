#include "compare-panel.h"

#include "theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tc {

namespace {

// Wide enough for an opening's description in each value column without wrapping.
constexpr int PANEL_WIDTH = 760;
// Below the view toggle and the action buttons at the top, as the other floating panels.
constexpr int TOP = 72;
constexpr int MARGIN = 24;

} // namespace

ComparePanel::ComparePanel(std::function<void()> onClose, QWidget* parent)
    : FloatingPanel("Compare", parent) {
    addCloseButton(std::move(onClose));
    hide();
}

void ComparePanel::showComparison(const std::string& savedName, const std::string& currentName,
                                  const std::vector<ComparisonSection>& sections) {
    setTitle(qs(savedName + " vs " + currentName));
    setSubtitle("Saved design compared with the current shed");
    // Replaced later: this may run inside a press on the old rows' panel.
    if (table_) {
        bodyLayout()->removeWidget(table_);
        table_->hide();
        table_->deleteLater();
    }
    table_ = new QWidget;
    auto* grid = new QGridLayout(table_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(3);
    // The values keep their lines, so a size reads at a glance; what changed wraps in the room left.
    grid->setColumnStretch(0, 1);
    differenceRows_ = 0;
    if (sections.empty()) {
        grid->addWidget(makeLabel("No differences: the designs are the same.", "dimmed", table_), 0, 0, 1, 3);
    } else {
        int r = 0;
        grid->addWidget(makeLabel("What", "rowLabel", table_), r, 0);
        grid->addWidget(makeLabel(qs(savedName), "rowLabel", table_), r, 1);
        grid->addWidget(makeLabel(qs(currentName + " (current)"), "rowLabel", table_), r, 2);
        for (const ComparisonSection& section : sections) {
            ++r;
            QLabel* title = makeLabel(qs(section.title), "heading", table_);
            title->setContentsMargins(0, 8, 0, 2);
            grid->addWidget(title, r, 0, 1, 3);
            for (const ComparisonRow& row : section.rows) {
                ++r;
                ++differenceRows_;
                int column = 0;
                for (const auto& [text, role] :
                     {std::pair{&row.what, "dimmed"}, {&row.a, "value"}, {&row.b, "value"}}) {
                    QLabel* label = makeLabel(qs(*text), role, table_);
                    label->setWordWrap(column == 0);
                    grid->addWidget(label, r, column++);
                }
            }
        }
    }
    bodyLayout()->addWidget(table_);
    table_->show();
}

void ComparePanel::placeIn(QSize window, int left) {
    const int width = std::min(PANEL_WIDTH, window.width() - left - 2 * MARGIN);
    const int height = std::min(contentHeight(width), window.height() - TOP - MARGIN);
    setGeometry(left + (window.width() - left - width) / 2, TOP, width, height);
}

} // namespace tc
