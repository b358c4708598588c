// The cut list dialog on the default shed: the summary of the plan, a heading per size and a row
// per mark under it, and a second list replacing the first whole.
#include "widgets/cut-list-dialog.h"
#include "widgets/sheet-layout-view.h"

#include "shed-templates.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tc {
namespace {

CutList cutListFor(const ShedConfig& config) {
    return cutListOf(generateShedPieces(config));
}

// The marks in the table, and the size headings (rows spanning the table) in order.
struct TableRead {
    std::set<std::string> marks;
    std::vector<std::string> headings;
};

TableRead readTable(const QTableWidget& table) {
    TableRead read;
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::string first = table.item(row, 0)->text().toStdString();
        if (table.columnSpan(row, 0) > 1)
            read.headings.push_back(first.substr(0, first.find("  ·  ")));
        else
            read.marks.insert(first);
    }
    return read;
}

TEST(CutListDialog, showsEveryMarkUnderItsSizeAndThePlansTotal) {
    QWidget window;
    window.resize(1200, 800);
    window.show();
    auto* dialog = new CutListDialog(&window);

    for (const ShedConfig& config : {DEFAULTS, mergeConfig(Json{{"WIDTH", 12}, {"WALL_HEIGHT", 9}})}) {
        const CutList list = cutListFor(config);
        dialog->showCutList(list);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->summary()->text(), cuttingPlanSummary(planCuts(list)));
        EXPECT_EQ(dialog->setups()->text(), setupsText(planCuts(list)));
        // The common studs, the most numerous 2x4 cut, have a stop setting of their own.
        const auto stud = std::find_if(list.pieces.begin(), list.pieces.end(),
                                       [](const CutPiece& p) { return p.mark == "S1"; });
        ASSERT_NE(stud, list.pieces.end());
        const QString studs = QString::fromStdString("2x4 · stop at " + inchesText(stud->lengthIn));
        EXPECT_TRUE(dialog->setups()->text().contains(studs + ": "))
            << dialog->setups()->text().toStdString();

        std::set<std::string> marks;
        for (const CutPiece& piece : list.pieces) marks.insert(piece.mark);
        std::vector<std::string> sizes;
        for (const SizeGroup& group : piecesBySize(list)) sizes.emplace_back(group.size);
        const TableRead read = readTable(*dialog->table());
        EXPECT_EQ(read.marks, marks);
        EXPECT_EQ(read.headings, sizes);
    }
    EXPECT_TRUE(dialog->summary()->text().contains("% waste · $"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// The sheet layouts go with the list they are shown with, and their counts beside the takeoff's.
TEST(CutListDialog, showsTheSheetLayoutsAndTheirCounts) {
    QWidget window;
    window.resize(1200, 800);
    window.show();
    auto* dialog = new CutListDialog(&window);
    const std::vector<ShedPiece> pieces = generateShedPieces(DEFAULTS);
    std::vector<SheetLayout> layouts = sheetLayoutsOf(pieces, "T1-11");
    const std::size_t surfaces = layouts.size();
    const std::vector<SheetCount> counts =
        sheetCountsOf(layouts, estimateMaterials(generateShed(DEFAULTS).members, DEFAULTS));
    dialog->showCutList(cutListOf(pieces), PRICE_CATALOG, {std::move(layouts), counts});
    EXPECT_EQ(dialog->sheetLayouts()->layouts().size(), surfaces);
    EXPECT_GT(dialog->sheetLayouts()->height(), 0);
    EXPECT_TRUE(dialog->sheetCounts()->text().startsWith("Subfloor (3/4 plywood): 5 laid out, 5 by area\n"))
        << dialog->sheetCounts()->text().toStdString();
    EXPECT_EQ(dialog->sheetCounts()->text(), sheetCountsText(counts));
    EXPECT_FALSE(dialog->labelsButton()->isVisible()) << "no way to save them";
    // A list shown without layouts shows none, rather than those of the list before.
    dialog->showCutList(cutListOf(pieces));
    EXPECT_TRUE(dialog->sheetLayouts()->layouts().empty());
    EXPECT_TRUE(dialog->sheetCounts()->text().isEmpty());
}

// The labels button saves through the callback it was given.
TEST(CutListDialog, theLabelsButtonSavesTheLabels) {
    QWidget window;
    window.resize(1200, 800);
    window.show();
    int saved = 0;
    auto* dialog = new CutListDialog(&window, [&] { ++saved; });
    dialog->showCutList(cutListOf(generateShedPieces(DEFAULTS)));
    ASSERT_TRUE(dialog->labelsButton()->isVisible());
    EXPECT_EQ(dialog->labelsButton()->text(), "Labels PDF");
    QTest::mouseClick(dialog->labelsButton(), Qt::LeftButton);
    EXPECT_EQ(saved, 1);
}

// Every "Where" cell shows its whole text: the column wraps and each row is as tall as its text.
TEST(CutListDialog, theWhereColumnShowsItsWholeText) {
    QWidget window;
    window.resize(1200, 800);
    window.show();
    auto* dialog = new CutListDialog(&window);
    for (const char* id : {"garden-shed", "workshop", "large-barn"}) {
        SCOPED_TRACE(id);
        const DesignTemplate* shed = findTemplate(id);
        ASSERT_NE(shed, nullptr);
        dialog->showCutList(cutListFor(mergeConfig(shed->defaults)));
        QApplication::processEvents();
        const QTableWidget& table = *dialog->table();
        const int width = table.columnWidth(4);
        int checked = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* where = table.item(row, 4);
            if (!where || table.columnSpan(row, 0) > 1) continue;
            const QRect needed = table.fontMetrics().boundingRect(QRect(0, 0, width - 8, 10000),
                                                                  Qt::TextWordWrap, where->text());
            EXPECT_LE(needed.width(), width) << where->text().toStdString();
            EXPECT_LE(needed.height(), table.rowHeight(row)) << where->text().toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

} // namespace
} // namespace tc
