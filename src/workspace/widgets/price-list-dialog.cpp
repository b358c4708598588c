/*
 * Lets the user edit, import, paste, export and reset prices in a modal box. The edited table, an
 * imported file and pasted text all reach take() as CSV, which hands them to the save callback and
 * refills the table once they are accepted. Storage, file choosing and the clipboard are reached
 * only through the callbacks in Actions. The outcome of a store, export or reset is written to the
 * status line, which showPrices() clears on each opening.
 */
#include "price-list-dialog.h"

#include "json-text.h"
#include "price-list.h"
#include "theme.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tc {

namespace {

// These are upper limits, since the overlay shrinks the box to the window: in a window 700 wide
// the box is 700 - 2 * 16 = 668 wide.
constexpr int PRICES_WIDTH = 720;
constexpr int PRICES_HEIGHT = 640;
// The column order must match both the table's headings and the CSV header line written by
// tableCsv().
constexpr int ITEM = 0, LENGTH = 1, PRICE = 2;

// Table items are editable by default, so the flag is cleared here; price cells are made without
// this helper and stay editable.
QTableWidgetItem* fixedCell(const QString& text) {
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

} // namespace

PriceListDialog::PriceListDialog(Actions actions, QWidget* window)
    : ModalOverlay(window, PRICES_WIDTH, PRICES_HEIGHT), actions_(std::move(actions)) {
    QWidget* frame = box();
    QVBoxLayout* layout = boxLayout();
    layout->addWidget(makeLabel("Your prices", "heading", frame));
    QLabel* about = makeLabel("The takeoff and the cut list price from this list. Edit a price in place, or "
                              "import a CSV or a lumberyard quote with columns item, length_ft and price; "
                              "a length the built-in list lacks becomes one the cutting plan may buy.",
                              "dimmed", frame);
    about->setWordWrap(true);
    layout->addWidget(about);

    table_ = makeTable({"Item", "Length (ft)", "Price"}, frame);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(ITEM, QHeaderView::Stretch);
    layout->addWidget(table_, 1);

    status_ = makeLabel({}, "dimmed", frame);
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* actionsRow = new QHBoxLayout;
    // Captures locals by reference, which is fine because it is only called while the constructor
    // runs.
    const auto button = [&](const char* label, ButtonStyle style, void (PriceListDialog::*work)()) {
        QPushButton* b = makeButton(label, style, frame);
        connect(b, &QPushButton::clicked, this, work);
        actionsRow->addWidget(b);
    };
    button("Import…", ButtonStyle::Outline, &PriceListDialog::importFile);
    button("Paste", ButtonStyle::Outline, &PriceListDialog::pasteRows);
    button("Export…", ButtonStyle::Outline, &PriceListDialog::exportFile);
    button("Built-in", ButtonStyle::Outline, &PriceListDialog::useBuiltIn);
    actionsRow->addStretch();
    button("Save", ButtonStyle::Primary, &PriceListDialog::saveTable);
    button("Close", ButtonStyle::Outline, &PriceListDialog::dismiss);
    layout->addLayout(actionsRow);
}

void PriceListDialog::showPrices(const PriceCatalog& prices) {
    fill(prices);
    status_->clear();
    showOverlay();
    // Focus goes to the overlay itself, so that Escape reaches its key handler.
    setFocus();
}

// Resizing the table drops surplus rows, and setItem() deletes the item it replaces, so refilling
// needs no clearing first.
void PriceListDialog::fill(const PriceCatalog& prices) {
    const std::vector<PriceRow> rows = priceRows(prices);
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const PriceRow& row = rows[std::size_t(r)];
        table_->setItem(r, ITEM, fixedCell(QString::fromUtf8(row.item.data(), qsizetype(row.item.size()))));
        // A length of 0 means the item has none and is shown as a blank cell.
        table_->setItem(
            r, LENGTH, fixedCell(row.lengthFt > 0 ? QString::fromStdString(jsNumberText(row.lengthFt)) : ""));
        table_->setItem(r, PRICE, new QTableWidgetItem(QString::fromStdString(jsNumberText(row.price))));
    }
}

QString PriceListDialog::tableCsv() const {
    std::string csv = "item,length_ft,price\n";
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto cell = [&](int column) {
            const QTableWidgetItem* item = table_->item(r, column);
            // A cell without an item counts as empty text.
            return item ? item->text().toStdString() : std::string();
        };
        csv += csvField(cell(ITEM)) + "," + csvField(cell(LENGTH)) + "," + csvField(cell(PRICE)) + "\n";
    }
    return QString::fromStdString(csv);
}

// Saving comes first: on an error the table is left untouched, so the user's edits remain to be
// corrected. A missing save callback is reported as an error too.
void PriceListDialog::take(const QString& csv) {
    const QString error = actions_.save ? actions_.save(csv) : QString("prices cannot be saved here");
    if (!error.isEmpty()) {
        status_->setText("Not saved: " + error);
        return;
    }
    // The accepted text is parsed again so that the table shows the list as it was read, not as it
    // was typed.
    const PriceListRead read = readPriceList(csv.toStdString());
    if (read.prices) fill(*read.prices);
    status_->setText("Saved: the takeoff and the cut list use these prices.");
}

void PriceListDialog::saveTable() {
    take(tableCsv());
}

void PriceListDialog::importFile() {
    const QString path = actions_.chooseImportFile ? actions_.chooseImportFile() : QString();
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        status_->setText("Not imported: " + path + " cannot be read.");
        return;
    }
    take(QString::fromUtf8(file.readAll()));
}

void PriceListDialog::pasteRows() {
    take(actions_.clipboardText ? actions_.clipboardText() : QString());
}

void PriceListDialog::exportFile() {
    const QString path = actions_.chooseExportFile ? actions_.chooseExportFile() : QString();
    if (path.isEmpty()) return;
    QFile file(path);
    const QByteArray bytes = tableCsv().toUtf8();
    // The write is tried only if the file opened, and a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        status_->setText("Not exported: " + path + " cannot be written.");
        return;
    }
    status_->setText("Exported to " + path + ".");
}

void PriceListDialog::useBuiltIn() {
    // Only a callback that returns false stops here; without a callback the built-in prices are
    // simply shown.
    if (actions_.reset && !actions_.reset()) {
        status_->setText("The built-in prices could not be stored.");
        return;
    }
    fill(PRICE_CATALOG);
    status_->setText("The built-in prices are in force.");
}

} // namespace tc
