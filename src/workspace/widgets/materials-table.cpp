#include "materials-table.h"

#include "theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

MaterialsTable::MaterialsTable(std::function<std::optional<std::vector<MaterialsRow>>()> rows,
                               std::function<void()> onBuildPlan, QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    waiting_ = makeLabel("Adjust design to see materials...", "dimmed", this);
    waiting_->setWordWrap(true);
    column->addWidget(waiting_);

    // Only the rows are replaced on a refresh: the button stays, so a click handler that leads to
    // a rebuild never deletes the button it runs in.
    table_ = new QWidget(this);
    grid_ = new QGridLayout(table_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(3);
    grid_->setColumnStretch(0, 1);
    table_->hide();
    column->addWidget(table_);

    // The build plan request is offered only once something answers it.
    if (onBuildPlan) {
        buildPlan_ = new QWidget(this);
        auto* buttonColumn = new QVBoxLayout(buildPlan_);
        buttonColumn->setContentsMargins(0, 0, 0, 0);
        QPushButton* button = makeButton("Get Build Plan", ButtonStyle::Primary, buildPlan_);
        connect(button, &QPushButton::clicked, this, [onBuildPlan] { onBuildPlan(); });
        buttonColumn->addWidget(button);
        QLabel* note = makeLabel("Full priced materials list + PDF plans", "dimmed", buildPlan_);
        note->setAlignment(Qt::AlignHCenter);
        buttonColumn->addWidget(note);
        buildPlan_->hide();
        column->addWidget(buildPlan_);
    }
}

void MaterialsTable::refresh() {
    if (!isVisible() || !rows_) return;
    if (std::optional<std::vector<MaterialsRow>> rows = rows_()) showRows(*rows);
}

void MaterialsTable::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void MaterialsTable::showRows(const std::vector<MaterialsRow>& rows) {
    waiting_->hide();
    if (buildPlan_) buildPlan_->show();
    if (rows == shown_ && grid_->count() > 0) return table_->show();
    shown_ = rows;
    // Filled while hidden: showing the table then shows the new labels at once (a label added to
    // a shown widget appears only later), so the panel measured next has every row.
    table_->hide();
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    grid_->addWidget(makeLabel("Item", "rowLabel", table_), 0, 0);
    grid_->addWidget(makeLabel("Qty", "rowLabel", table_), 0, 1, Qt::AlignRight);
    int r = 1;
    for (const MaterialsRow& row : rows) {
        QLabel* item = makeLabel(QString::fromStdString(row.item), "dimmed", table_);
        item->setWordWrap(true);
        grid_->addWidget(item, r, 0);
        grid_->addWidget(makeLabel(QString::fromStdString(row.qty), "value", table_), r, 1, Qt::AlignRight);
        ++r;
    }
    table_->show();
}

} // namespace tc
