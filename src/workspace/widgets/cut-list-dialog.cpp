/*
 * Plans how to cut a list of framing pieces from stock boards and shows the result as a table,
 * bars and lines of text. The constructor builds the widgets empty; showCutList() stores the list
 * and prices, runs planCuts() on them and hands the outcome to each widget before the overlay
 * appears. The bars are given a pointer to the stored plan, and the plan refers to the stored
 * list, so the three are replaced in a fixed order. The free functions turn a plan or its sheet
 * counts into text without touching the dialog.
 */
#include "cut-list-dialog.h"

#include "board-bars.h"
#include "money-text.h"
#include "sheet-layout-view.h"
#include "shop-floor.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr int BOX_WIDTH = 1000;
constexpr int BOX_HEIGHT = 680;

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Only a count of exactly 1 takes the singular: 1 gives "1 board", 0 gives "0 boards".
QString plural(int count, const char* one, const char* many) {
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString joined(const std::vector<std::string>& parts) {
    QStringList list;
    for (const std::string& part : parts) list << QString::fromStdString(part);
    return list.join(", ");
}

} // namespace

QString setupsText(const CuttingPlan& plan) {
    QStringList lines;
    // The four texts go into one arg() call, which fills them in a single pass, so a percent sign
    // inside one is not taken for a placeholder.
    for (const SawSetup& setup : sawSetups(plan))
        lines << QString("%1 · stop at %2: %3, boards %4")
                     .arg(text(setup.size), text(inchesText(setup.lengthIn)),
                          plural(setup.cuts, "cut", "cuts"), text(boardRunsText(setup.boards)));
    return lines.join('\n');
}

QString sheetCountsText(const std::vector<SheetCount>& counts) {
    QStringList lines;
    for (const SheetCount& count : counts)
        lines << QString("%1: %2 laid out, %3 by area")
                     .arg(QString::fromStdString(count.line))
                     .arg(count.layoutSheets)
                     .arg(count.takeoffSheets);
    return lines.join('\n');
}

QString cuttingPlanSummary(const CuttingPlan& plan) {
    int sheets = 0;
    // Sheets are added up over all sheet lines: lines of 5 and 3 sheets read "and 8 sheets". With
    // a sum of 0 the summary names boards alone.
    for (const SheetLine& line : plan.sheets) sheets += line.sheets;
    QString bought = plural(int(plan.boards.size()), "board", "boards");
    if (sheets > 0) bought += " and " + plural(sheets, "sheet", "sheets");
    return QString("%1 · %2 % waste · %3, %4")
        .arg(bought)
        .arg(plan.wastePct, 0, 'f', 1)
        .arg(text(moneyText(plan.totalCost)), text(closenessText(plan)));
}

CutListDialog::CutListDialog(QWidget* window, std::function<void()> saveLabels)
    : ModalOverlay(window, BOX_WIDTH, BOX_HEIGHT) {
    QWidget* frame = box();
    QVBoxLayout* layout = boxLayout();
    layout->addWidget(makeLabel("Cut list", "heading", frame));
    summary_ = makeLabel({}, "value", frame);
    layout->addWidget(summary_);
    QLabel* method =
        makeLabel("Every framing piece under its mark, and the boards to buy: the stock lengths and "
                  "cuts that cost least, 1/8\" saw kerf. The estimate prices the takeoff; this "
                  "prices the boards.",
                  "dimmed", frame);
    method->setWordWrap(true);
    layout->addWidget(method);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    table_ = makeTable({"Mark", "Qty", "Length", "Cut", "Where"}, frame);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // "Where" takes the width left and wraps there; each row grows to its text, so no place is
    // ever cut off.
    table_->setWordWrap(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* header = table_->horizontalHeader();
    for (int column : {0, 1, 2, 3}) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Column 4 is "Where". The other four columns size to their text, so a new column changes
    // these indices as well as the cells in fillTable().
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    // The stretch factors 3 here and 2 for the plan column share the width as three fifths to two
    // fifths, as far as minimum sizes allow.
    columns->addWidget(table_, 3);

    auto* planColumn = new QVBoxLayout;
    planColumn->addWidget(makeLabel("Cutting plan", "section", frame));
    bars_ = new BoardBars;
    // Bars, set-ups and sheet layouts share the spare height 3 : 1 : 3; the headings between them
    // have no stretch and keep their own height.
    planColumn->addWidget(makeScrollArea(bars_, frame), 3);
    planColumn->addWidget(makeLabel("Saw set-ups", "section", frame));
    setups_ = makeLabel({}, "dimmed", frame);
    // The label can be taller than its text inside the scroll area; without this the lines would
    // sit centred vertically.
    setups_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    planColumn->addWidget(makeScrollArea(setups_, frame), 1);
    planColumn->addWidget(makeLabel("Sheet layouts", "section", frame));
    sheetCounts_ = makeLabel({}, "dimmed", frame);
    planColumn->addWidget(sheetCounts_);
    sheetLayouts_ = new SheetLayoutView;
    planColumn->addWidget(makeScrollArea(sheetLayouts_, frame), 3);
    columns->addLayout(planColumn, 2);
    layout->addLayout(columns, 1);

    notes_ = makeLabel({}, "dimmed", frame);
    notes_->setWordWrap(true);
    layout->addWidget(notes_);

    auto* actions = new QHBoxLayout;
    labelsButton_ = makeButton("Labels PDF", ButtonStyle::Outline, frame);
    labelsButton_->setToolTip("A sticker for every piece: mark, size, length, end cuts and where it goes");
    // Must be read before the connect below moves `saveLabels` away; after the move the test would
    // no longer tell whether a callback was given.
    labelsButton_->setVisible(bool(saveLabels));
    actions->addWidget(labelsButton_);
    connect(labelsButton_, &QPushButton::clicked, this, [saveLabels = std::move(saveLabels)] {
        if (saveLabels) saveLabels();
    });
    actions->addStretch();
    QPushButton* closeButton = makeButton("Close", ButtonStyle::Outline, frame);
    actions->addWidget(closeButton);
    layout->addLayout(actions);
    connect(closeButton, &QPushButton::clicked, this, &CutListDialog::dismiss);
}

// Takes the list and the sheets by value so they can be moved in, and copies the prices. Can be
// called again for another design: all the texts, the table and the plan are replaced.
void CutListDialog::showCutList(CutList list, const PriceCatalog& prices, SheetGoods sheets) {
    bars_->showPlan(nullptr); // the old plan goes with the old list
    list_ = std::move(list);
    prices_ = prices;
    PlanOptions options;
    // Points at the member copy, not at the argument, so the pointer stays good after the caller's
    // catalogue is gone.
    options.prices = &prices_;
    // Needs list_ and prices_ already in place; everything below reads the new plan or the new
    // list.
    plan_ = planCuts(list_, options);
    summary_->setText(cuttingPlanSummary(plan_));
    fillTable();
    bars_->showPlan(&plan_);
    setups_->setText(setupsText(plan_));
    sheetCounts_->setText(sheetCountsText(sheets.counts));
    sheetLayouts_->showLayouts(std::move(sheets.layouts));
    QStringList notes;
    for (const SplicedPiece& piece : plan_.spliced)
        notes << QString(
                     "%1 (%2\") is longer than any board sold: cut in %3 parts, a joint every %4\" over %5.")
                     .arg(QString::fromStdString(piece.mark), text(inchesText(piece.lengthIn)))
                     .arg(piece.parts)
                     .arg(text(inchesText(piece.jointEveryIn)), text(piece.support));
    // Each arg() call fills the lowest numbers still open: the count takes %1, the next call %2 to
    // %4, then the stock length %5 and the price text %6.
    for (const UnpricedLength& piece : plan_.unpricedLengths)
        notes << QString("%1 × %2 %3 (%4\") needs a %5' board: %6, not in the total.")
                     .arg(piece.count)
                     .arg(QString::fromStdString(piece.mark), text(piece.size),
                          text(inchesText(piece.lengthIn)))
                     .arg(piece.stockFt)
                     .arg(text(PRICE_NOT_LISTED));
    // `kept` exists only within this condition; with no offcut worth keeping the note is left out.
    if (const std::vector<std::size_t> kept = keptOffcutBoards(plan_); !kept.empty())
        notes << QString("Keep the offcuts of %1\" or more for short cuts: boards %2.")
                     .arg(KEPT_OFFCUT_IN)
                     .arg(text(boardRunsText(kept)));
    if (!plan_.unpriced.empty())
        notes << "Not sold by the price list, so not in the plan: " + joined(plan_.unpriced) + ".";
    notes_->setText(notes.join('\n'));
    // Without notes the label is hidden, so it takes no space above the buttons.
    notes_->setVisible(!notes.isEmpty());
    showOverlay();
    // Keys now go to the overlay, not to the widget that had the focus before.
    setFocus();
}

void CutListDialog::fillTable() {
    const std::vector<SizeGroup> groups = piecesBySize(list_);
    int rows = 0;
    // One heading row for each size plus one row for each piece: groups of 3 and 2 pieces need (1
    // + 3) + (1 + 2) = 7 rows.
    for (const SizeGroup& group : groups) rows += 1 + int(group.pieces.size());
    table_->clearContents();
    // Spans outlive clearContents(). A heading span left from the last list would cover the cells
    // of a piece that now falls on that row.
    table_->clearSpans();
    table_->setRowCount(rows);
    int row = 0;
    for (const SizeGroup& group : groups) {
        auto* heading =
            new QTableWidgetItem(text(group.size) + "  ·  " + plural(group.count, "piece", "pieces"));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setForeground(theme::ACCENT);
        table_->setItem(row, 0, heading);
        // The heading stretches over the whole row; row++ then moves on to the first piece of the
        // group.
        table_->setSpan(row++, 0, 1, table_->columnCount());
        for (const CutPiece* piece : group.pieces) {
            // One entry for each table column, in the order of the header labels. The loop below
            // runs to columnCount(), so a column added in the constructor needs its entry here, or
            // the loop reads past the array.
            const QString cells[] = {QString::fromStdString(piece->mark), QString::number(piece->count),
                                     text(inchesText(piece->lengthIn)) + "\"",
                                     QString::fromStdString(piece->cut), joined(piece->where)};
            for (int column = 0; column < table_->columnCount(); ++column)
                table_->setItem(row, column, new QTableWidgetItem(cells[column]));
            // Column 1 is the quantity. Its item exists only after the loop above, and the table
            // owns it from setItem() on.
            table_->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ++row;
        }
    }
}

} // namespace tc
