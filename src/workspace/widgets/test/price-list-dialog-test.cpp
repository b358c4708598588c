// The price table: what each button keeps, and that a bad import keeps nothing and says which line.
#include "widgets/price-list-dialog.h"

#include "price-list.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tc {
namespace {

// The dialog over a window, with the store's side faked: what was saved, and the clipboard.
struct PriceTable : ::testing::Test {
    QWidget window;
    QStringList saved;
    QString clipboard;
    QString importPath, exportPath;
    PriceListDialog* dialog = nullptr;

    void SetUp() override {
        window.resize(1200, 800);
        window.show();
        dialog = new PriceListDialog({.save = [this](const QString& csv) -> QString {
                                          const PriceListRead read = readPriceList(csv.toStdString());
                                          if (!read.prices) return QString::fromStdString(read.error);
                                          saved << csv;
                                          return {};
                                      },
                                      .reset = [] { return true; },
                                      .chooseImportFile = [this] { return importPath; },
                                      .chooseExportFile = [this] { return exportPath; },
                                      .clipboardText = [this] { return clipboard; }},
                                     &window);
        dialog->showPrices(PRICE_CATALOG);
    }

    // The price cell of an item and length, as the table shows it.
    QTableWidgetItem* priceCell(const QString& item, const QString& length) {
        for (int r = 0; r < dialog->table()->rowCount(); ++r)
            if (dialog->table()->item(r, 0)->text() == item && dialog->table()->item(r, 1)->text() == length)
                return dialog->table()->item(r, 2);
        return nullptr;
    }
};

TEST_F(PriceTable, showsEveryPriceAndSavesAnEditedOne) {
    EXPECT_EQ(dialog->table()->rowCount(), int(priceRows(PRICE_CATALOG).size()));
    EXPECT_EQ(dialog->tableCsv().toStdString(), priceListCsv(PRICE_CATALOG));
    QTableWidgetItem* stud = priceCell("2x4", "8");
    ASSERT_TRUE(stud);
    stud->setText("5.49");
    dialog->saveTable();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].contains("\n2x4,8,5.49\n"));
    EXPECT_TRUE(dialog->status()->text().startsWith("Saved"));
}

// Rows pasted from a spreadsheet: tabs, a quote's extra columns. A good paste is kept and shows a
// length the catalog lacked; a bad one keeps nothing and names its line.
TEST_F(PriceTable, pastedRowsAreKeptWholeOrNotAtAll) {
    struct Case {
        const char* name;
        QString clipboard;
        bool kept;
        QString status;
    };
    const std::vector<Case> cases = {
        {"a quote's rows", "Item\tDescription\tLength_ft\tPrice\n4x6\tPT skid\t16\t$31.50\n", true, "Saved"},
        {"a bad row", "item\tlength_ft\tprice\n4x6\t16\t31.50\n2x4\t8\tTBD\n", false,
         "Not saved: line 3: the price \"TBD\" is not a number"},
        {"nothing on the clipboard", "", false, "Not saved: the price list is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->showPrices(PRICE_CATALOG);
        saved.clear();
        clipboard = c.clipboard;
        dialog->pasteRows();
        EXPECT_EQ(saved.size(), c.kept ? 1 : 0);
        EXPECT_TRUE(dialog->status()->text().startsWith(c.status)) << dialog->status()->text().toStdString();
        EXPECT_EQ(priceCell("4x6", "16") != nullptr, c.kept);
    }
}

TEST_F(PriceTable, exportsTheTableAndImportsItBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    exportPath = folder.filePath("prices.csv");
    priceCell("2x6", "10")->setText("11.25");
    dialog->exportFile();
    QFile file(exportPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_EQ(written, dialog->tableCsv());

    dialog->showPrices(PRICE_CATALOG);
    importPath = exportPath;
    dialog->importFile();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(priceCell("2x6", "10")->text(), "11.25");

    importPath = folder.filePath("missing.csv");
    dialog->importFile();
    EXPECT_TRUE(dialog->status()->text().startsWith("Not imported"));
    EXPECT_EQ(saved.size(), 1);
}

} // namespace
} // namespace tc
