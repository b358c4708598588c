/*
 * Turns a materials estimate into text rows and shows them as a two-column grid, rebuilt whole on
 * every update. The constructor puts in a waiting label; showEstimate builds a fresh widget from
 * materialsSummaryRows and gives it to replaceContent, which swaps it for the one before.
 */
#include "materials-summary.h"

#include "json-text.h"
#include "theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

// An empty estimate gives no rows, and the table then shows its headings alone.
std::vector<MaterialsRow> materialsSummaryRows(const MaterialsEstimate& estimate) {
    std::vector<MaterialsRow> rows;
    for (const auto& [size, line] : estimate.lumber)
        rows.push_back({size + " lumber", jsNumberText(line.count) + " pcs"});
    for (const auto& [name, line] : estimate.sheets)
        rows.push_back({name, jsNumberText(line.count) + " sheets"});
    // Pointers let one loop walk the three maps in this order without copying them.
    for (const auto* map : {&estimate.roofing, &estimate.trim, &estimate.hardware})
        for (const auto& [name, line] : *map) rows.push_back({name, jsNumberText(line.count)});
    return rows;
}

MaterialsSummary::MaterialsSummary(std::function<void()> onBuildPlan, QWidget* parent)
    : QWidget(parent), onBuildPlan_(std::move(onBuildPlan)) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    QLabel* waiting = makeLabel("Adjust design to see materials...", "dimmed");
    waiting->setWordWrap(true);
    replaceContent(waiting);
}

void MaterialsSummary::showEstimate(const MaterialsEstimate& estimate) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(12);
    table->setVerticalSpacing(3);
    table->setColumnStretch(0, 1);
    table->addWidget(makeLabel("Item", "rowLabel", content), 0, 0);
    table->addWidget(makeLabel("Qty", "rowLabel", content), 0, 1, Qt::AlignRight);
    // Row 0 holds the headings, so three materials land in grid rows 1 to 3.
    int r = 1;
    for (const MaterialsRow& row : materialsSummaryRows(estimate)) {
        QLabel* item = makeLabel(QString::fromStdString(row.item), "dimmed", content);
        item->setWordWrap(true);
        table->addWidget(item, r, 0);
        table->addWidget(makeLabel(QString::fromStdString(row.qty), "value", content), r, 1, Qt::AlignRight);
        ++r;
    }
    column->addLayout(table);

    // The build plan request is offered only once something answers it.
    if (onBuildPlan_) {
        QPushButton* buildPlan = makeButton("Get Build Plan", ButtonStyle::Primary, content);
        connect(buildPlan, &QPushButton::clicked, this, [this] { onBuildPlan_(); });
        column->addWidget(buildPlan);
        QLabel* note = makeLabel("Full priced materials list + PDF plans", "dimmed", content);
        note->setAlignment(Qt::AlignHCenter);
        column->addWidget(note);
    }
    replaceContent(content);
}

// Takes ownership of `content`, which must not be the widget already shown, as that one is deleted
// first. Deleting it also removes it from the layout and destroys its labels and button. On the
// first call content_ is null and the delete does nothing.
void MaterialsSummary::replaceContent(QWidget* content) {
    delete content_;
    content_ = content;
    layout_->addWidget(content_);
}

} // namespace tc
