// The builder's prices as a table: every item and length of the prices in force with its price,
// the prices editable in place; a CSV file or a spreadsheet's rows on the clipboard import, the
// table exports, and the built-in prices come back with one press. Nothing is kept until the
// list reads whole: a bad row is refused by its line in the status line.
#pragma once

#include "modal-overlay.h"
#include "price-catalog.h"

#include <functional>

class QLabel;
class QTableWidget;

namespace tc {

class PriceListDialog : public ModalOverlay {
  public:
    struct Actions {
        // Stores a whole list (CSV) and puts it in force; "" or why not.
        std::function<QString(const QString& csv)> save{};
        // Back to the built-in prices; false when that could not be stored.
        std::function<bool()> reset{};
        // The file to import from or export to; "" when the user cancelled.
        std::function<QString()> chooseImportFile{};
        std::function<QString()> chooseExportFile{};
        // The clipboard's text, as a spreadsheet copies its rows.
        std::function<QString()> clipboardText{};
    };

    PriceListDialog(Actions actions, QWidget* window);

    // Shows the prices in force.
    void showPrices(const PriceCatalog& prices);

    // The table as CSV, edits included.
    QString tableCsv() const;
    // Each button's work, as its press does it.
    void saveTable();
    void importFile();
    void pasteRows();
    void exportFile();
    void useBuiltIn();

    QTableWidget* table() const { return table_; }
    QLabel* status() const { return status_; }

  private:
    // Stores `csv`; shows the prices now in force, or the error.
    void take(const QString& csv);
    void fill(const PriceCatalog& prices);

    Actions actions_;
    QTableWidget* table_;
    QLabel* status_;
};

} // namespace tc
