/*
 * Drives the workspace's panels, pickers and pop-ups with synthesized mouse clicks and reads the
 * outcome back through their accessors, their drawn pixels and the "marked" property. The
 * callbacks handed to a widget append to a local vector or bump a counter, which tells a reported
 * press apart from a state that was merely displayed. State goes the other way through calls such
 * as showState, showUnits and refresh. Where a layout or an update waits for the event loop,
 * processEvents has to run before the widget is measured or read. The tests build widgets without
 * making a QApplication, so one must exist before they run.
 */
#include "widgets/action-group.h"
#include "widgets/card-picker.h"
#include "widgets/help-popover.h"
#include "widgets/layers-panel.h"
#include "widgets/materials-table.h"
#include "widgets/panel-rail.h"
#include "widgets/ref-menu.h"
#include "widgets/roof-picker.h"
#include "widgets/selection-panel.h"
#include "widgets/settings-panel.h"
#include "widgets/template-grid.h"
#include "widgets/view-mode-toggle.h"

#include "panel-state.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tc {
namespace {

TEST(LayersPanel, aPressOnTheRowFlipsTheBox) {
    std::vector<std::string> toggled;
    LayersPanel panel([&](std::string_view group) { toggled.emplace_back(group); });
    panel.resize(260, 400);
    panel.show();
    for (std::size_t i = 0; i < LAYER_GROUP_COUNT; ++i) EXPECT_TRUE(panel.checkBox(i)->isChecked());
    QWidget* row = panel.row(2);
    // QTest sends the click to the row widget itself, 4 px in from its right edge, so the box
    // changes only if the row acts on the press.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    EXPECT_FALSE(panel.checkBox(2)->isChecked());
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    EXPECT_TRUE(panel.checkBox(2)->isChecked());
    // Both presses report the same group name, one for off and one for on: the callback says which
    // group was pressed, not its new state.
    EXPECT_EQ(toggled, (std::vector<std::string>{std::string(LAYER_GROUPS[2].group),
                                                 std::string(LAYER_GROUPS[2].group)}));
    // Qt takes a single ampersand in a button's text as a shortcut marker and swallows it, so the
    // label has to hold two.
    EXPECT_EQ(panel.checkBox(3)->text(), "Doors && Windows") << "drawn with one ampersand";
    GroupSwitches off{};
    panel.showSwitches(off);
    EXPECT_FALSE(panel.checkBox(0)->isChecked());
}

// Dark pixels inside the accent-filled square of a switch's indicator: its tick.
int tickPixels(QCheckBox* box) {
    const QImage image = box->grab().toImage();
    // A default QRect is null, and uniting it with a pixel gives that pixel, so the rectangle
    // grows into the bounding box of the matches: pixels (3,4) and (16,17) give x 3 to 16 and y 4
    // to 17.
    QRect fill;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // High green with low red picks out the accent; white and grey pixels have as much red
            // as green and are passed over.
            if (c.green() > 200 && c.red() < 100) fill |= QRect(x, y, 1, 1);
        }
    fill.adjust(3, 3, -3, -3); // the rounded corners blend into the dark background
    int dark = 0;
    // Without accent pixels the null rectangle (0,0) to (-1,-1) has become (3,3) to (-4,-4), so
    // neither loop runs and the count is 0.
    for (int y = fill.top(); y <= fill.bottom(); ++y)
        for (int x = fill.left(); x <= fill.right(); ++x) dark += image.pixelColor(x, y).lightness() < 60;
    return dark;
}

TEST(LayersPanel, anOnSwitchShowsATickNotOnlyAFill) {
    LayersPanel panel({});
    panel.resize(260, 400);
    panel.show();
    // One group is off and the rest are on, so boxes 0 and 1 of the same panel give the two
    // drawings to compare.
    GroupSwitches switches = ALL_GROUPS_ON;
    switches[1] = false;
    panel.showSwitches(switches);
    EXPECT_GT(tickPixels(panel.checkBox(0)), 8);
    EXPECT_EQ(tickPixels(panel.checkBox(1)), 0);
}

// The build plan button is as wide waiting as not, so a layout of the window during the wait
// leaves its text whole afterwards.
TEST(ActionGroup, theBuildPlanButtonsTextIsWholeWhileAndAfterWaiting) {
    ActionGroup group({});
    group.show();
    group.adjustSize();
    // The size at rest is the reference; the layout made while waiting must come out the same.
    const QSize size = group.size();
    QPushButton* button = group.buildPlanButton();
    group.showGenerating(true);
    QApplication::processEvents();
    group.adjustSize(); // the window's layout, run while the request is out
    EXPECT_EQ(group.size(), size);
    // The size hint follows the button's current text, so a width at or above it means that the
    // text is not cut off.
    EXPECT_GE(button->width(), button->sizeHint().width()) << "waiting";
    group.showGenerating(false); // no layout after it
    QApplication::processEvents();
    EXPECT_EQ(button->text(), "Get Build Plan");
    EXPECT_GE(button->width(), button->sizeHint().width()) << "after the wait";
}

TEST(ActionGroup, unavailableUndoAndRedoAreDimmedButStillClickable) {
    int undos = 0, redos = 0;
    ActionGroup group({.undo = [&] { ++undos; }, .redo = [&] { ++redos; }});
    group.show();
    // Both start out dimmed, before any call has said whether there is something to undo or redo.
    EXPECT_DOUBLE_EQ(drawnOpacity(group.undoButton()), 0.4);
    EXPECT_DOUBLE_EQ(drawnOpacity(group.redoButton()), 0.4);
    // The fade is in the icon, not an opacity effect, which left the button undrawn over the 3D
    // view after a resize.
    EXPECT_EQ(group.undoButton()->graphicsEffect(), nullptr);
    const QImage icon = group.undoButton()->icon().pixmap(20, 20).toImage();
    // Smoothed edges are fainter than the strokes, so the highest alpha in the icon stands for its
    // opacity: 0.4 * 255 is 102, and 100 to 104 passes.
    int strongest = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) strongest = std::max(strongest, icon.pixelColor(x, y).alpha());
    EXPECT_NEAR(strongest, 0.4 * 255, 2);
    // A disabled button would swallow this click; the dimmed one must still call its handler.
    QTest::mouseClick(group.undoButton(), Qt::LeftButton);
    EXPECT_EQ(undos, 1);
    // Undo and redo are dimmed separately, so redo has to stay at 0.4 here.
    group.setUndoAvailable(true);
    EXPECT_DOUBLE_EQ(drawnOpacity(group.undoButton()), 1.0);
    EXPECT_DOUBLE_EQ(drawnOpacity(group.redoButton()), 0.4);
    QTest::mouseClick(group.redoButton(), Qt::LeftButton);
    EXPECT_EQ(redos, 1);
    EXPECT_EQ(group.undoButton()->size(), QSize(36, 36));
    EXPECT_EQ(group.controlsButton()->toolTip(), "Controls");
    EXPECT_EQ(group.buildPlanButton()->text(), "Get Build Plan");
    QTest::mouseClick(group.layersButton(), Qt::LeftButton); // no action wired: nothing happens
}

TEST(ViewModeToggle, eachPressSwitchesToTheOtherMode) {
    std::vector<std::string> modes;
    ViewModeToggle toggle([&](std::string_view mode) { modes.emplace_back(mode); });
    toggle.show();
    EXPECT_EQ(toggle.button()->toolTip(), "Toggle Envelope/Framing");
    // Two presses with no setMode between them show that the toggle starts on envelope and keeps
    // its own mode from press to press.
    QTest::mouseClick(toggle.button(), Qt::LeftButton);
    QTest::mouseClick(toggle.button(), Qt::LeftButton);
    EXPECT_EQ(modes, (std::vector<std::string>{"framing", "envelope"}));
    toggle.setMode("framing");
    EXPECT_EQ(toggle.mode(), "framing");
    EXPECT_EQ(modes.size(), 2u) << "showing a mode set elsewhere reports nothing";
}

TEST(PanelRail, highlightsTheOpenPanelAndShowsSelectOnlyWithASelection) {
    std::vector<std::string> opened;
    int bugs = 0;
    PanelRail rail({.togglePanel = [&](std::string_view key) { opened.emplace_back(key); },
                    .fileBugReport = [&] { ++bugs; }});
    rail.show();
    PanelState state;
    rail.showState(state);
    // isVisible is true only when the parents are shown too, so the rail had to be shown first for
    // this to say anything about the button itself.
    EXPECT_FALSE(rail.button("selection")->isVisible());
    state.setSelectionPresent(true);
    // No panel was open, so this toggle opens devtools; the rail is then handed the changed state
    // again to bring its buttons up to date.
    state.toggleRailPanel("devtools");
    rail.showState(state);
    EXPECT_TRUE(rail.button("selection")->isVisible());
    EXPECT_TRUE(rail.button("devtools")->property("marked").toBool());
    EXPECT_FALSE(rail.button("view")->property("marked").toBool());
    QTest::mouseClick(rail.button("view"), Qt::LeftButton);
    QTest::mouseClick(rail.button("bug"), Qt::LeftButton);
    // The bug button has a handler of its own and must not come through togglePanel as a panel
    // key.
    EXPECT_EQ(opened, (std::vector<std::string>{"view"}));
    EXPECT_EQ(bugs, 1);
    EXPECT_EQ(rail.button("bug")->toolTip(), "File Bug Report");
    EXPECT_EQ(rail.button("config"), nullptr) << "no rail button";
    EXPECT_LT(rail.button("designs")->y(), rail.button("view")->y());
    // BUG stands between LAYERS and SETTINGS, SETTINGS last.
    EXPECT_LT(rail.button("view")->y(), rail.button("bug")->y());
    EXPECT_LT(rail.button("bug")->y(), rail.button("devtools")->y());
}

TEST(SelectionPanel, showsTheRowsAsGivenAndReportsEachPress) {
    // Buttons are numbered across the rows: rows[0] gives 0 and 1, rows[1] gives 2, the row
    // without pieces gives none, and rows[3] gives 3. Each piece carries the action that its
    // button must hand back when pressed.
    InspectorPanel panel{"Window (Right wall)",
                         {{"Type",
                           {{PieceStyle::toggle, "Double Hung", true, SetWindowType{0, true}},
                            {PieceStyle::toggle, "Fixed", false, SetWindowType{0, false}}}},
                          {"Sill Height",
                           {{PieceStyle::value, "48\"", false,
                             EditOpeningField{{OpeningType::window, 0}, OpeningField::sill}}}},
                          {"Standard Sizes", {}, true},
                          {"Double Hung", {{PieceStyle::chip, "18×23", true, SetWindowPreset{0, 18, 23}}}}},
                         {},
                         true};
    std::vector<PanelAction> pressed;
    int deletes = 0;
    SelectionPanel widget({.press = [&](const PanelAction& action, QWidget*) { pressed.push_back(action); },
                           .deleteOpening = [&] { ++deletes; }});
    widget.showPanel(panel);
    widget.resize(320, 400);
    widget.show();
    const std::vector<QAbstractButton*>& buttons = widget.buttons();
    ASSERT_EQ(buttons.size(), 5u); // two toggles, the sill, the chip, Delete
    EXPECT_TRUE(buttons[0]->property("marked").toBool());
    EXPECT_FALSE(buttons[1]->property("marked").toBool());
    EXPECT_TRUE(buttons[3]->property("marked").toBool());
    EXPECT_EQ(buttons[4]->text(), "Delete");
    for (QAbstractButton* button : buttons) QTest::mouseClick(button, Qt::LeftButton);
    // Actions compare by value and in press order. Delete goes to deleteOpening instead, so five
    // presses leave four actions here.
    EXPECT_EQ(pressed,
              (std::vector<PanelAction>{panel.rows[0].pieces[0].action, panel.rows[0].pieces[1].action,
                                        panel.rows[1].pieces[0].action, panel.rows[3].pieces[0].action}));
    EXPECT_EQ(deletes, 1);

    // A press may rebuild the panel from inside its own handler, which is measured for its new
    // place at once.
    SelectionPanel rebuilding({.press = [&](const PanelAction&, QWidget*) { rebuilding.showPanel(panel); }});
    // The handler refers to the very widget it was passed to, which works because it runs on a
    // press, after construction has finished.
    rebuilding.showPanel(panel);
    rebuilding.show();
    const int height = rebuilding.contentHeight(320);
    QTest::mouseClick(rebuilding.buttons()[0], Qt::LeftButton);
    // Measured before events run: if the old rows still counted beside the new ones, the height
    // would come out larger than before the press.
    EXPECT_EQ(rebuilding.contentHeight(320), height);
    QApplication::processEvents();
    // Five again and not ten: the rebuild replaces the buttons instead of adding to them.
    EXPECT_EQ(rebuilding.buttons().size(), 5u);
}

TEST(SettingsPanel, marksTheUnitSegmentAndReportsAChoice) {
    std::vector<std::string> chosen;
    SettingsPanel panel({.setUnits = [&](std::string_view u) { chosen.emplace_back(u); }});
    panel.show();
    panel.showUnits("ft");
    EXPECT_TRUE(panel.unitButton("ft")->property("marked").toBool());
    QTest::mouseClick(panel.unitButton("m"), Qt::LeftButton);
    // The press both reports the unit and moves the mark by itself; no showUnits call comes
    // between the click and the checks.
    EXPECT_EQ(chosen, (std::vector<std::string>{"m"}));
    EXPECT_TRUE(panel.unitButton("m")->property("marked").toBool());
    EXPECT_FALSE(panel.unitButton("ft")->property("marked").toBool());
    // A unit without a segment clears the marks instead of leaving the last one standing.
    panel.showUnits("yards");
    for (const char* u : {"ft", "in", "m"})
        EXPECT_FALSE(panel.unitButton(u)->property("marked").toBool()) << u;
    ASSERT_NE(panel.pinButton(), nullptr);
    EXPECT_EQ(panel.pinButton()->toolTip(), "Pin open");
}

TEST(SettingsPanel, shareLinkPutsTheLinkOnTheClipboardAndConfirmsIt) {
    SettingsPanel panel({.stateLink = [] { return std::string("tavish-corrow://open?view=framing"); }});
    panel.show();
    QTest::mouseClick(panel.shareLinkButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tavish-corrow://open?view=framing");
    EXPECT_EQ(panel.shareLinkButton()->text(), "Copied!");
}

TEST(SettingsPanel, devToolButtonsReportPressesAndFollowTheAids) {
    std::vector<std::string> pressed;
    SettingsPanel panel({.toggleLabels = [&] { pressed.emplace_back("labels"); },
                         .toggleDimension = [&] { pressed.emplace_back("dimension"); },
                         .clearDimensions = [&] { pressed.emplace_back("clear"); },
                         .toggleGrid = [&] { pressed.emplace_back("grid"); }});
    panel.show();
    // These are the texts before any show call. After showLabels(false) and showMeasuring({}) the
    // same two buttons carry a symbol in front, so both forms are pinned.
    EXPECT_EQ(panel.labelsButton()->text(), "2x Labels");
    EXPECT_EQ(panel.dimensionButton()->text(), "Dimension");
    EXPECT_FALSE(panel.clearDimensionsButton()->isVisible());
    EXPECT_EQ(panel.gridButton()->text(), "Grid: Off");

    panel.showLabels(true);
    // A text given here replaces the dimension button's own and brings out the clear button; an
    // empty one, as further down, undoes both.
    panel.showMeasuring(QString::fromUtf8("📏 Pick 2nd point…"));
    panel.showGrid(true);
    EXPECT_EQ(panel.labelsButton()->text(), QString::fromUtf8("🏷 Hide Labels"));
    EXPECT_EQ(panel.dimensionButton()->text(), QString::fromUtf8("📏 Pick 2nd point…"));
    EXPECT_TRUE(panel.clearDimensionsButton()->isVisible());
    EXPECT_EQ(panel.gridButton()->text(), "Grid: On");
    // The presses come while measuring is shown, because the clear button is hidden at other
    // times.
    for (QPushButton* button :
         {panel.labelsButton(), panel.dimensionButton(), panel.clearDimensionsButton(), panel.gridButton()})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed, (std::vector<std::string>{"labels", "dimension", "clear", "grid"}));

    panel.showLabels(false);
    panel.showMeasuring({});
    EXPECT_EQ(panel.labelsButton()->text(), QString::fromUtf8("🏷 2x Labels"));
    EXPECT_EQ(panel.dimensionButton()->text(), QString::fromUtf8("📏 Dimension"));
    EXPECT_FALSE(panel.clearDimensionsButton()->isVisible());
}

TEST(MaterialsTable, readsRowsOnlyWhileShownAndKeepsTheButtonAcrossRefreshes) {
    // No value means that there are no materials to list yet, which the table shows as a hint
    // line. The reader returns the current rows at each call, so a change to them appears after
    // the next refresh.
    std::optional<std::vector<MaterialsRow>> rows;
    int reads = 0, buildPlans = 0;
    MaterialsTable table(
        [&] {
            ++reads;
            return rows;
        },
        [&] {
            ++buildPlans;
            // Dereferences the optional, so rows must hold a value before the button is pressed.
            rows->push_back({"Joist hangers", "12"});
        });
    auto texts = [&] {
        QApplication::processEvents(); // rows added to a shown table appear once events run
        QStringList out;
        // isVisibleTo asks whether a label would show with the table, so labels that the table has
        // hidden are left out of the list.
        for (QLabel* label : table.findChildren<QLabel*>())
            if (label->isVisibleTo(&table)) out << label->text();
        return out;
    };
    table.refresh(); // hidden: nothing is read
    EXPECT_EQ(reads, 0);
    // The refresh before this was skipped, so the hint has to be there through showing the table,
    // without another refresh call.
    table.show();
    EXPECT_EQ(texts(), QStringList{"Adjust design to see materials..."});
    rows = std::vector<MaterialsRow>{{"2x4 lumber", "38 pcs"}, {"Siding (T1-11)", "13 sheets"}};
    table.refresh();
    QStringList shown = texts();
    EXPECT_FALSE(shown.contains("Adjust design to see materials..."));
    EXPECT_TRUE(shown.contains("Item") && shown.contains("Qty") && shown.contains("13 sheets"));
    QPushButton* button = table.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Get Build Plan");
    // The click leads to a refresh, as a rebuild would; the button it runs in must survive it.
    QObject::connect(button, &QPushButton::clicked, &table, [&] { table.refresh(); });
    // Within this one click the build plan handler adds the Joist hangers row and the refresh
    // connected above reads it. Destroying the button there would pull it away from under its own
    // signal.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(buildPlans, 1);
    // Compares addresses: an equal button made anew would not do.
    EXPECT_EQ(table.findChild<QPushButton*>(), button);
    EXPECT_TRUE(texts().contains("Joist hangers"));
}

TEST(Pickers, marksTheChoiceInPlaceAndReportsPresses) {
    std::vector<std::string> picked;
    RoofPicker roof([&](std::string_view id) { picked.emplace_back(id); });
    roof.show();
    // The cards are kept by pointer so that the checks after refresh can tell a re-marked card
    // from a replaced one.
    QPushButton* gable = roof.card("gable");
    QPushButton* shed = roof.card("shed");
    EXPECT_TRUE(gable->property("marked").toBool());
    QTest::mouseClick(shed, Qt::LeftButton);
    EXPECT_EQ(picked, (std::vector<std::string>{"shed"}));
    // A copy of the defaults with just the roof changed; refresh takes the mark from the design it
    // is given.
    ShedConfig design = DEFAULTS;
    design["ROOF_TYPE"] = "shed";
    roof.refresh(design);
    EXPECT_EQ(roof.card("shed"), shed) << "the same cards are only re-marked";
    EXPECT_TRUE(shed->property("marked").toBool());
    EXPECT_FALSE(gable->property("marked").toBool());

    TemplateGrid templates({});
    // The grid is never shown here: the mark is a property and can be read without drawing.
    EXPECT_TRUE(templates.card("garden-shed")->property("marked").toBool());
    templates.markTemplate("workshop");
    EXPECT_TRUE(templates.card("workshop")->property("marked").toBool());
    EXPECT_FALSE(templates.card("garden-shed")->property("marked").toBool());
}

TEST(Pickers, titlesAloneAreCentredAndTheLastCardFillsItsRow) {
    RoofPicker roof({});
    roof.resize(300, 100);
    roof.show();
    QLabel* title = roof.card("gable")->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    // The alignment holds horizontal and vertical flags together, so the test masks out one flag
    // instead of comparing the whole value.
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

    TemplateGrid templates({});
    templates.resize(300, 600);
    templates.show();
    // The widths below are settled by the layout, which needs the event loop to run after show.
    QApplication::processEvents();
    // Half as wide again is the dividing line. Ignoring margins, a 300 px grid has cards of 150
    // and a spanning one of 300, with the limit at 225.
    const QPushButton* first = templates.card(TEMPLATES.front().id);
    const QPushButton* last = templates.card(TEMPLATES.back().id);
    // The grid has two columns: an odd last card spans both, an even one shares its row.
    if constexpr (TEMPLATES.size() % 2 == 1)
        EXPECT_GT(last->width(), first->width() * 3 / 2) << "the last card spans both columns";
    else
        EXPECT_EQ(last->width(), first->width()) << "the last card shares its row";
}

TEST(HelpPopover, aPressHidesIt) {
    int hidden = 0;
    HelpPopover help([&] { ++hidden; });
    help.show();
    QStringList texts;
    for (QLabel* label : help.findChildren<QLabel*>()) texts << label->text();
    EXPECT_EQ(texts.size(), 15);
    // findChildren lists direct children in the order they were added, so the heading comes first.
    EXPECT_EQ(texts.front(), "CONTROLS");
    // Linux names the undo keys as its keyboards do.
    EXPECT_TRUE(texts.contains("Ctrl+Z") && texts.contains("Ctrl+Shift+Z"));
    // These are the symbols of Mac keyboards. filter keeps texts that contain the symbol, so it
    // would also find one inside a key combination.
    EXPECT_FALSE(texts.filter("⌘").size() || texts.filter("⇧").size());
    QTest::mouseClick(&help, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(hidden, 1);
}

TEST(RefMenu, picksEnabledItemsOnlyAndClosesOutside) {
    QWidget window;
    window.resize(800, 600);
    auto* dropdown = new QPushButton("Left", &window);
    // Ends flush with the window's right edge at 800, so a menu lined up with its left edge at 780
    // would run out of the window.
    dropdown->setGeometry(780, 20, 20, 20);
    markAsRefDropdown(dropdown);
    auto* elsewhere = new QWidget(&window);
    elsewhere->setGeometry(0, 300, 100, 100);
    RefMenu* menu = new RefMenu(&window);
    window.show();
    std::vector<std::string> picks;
    // Left is the marked choice and can be picked; Center is unmarked and disabled.
    auto open = [&] {
        menu->open(
            {{"left", "Left", true, false}, {"center", "Center", false, true}},
            [&](const std::string& v) { picks.push_back(v); }, dropdown);
    };
    open();
    // The drop-down ends at 20 + 20 = 40 and the menu starts 4 px below it.
    EXPECT_EQ(menu->geometry().top(), 44);
    // QRect::right() is left + width - 1, so one is added to get the true edge, which must be 792.
    EXPECT_EQ(menu->geometry().right() + 1, 800 - 8) << "pulled in from the right edge";
    EXPECT_TRUE(menu->itemButtons()[0]->property("marked").toBool());
    // A press on the disabled item reports nothing and leaves the menu open for the steps that
    // follow.
    QTest::mouseClick(menu->itemButtons()[1], Qt::LeftButton);
    EXPECT_TRUE(picks.empty());
    QTest::mouseClick(dropdown, Qt::LeftButton);
    EXPECT_TRUE(menu->isOpen()) << "its drop-down does not count as outside";
    QTest::mouseClick(menu->itemButtons()[0], Qt::LeftButton);
    EXPECT_EQ(picks, (std::vector<std::string>{"left"}));
    EXPECT_FALSE(menu->isOpen());
    open();
    // The press lands on a sibling of the menu, so the menu has to notice clicks that are not sent
    // to it.
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_FALSE(menu->isOpen());
}

} // namespace
} // namespace tc
