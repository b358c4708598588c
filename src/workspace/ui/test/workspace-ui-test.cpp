// The workspace in a real window under X: parameter drags, the undo keys, the undo buttons, the
// layers panel, the openings question, the selection and the exports, driven through the widgets and
// the controller.
#include "click-pick.h"
#include "design-library-ui.h"
#include "document-export-ui.h"
#include "event-loop.h"
#include "fake-http-client.h"
#include "gl-test-application.h"
#include "issue-tools.h"
#include "scripted-prompts.h"
#include "structure-ui.h"
#include "viewport-widget.h"
#include "widgets/action-group.h"
#include "widgets/assistant-panel.h"
#include "widgets/compare-panel.h"
#include "widgets/confirm-dialog.h"
#include "widgets/customize-sidebar.h"
#include "widgets/designs-panel.h"
#include "widgets/name-bar.h"
#include "widgets/panel-rail.h"
#include "widgets/selection-panel.h"
#include "widgets/settings-panel.h"
#include "widgets/shed-dropdown.h"
#include "widgets/structure-panel.h"
#include "widgets/structure-settings.h"
#include "window-prompts.h"
#include "workspace-ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace tc {
namespace {

using test::Prompt;

struct Workspace : ::testing::Test {
    std::unique_ptr<QMainWindow> owner;
    ViewportWidget* viewport = nullptr;
    MemoryKeyValueStore store;
    test::FakeHttpClient service;  // answers the workspace's own requests (the assistant's)
    test::ScriptedPrompts prompts; // every box the workspace raises
    std::unique_ptr<WorkspaceUi> ui;

    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        owner = std::make_unique<QMainWindow>();
        QMainWindow& window = *owner;
        viewport = new ViewportWidget(&window);
        window.resize(1400, 900);
        window.setCentralWidget(viewport);
        ui =
            std::make_unique<WorkspaceUi>(window, *viewport, store, ControllerHooks{}, nullptr,
                                          WorkspaceService{.client = &service, .fixedAddress = {}}, &prompts);
        ui->start();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        EXPECT_TRUE(prompts.finished()) << "a scripted prompt never came";
        ui.reset();
        owner.reset();
    }
    QMainWindow& window() { return *owner; }
    AppController& app() { return ui->controller(); }
    double modelWidthFt() {
        Bounds b = modelBounds(viewport->layerObjects());
        return b.max.x - b.min.x;
    }
};

// What the window shows: its overlays (shown or hidden, and where) and the texts of its visible
// labels, sorted.
std::vector<std::string> shownInWindow(QWidget& window) {
    std::vector<std::string> shown;
    for (QObject* child : window.children()) {
        if (!child->isWidgetType()) continue;
        const QWidget* overlay = static_cast<QWidget*>(child);
        const QRect r = overlay->geometry();
        shown.push_back(
            QString("%1 %2 at %3,%4 %5x%6")
                .arg(overlay->isVisible() ? "shown" : "hidden", overlay->metaObject()->className())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .toStdString());
    }
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            shown.push_back("label " + label->text().toStdString());
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The items of sorted `a` that sorted `b` lacks, counting repeats.
std::vector<std::string> lackedBy(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// "New shed" as the host does it: the workspace ends and starts again, from the defaults, in
// the same window. The window is then as at a fresh start, and its displays follow the new design.
TEST_F(Workspace, newShedLeavesTheWindowAsAFreshStartDoes) {
    QTest::qWait(100);
    const std::vector<std::string> fresh = shownInWindow(window());
    ASSERT_TRUE(contains(fresh, "label 10' × 16'"));
    app().selectTemplate("workshop");
    app().chooseRoofType("shed");
    QTest::qWait(600); // the displays catch up

    ui->shutdown();
    ui.reset();
    ui = std::make_unique<WorkspaceUi>(window(), *viewport, store, ControllerHooks{}, nullptr,
                                       WorkspaceService{.client = &service, .fixedAddress = {}}, &prompts);
    ui->start(nullptr, false);
    QTest::qWait(100);
    const std::vector<std::string> again = shownInWindow(window());
    EXPECT_EQ(lackedBy(fresh, again), std::vector<std::string>{}) << "missing after New shed";
    EXPECT_EQ(lackedBy(again, fresh), std::vector<std::string>{}) << "left over from before";
    EXPECT_DOUBLE_EQ(drawnOpacity(ui->actionGroup()->undoButton()), UNAVAILABLE_OPACITY);

    app().updateParam("WIDTH", "12");
    EXPECT_TRUE(QTest::qWaitFor([&] { return contains(shownInWindow(window()), "label 12' × 16'"); }, 5000));
    EXPECT_FALSE(contains(shownInWindow(window()), "label 10' × 16'"));
}

TEST_F(Workspace, aDragIsOneUndoStepAndCtrlZUndoesIt) {
    double before = modelWidthFt();
    // No release comes between the steps, so the four updates belong to one drag and share one
    // undo step.
    for (const char* w : {"11", "12", "13", "14"}) app().updateParam("WIDTH", w);
    // From 10 to 14 the model grows by 4 ft; the bound of 3.9 leaves room for rounding.
    EXPECT_GT(modelWidthFt(), before + 3.9);
    // The release ends the drag, so later changes would start a step of their own.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(900, 450));
    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    // One undo goes back to 10, the width before the drag, and not to 13, the step before the
    // last. The redo below likewise returns straight to 14.
    EXPECT_EQ(app().currentConfig()["WIDTH"], 10);
    EXPECT_NEAR(modelWidthFt(), before, 1e-3);
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app().currentConfig()["WIDTH"], 14);
}

TEST_F(Workspace, aClickSelectsTheDoorAndTheDeleteKeyRemovesIt) {
    QTest::qWait(300); // the camera at rest
    // A pixel over the door, found with the pick the view uses.
    const PixelRect view{0, 0, double(viewport->width()), double(viewport->height())};
    const RebuildFacts facts = rebuildFactsOf(generateShed(app().currentConfig()));
    std::optional<QPoint> door;
    for (int y = 10; y < viewport->height() && !door; y += 20)
        for (int x = 10; x < viewport->width() && !door; x += 20) {
            auto hit = pickSelection(viewport->layerObjects(), viewport->camera(), view,
                                     {double(x), double(y)}, app().currentConfig(), facts);
            if (hit && hit->type == SelectionType::door) door = QPoint(x, y);
        }
    ASSERT_TRUE(door);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, *door);
    ASSERT_TRUE(ui->inspector().selection());
    EXPECT_EQ(ui->inspector().selection()->label, "Door (Front wall)");
    EXPECT_TRUE(ui->selectionPanel()->isVisible());
    EXPECT_TRUE(ui->rail()->button("selection")->isVisible());

    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_Delete);
    EXPECT_TRUE(app().currentConfig()["DOORS"].empty());
    EXPECT_FALSE(ui->inspector().selection());
    EXPECT_FALSE(ui->selectionPanel()->isVisible());
    EXPECT_FALSE(ui->rail()->button("selection")->isVisible());
}

TEST_F(Workspace, namingTheShedSavesItAndAnEditDetachesIt) {
    NameBar* bar = ui->library().nameBar();
    // The label turns into an edit field on a click; an unnamed shed offers a name made from its
    // size.
    QTest::mouseClick(bar->nameLabel(), Qt::LeftButton);
    ASSERT_TRUE(bar->field()->isVisible());
    EXPECT_EQ(bar->field()->text(), "10x16 Shed");
    // The typed text must replace the suggested name, not follow it, as the label is later
    // expected to read just "Garden A".
    QTest::keyClicks(bar->field(), "Garden A");
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_FALSE(bar->field()->isVisible());
    DesignLibrary& library = ui->library().library();
    ASSERT_EQ(library.designs().designs.size(), 1u);
    EXPECT_TRUE(library.currentDesignId());
    EXPECT_EQ(bar->nameLabel()->text(), "Garden A");
    // There is nothing new to save while the shown shed is the stored record, so the button comes
    // back only after an edit.
    EXPECT_FALSE(ui->library().panel()->saveButton()->isEnabled()) << "viewing the saved design";

    app().updateParam("WIDTH", "12");
    EXPECT_FALSE(library.currentDesignId());
    EXPECT_TRUE(ui->library().panel()->saveButton()->isEnabled());
    // The edit changes the live design to 12 while the record stays at 10, so detaching must not
    // write the edit back.
    EXPECT_EQ(library.designs().designs[0].config["WIDTH"], 10) << "the saved record keeps its state";
}

// An edited copy of a saved design named again as it stands is a second design with a name of
// its own: the dropdown never lists two rows with one name.
TEST_F(Workspace, anEditedCopySavedUnderItsNameGetsANameOfItsOwn) {
    NameBar* bar = ui->library().nameBar();
    auto nameThroughTheBar = [&](const char* typed) {
        QTest::mouseClick(bar->nameLabel(), Qt::LeftButton);
        ASSERT_TRUE(bar->field()->isVisible());
        if (typed) {
            bar->field()->selectAll();
            QTest::keyClicks(bar->field(), typed);
        }
        QTest::keyClick(bar->field(), Qt::Key_Return);
    };
    nameThroughTheBar("Garden Workshop");
    app().updateParam("WIDTH", "12");
    nameThroughTheBar(nullptr); // the field opens with the name it shows
    DesignLibrary& library = ui->library().library();
    std::vector<std::string> names;
    for (const SavedDesign& design : library.designs().designs) names.push_back(design.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Garden Workshop", "Garden Workshop (2)"}));
    EXPECT_EQ(bar->nameLabel()->text(), "Garden Workshop (2)");
}

TEST_F(Workspace, compareWithCurrentOpensThePanelFromTheDesignsPanelAndTheDropdown) {
    DesignLibraryUi& library = ui->library();
    ASSERT_TRUE(library.library().commitShedName("Garden A").ok());
    ComparePanel* panel = library.comparePanel();
    auto compareButton = [](QWidget* parent) -> QPushButton* {
        for (QPushButton* button : parent->findChildren<QPushButton*>())
            if (button->toolTip() == "Compare with current" && !button->parentWidget()->isHidden())
                return button;
        return nullptr;
    };
    EXPECT_FALSE(compareButton(library.panel())) << "the active design is the current shed";
    app().updateParam("WIDTH", "12");
    auto shownTexts = [panel] {
        QStringList texts;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisibleTo(panel)) texts << label->text();
        return texts;
    };

    // From the designs panel: the saved 10 ft design against the current 12 ft one.
    QPushButton* inPanel = compareButton(library.panel());
    ASSERT_TRUE(inPanel);
    EXPECT_FALSE(panel->isVisible());
    inPanel->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_GT(panel->differenceRows(), 0);
    const QStringList texts = shownTexts();
    for (const char* text : {"Size", "10' × 16'", "12' × 16'", "Estimate total"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_TRUE(texts.filter("Garden A", Qt::CaseInsensitive).size() >= 2)
        << "the title and the saved column";
    EXPECT_TRUE(window().rect().contains(panel->geometry())) << "inside the window";
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());

    // From the dropdown, which closes as the panel opens.
    QTest::mouseClick(library.nameBar()->caret(), Qt::LeftButton);
    ASSERT_TRUE(library.dropdown()->isOpen());
    QPushButton* inDropdown = compareButton(library.dropdown());
    ASSERT_TRUE(inDropdown);
    QTest::mouseClick(inDropdown, Qt::LeftButton);
    EXPECT_FALSE(library.dropdown()->isOpen());
    EXPECT_TRUE(panel->isVisible());

    // The open panel follows the live design.
    app().updateParam("DEPTH", "20");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTexts().contains("12' × 20'"); }, 5000));
}

TEST_F(Workspace, ctrlZInATextFieldIsLeftToTheField) {
    app().updateParam("DEPTH", "20");
    auto* field = new QLineEdit(&window());
    field->show();
    field->setFocus();
    // The key goes to the focused field, which has its own undo. If the window took it as well,
    // the depth would fall from 20 back to 16.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app().currentConfig()["DEPTH"], 20);
}

TEST_F(Workspace, theUndoButtonsFollowTheHistory) {
    ActionGroup* actions = ui->actionGroup();
    ASSERT_NE(actions, nullptr);
    // The drawn opacity is checked because that is what the user sees: with an empty history the
    // undo button is faded.
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->undoButton()), UNAVAILABLE_OPACITY);
    app().chooseRoofType("shed");
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->undoButton()), 1.0);
    QTest::mouseClick(actions->undoButton(), Qt::LeftButton);
    // The roof goes back to the default gable, and the undone choice now waits in redo, which
    // lights that button.
    EXPECT_EQ(app().currentConfig()["ROOF_TYPE"], "gable");
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->redoButton()), 1.0);
}

TEST_F(Workspace, aPressInTheViewClosesTheLayersPanelButNotTheSidebar) {
    ASSERT_TRUE(ui->panels().customizeExpanded()); // a landscape window opens it
    ActionGroup* actions = ui->actionGroup();
    QTest::mouseClick(actions->layersButton(), Qt::LeftButton);
    EXPECT_TRUE(ui->panels().isShown("view"));
    // The point lies in the open view, to the right of the sidebar, so the press lands on the 3D
    // view and not on a panel.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(900, 450));
    EXPECT_FALSE(ui->panels().isShown("view"));
    EXPECT_TRUE(ui->panels().customizeExpanded());
}

TEST_F(Workspace, theRailOpensTheSettingsPanelBesideTheSidebar) {
    QToolButton* settings = ui->rail()->button("devtools");
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings, Qt::LeftButton);
    ASSERT_TRUE(ui->panels().isShown("devtools"));
    QWidget* panel = ui->settingsPanel();
    EXPECT_TRUE(panel->isVisible());
    // The rail and the 320 pixel sidebar stay uncovered, so the panel's left edge must be at or
    // beyond both.
    EXPECT_GE(panel->x(), RAIL_WIDTH + 320);
    EXPECT_GT(panel->height(), 100);
    // The same rail button closes the panel it opened.
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

// At any window height the settings panel ends inside the window: scrolled to its end, its last
// section and the service address field are in view.
TEST_F(Workspace, theBottomOfTheSettingsPanelCanBeReachedAtAnyHeight) {
    QTest::mouseClick(ui->rail()->button("devtools"), Qt::LeftButton);
    auto* settings = static_cast<SettingsPanel*>(ui->settingsPanel());
    auto* scroll = settings->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (int height : {600, 900, 1000}) {
        SCOPED_TRACE(height);
        window().resize(1400, height);
        QTest::qWait(50);
        EXPECT_LE(settings->geometry().bottom(), window().height() - 1) << "the panel ends inside the window";
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(20);
        QLineEdit* field = settings->serviceAddressField();
        const QRect inWindow(field->mapTo(&window(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(window().rect().contains(inWindow)) << "the field at y " << inWindow.y();
        EXPECT_TRUE(field->visibleRegion().boundingRect().height() == field->height()) << "not clipped";
    }
}

// Will it stand: the badge follows the loads typed in the settings panel, the Structure panel's
// fix is one undo step that brings the badge back, and the inspector shows the roof's rafters.
// With TC_STRUCTURE_SHOTS set to a folder, the window is saved there at each stage for a look.
TEST_F(Workspace, theStructureBadgePanelFixAndInspectorLineFollowTheLoads) {
    auto shot = [&](const char* name) {
        if (const char* folder = std::getenv("TC_STRUCTURE_SHOTS"))
            window().grab().save(QDir(folder).filePath(name));
    };
    StructureUi& structure = ui->structure();
    QPushButton* badge = ui->sidebar()->structureBadge();
    ASSERT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text().toStdString(), "Structure ✓");
    shot("01-badge-pass.png");

    QTest::mouseClick(ui->rail()->button("devtools"), Qt::LeftButton);
    StructureSettings* settings = structure.settings();
    settings->field(0)->setText("70");
    emit settings->field(0)->editingFinished();
    EXPECT_TRUE(settings->problem()->isHidden());
    EXPECT_EQ(structure.status().loads().groundSnowPsf, 70);
    EXPECT_TRUE(store.get(STRUCTURE_LOADS_STORE_KEY).has_value());
    EXPECT_EQ(badge->text().toStdString(), "1 failing");
    for (QScrollArea* scroll : ui->settingsPanel()->findChildren<QScrollArea*>())
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    shot("02-settings-70psf.png");
    QTest::mouseClick(ui->rail()->button("devtools"), Qt::LeftButton);

    QTest::mouseClick(badge, Qt::LeftButton);
    StructurePanel* panel = structure.panel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->disclaimer()->text().toStdString(), structureDisclaimer());
    shot("03-panel-70psf.png");
    ASSERT_EQ(panel->fixButtons().size(), 1u);
    QTest::mouseClick(panel->fixButtons()[0], Qt::LeftButton);
    EXPECT_EQ(app().currentConfig()["SKID_SUPPORT_SPACING"], 5);
    EXPECT_EQ(badge->text().toStdString(), "Structure ✓");
    EXPECT_TRUE(panel->fixButtons().empty()) << "the panel shows the checks of the fixed design";
    QApplication::processEvents();
    ASSERT_EQ(panel->verdicts().size(), 7u);
    for (const QLabel* verdict : panel->verdicts()) {
        EXPECT_EQ(verdict->text().toStdString(), "Pass");
        EXPECT_TRUE(verdict->isVisible());
    }
    // Raising a widget moves it to the end of its parent's children, the top of the stack.
    const QObjectList& stack = window().children();
    EXPECT_GT(stack.indexOf(panel), stack.indexOf(ui->sidebar()))
        << "the panel stays above the sidebar the rebuild laid out again";
    shot("04-panel-fixed.png");
    app().doUndo();
    EXPECT_FALSE(app().currentConfig().contains("SKID_SUPPORT_SPACING")) << "the fix is one undo step";
    EXPECT_EQ(badge->text().toStdString(), "1 failing");
    QTest::keyClick(panel, Qt::Key_Escape);

    ui->inspector().select(roofRecord());
    ASSERT_TRUE(ui->selectionPanel()->isVisible());
    bool rafters = false;
    for (const QLabel* label : ui->selectionPanel()->findChildren<QLabel*>())
        rafters |= label->text().startsWith("2x6 · 59 % · Pass");
    EXPECT_TRUE(rafters) << "the roof's panel shows its rafters' check";
    shot("05-inspector-roof.png");
    ui->inspector().select(wallRecord(app().currentConfig(), "south"));
    bool header = false;
    for (const QLabel* label : ui->selectionPanel()->findChildren<QLabel*>())
        header |= label->text().startsWith("(2) 2x6 \u00b7");
    EXPECT_TRUE(header) << "the front wall's panel shows its door's header check";
    shot("06-inspector-front-wall.png");
}

// The flag banner stands clear of the settings panel it was started from where the window leaves
// room beside it, and never covers its header and pin.
TEST_F(Workspace, theFlagBannerLeavesTheSettingsPanelUncovered) {
    QTest::mouseClick(ui->rail()->button("devtools"), Qt::LeftButton);
    QWidget* settings = ui->settingsPanel();
    QPushButton* flag = nullptr;
    for (QPushButton* button : settings->findChildren<QPushButton*>())
        if (button->text() == "Flag Issue") flag = button;
    ASSERT_NE(flag, nullptr);
    flag->click();
    QWidget* banner = ui->issueTools()->banner();
    ASSERT_TRUE(banner->isVisible());
    QPushButton* pin = static_cast<SettingsPanel*>(settings)->pinButton();
    ASSERT_NE(pin, nullptr);
    for (int width : {1400, 1200, 1000, 800}) {
        SCOPED_TRACE(width);
        window().resize(width, 900);
        QTest::qWait(50);
        ASSERT_TRUE(settings->isVisible());
        const QRect header(settings->geometry().topLeft(),
                           QSize(settings->width(), pin->geometry().bottom() + 8));
        EXPECT_FALSE(banner->geometry().intersects(header));
        if (width >= 1200) {
            EXPECT_FALSE(banner->geometry().intersects(settings->geometry()));
        }
        EXPECT_TRUE(window().rect().contains(banner->geometry()));
    }
    ui->issueTools()->cancelFlagIssue();
}

// The addresses typed in the settings panel: each is stored under its own key once it is an http or
// https address (or empty, for none); anything else stays unstored with the reason under the field.
TEST_F(Workspace, typedAddressesAreStoredOnlyWhenTheyCanBeOpened) {
    auto* settings = static_cast<SettingsPanel*>(ui->settingsPanel());
    struct Case {
        QLineEdit* field;
        std::string_view key;
    };
    // Each field starts with no stored value, so the first check can tell a refused address from
    // one that was never typed.
    for (const Case& c : {Case{settings->serviceAddressField(), SERVICE_ADDRESS_STORE_KEY},
                          Case{settings->newIssuePageField(), ISSUE_NEW_PAGE_STORE_KEY},
                          Case{settings->issueListField(), ISSUE_LIST_PAGE_STORE_KEY}}) {
        QLabel* problem = settings->problemUnder(c.field);
        ASSERT_NE(problem, nullptr);
        c.field->setText("javascript:alert(1)");
        // setText() does not send this signal, so the test sends it as leaving the field or
        // pressing Return would.
        emit c.field->editingFinished();
        EXPECT_FALSE(store.get(c.key).has_value()) << c.key;
        EXPECT_FALSE(problem->text().isEmpty()) << c.key;
        // The spaces around the address are typed on purpose: the stored value must come without
        // them, and the earlier reason must disappear.
        c.field->setText("  https://tracker.example/issues  ");
        emit c.field->editingFinished();
        EXPECT_EQ(store.get(c.key), "https://tracker.example/issues") << c.key;
        EXPECT_TRUE(problem->text().isEmpty()) << c.key;
        c.field->clear();
        emit c.field->editingFinished();
        // Clearing the field stores an empty value and does not remove the key, so the store still
        // answers with a string.
        EXPECT_EQ(store.get(c.key), "") << c.key;
    }
}

TEST_F(Workspace, aViewSetThroughTheWindowSurvivesTheRebuildsAfterIt) {
    app().setView("framing");
    // The group flags are read by position, so the roof's index is looked up by name.
    const std::size_t roof = *layerGroupIndex("roof");
    app().toggleLayerGroup("roof");
    // The width change rebuilds the model, and the new objects must take over the mode and the
    // hidden group set before it.
    app().updateParam("WIDTH", "13");
    EXPECT_EQ(viewport->scene().viewState().mode, ViewMode::framing);
    EXPECT_FALSE(viewport->scene().viewState().groups[roof]);
    for (const LayerObject& object : viewport->layerObjects())
        EXPECT_TRUE(object.partName != "rafters" || !object.visible);
    // The controller and the scene each hold the flags, and they must agree after the rebuild.
    EXPECT_EQ(app().viewState().groups, viewport->scene().viewState().groups);
}

TEST_F(Workspace, theFKeyFramesTheShedAndTheControllerKeepsTheCamera) {
    // A pose about 134.6 units from its target: the differences are 85, -88 and 56. Framing must
    // bring the camera closer than that.
    viewport->setCameraPose({{90, -80, 60}, {5, 8, 4}});
    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_F);
    const CameraPose framed = viewport->cameraPose();
    EXPECT_LT(length(framed.position - framed.target), length(Vec3{90, -80, 60} - Vec3{5, 8, 4}));
    // The controller learns of the new pose some time after the key press, so the test waits for
    // it instead of reading at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().viewState().camera == framed; }, 5000));
}

// Through the window's own prompts: the question is the window's overlay, which never blocks.
TEST_F(Workspace, shrinkingUnderADoubleDoorAsksAndUndoChangeRestores) {
    ui.reset();
    ui = std::make_unique<WorkspaceUi>(window(), *viewport, store);
    ui->start();
    app().selectTemplate("workshop");
    for (const char* w : {"8", "6", "5"}) app().updateParam("WIDTH", w);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(900, 450));
    // The fit check runs 300 ms after the last step.
    QPushButton* cancel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QPushButton* b : window().findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == "Undo Change") cancel = b;
            return cancel != nullptr;
        },
        10000));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(app().currentConfig()["WIDTH"], 12);
}

// The settings panel's exports, with the save dialog answered by the test: the suggested names,
// the files, the analytics events, and a view left as it was.
TEST_F(Workspace, theScreenshotBuildPlanModelAndElevationsAreSavedWhereTheUserChose) {
    std::vector<std::string> events;
    ui.reset();
    ui = std::make_unique<WorkspaceUi>(
        window(), *viewport, store,
        ControllerHooks{.track =
                            [&](std::string_view event, const Json& properties) {
                                events.push_back(std::string(event) + " " + properties.dump());
                            }},
        nullptr, WorkspaceService{}, &prompts);
    ui->start();
    QTest::qWait(50);
    events.clear(); // app_opened
    QTemporaryDir folder;
    std::vector<QString> opened;
    DocumentExportUi exports(app(), *viewport, prompts, ServiceAccess{}, {},
                             DocumentDesktop{.openFile = [&](const QString& path) {
                                 opened.push_back(path);
                                 return true;
                             }});
    const ViewState before = app().viewState();
    // The user saves under `name`; the notice that it was saved is closed with OK.
    auto answer = [&](const char* name) {
        prompts.expect(Prompt::saveFileName, folder.filePath(name).toStdString());
        prompts.expect(Prompt::notice);
        return folder.filePath(name);
    };

    prompts.expect(Prompt::saveFileName); // cancelled: nothing saved, nothing raised
    exports.exportScreenshot();
    answer("view.png");
    exports.exportScreenshot();
    EXPECT_EQ(QImage(folder.filePath("view.png")).size(), viewport->drawingSize());

    QFile plan(answer("plan.pdf"));
    exports.exportBuildPlan();
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plan.read(5) == "%PDF-");

    // The complete plan, made offline: the seventeen pages and more.
    QFile complete(answer("complete.pdf"));
    exports.exportCompletePlan();
    ASSERT_TRUE(complete.open(QIODevice::ReadOnly));
    EXPECT_TRUE(complete.read(5) == "%PDF-");
    EXPECT_GT(complete.size(), plan.size());

    QFile model(answer("shed.glb"));
    exports.exportModel();
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    EXPECT_TRUE(model.read(4) == "glTF");

    QFile elevations(folder.filePath("walls.dxf"));
    prompts.expect(Prompt::saveFileName, elevations.fileName().toStdString());
    prompts.expect(Prompt::notice, "Open Folder");
    exports.exportElevations();
    ASSERT_TRUE(elevations.open(QIODevice::ReadOnly));
    EXPECT_TRUE(elevations.readAll().contains("Front wall framing"));

    QFile labels(answer("labels.pdf"));
    exports.exportLabels();
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    EXPECT_TRUE(labels.read(5) == "%PDF-");

    std::vector<QString> suggested;
    for (const std::string& path : prompts.texts(Prompt::saveFileName))
        suggested.push_back(QFileInfo(QString::fromStdString(path)).fileName());
    EXPECT_EQ(suggested, (std::vector<QString>{"tavish-corrow-10x16.png", "tavish-corrow-10x16.png",
                                               "10x16_shed_build_plan.pdf", "10x16_shed_complete_plan.pdf",
                                               "tavish-corrow-10x16.glb",
                                               "tavish-corrow-elevations-10x16.dxf",
                                               "tavish-corrow-labels-10x16.pdf"}));
    const std::string in = " in " + QDir(folder.path()).absolutePath().toStdString() + ".";
    EXPECT_EQ(prompts.texts(Prompt::notice),
              (std::vector<std::string>{"Saved view.png" + in, "Saved plan.pdf" + in,
                                        "Saved complete.pdf" + in, "Saved shed.glb" + in,
                                        "Saved walls.dxf" + in, "Saved labels.pdf" + in}));
    EXPECT_EQ(opened, std::vector<QString>{QDir(folder.path()).absolutePath()}) << "Open Folder";
    EXPECT_EQ(events, (std::vector<std::string>{"export_screenshot {}",
                                                R"(export_pdf {"width":10.0,"depth":16.0})"}));
    EXPECT_TRUE(app().viewState() == before);
}

// The window's own notice box lets the program go on while it is open and reports the action
// pressed, and only that; OK reports nothing. The box goes once answered.
TEST_F(Workspace, theWindowsNoticeGoesOnBehindItAndReportsItsAction) {
    WindowPrompts boxes(&window(), nullptr);
    struct Case {
        const char* pressed;
        std::vector<std::size_t> reported;
    };
    for (const Case& c : {Case{"Open Folder", {1}}, Case{"Save a Copy...", {0}}, Case{"OK", {}}}) {
        SCOPED_TRACE(c.pressed);
        std::vector<std::size_t> reported;
        boxes.notice("The plan is saved.", {"Save a Copy...", "Open Folder"},
                     [&](std::size_t action) { reported.push_back(action); });
        // Reached while the box is open: nothing waited on it.
        QPointer<QMessageBox> box;
        for (QMessageBox* candidate : window().findChildren<QMessageBox*>())
            if (candidate->isVisible() && candidate->text() == "The plan is saved.") box = candidate;
        ASSERT_TRUE(box);
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text().remove('&') == c.pressed) button = candidate;
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(reported, c.reported);
        EXPECT_TRUE(test::processEventsUntil([&] { return box.isNull(); }));
    }
}

// The system's temporary folder moved to a fresh, empty one while it lives, as on a machine that
// never ran the program.
class FreshTemporaryFolder {
  public:
    FreshTemporaryFolder() : before_(qgetenv("TMPDIR")) { qputenv("TMPDIR", folder_.path().toLocal8Bit()); }
    ~FreshTemporaryFolder() {
        if (before_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", before_);
    }
    FreshTemporaryFolder(const FreshTemporaryFolder&) = delete;
    FreshTemporaryFolder& operator=(const FreshTemporaryFolder&) = delete;
    QString path() const { return folder_.path(); }

  private:
    QTemporaryDir folder_; // made in the real temporary folder, before the move
    QByteArray before_;
};

// The design service's documents with the service answered by the test: the received build plan
// opens from a file of its own, made under a temporary folder that never held one, the floating
// button waits meanwhile, the materials document is saved where the user chose.
TEST_F(Workspace, theServicesDocumentsOpenInTheViewerOrAreSaved) {
    FreshTemporaryFolder temporary;
    ASSERT_EQ(QDir::tempPath(), temporary.path());
    test::FakeHttpClient network;
    std::vector<bool> generating;
    QString opened;
    QTemporaryDir folder;
    DocumentExportUi exports(
        app(), *viewport, prompts, ServiceAccess{&network, [] { return std::string(); }},
        [&](bool on) { generating.push_back(on); }, DocumentDesktop{.openFile = [&](const QString& path) {
            opened = path;
            return true;
        }});
    exports.getBuildPlan();
    EXPECT_EQ(generating, std::vector<bool>{true});
    network.reply({200, "%PDF-plan", ""});
    EXPECT_EQ(generating, (std::vector<bool>{true, false}));
    EXPECT_EQ(QFileInfo(opened).fileName(), "10x16_shed_build_plan.pdf");
    EXPECT_TRUE(opened.startsWith(temporary.path() + "/tavish-corrow-plans/")) << opened.toStdString();
    QFile plan(opened);
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    EXPECT_EQ(plan.readAll(), "%PDF-plan");

    prompts.expect(Prompt::saveFileName, folder.filePath("m.pdf").toStdString());
    prompts.expect(Prompt::notice);
    exports.downloadMaterialsPdf();
    const auto& request = std::get<JsonRequest>(network.sent().back());
    EXPECT_EQ(request.path, "/api/tc/generate-pdf");
    EXPECT_NE(request.body.find(R"("members":[{"type":)"), std::string::npos) << "the last rebuild's members";
    network.reply({200, "%PDF-materials", ""});
    QFile materials(folder.filePath("m.pdf"));
    ASSERT_TRUE(materials.open(QIODevice::ReadOnly));
    EXPECT_EQ(materials.readAll(), "%PDF-materials");
    EXPECT_EQ(prompts.texts(Prompt::notice).back(),
              "Saved m.pdf in " + QDir(folder.path()).absolutePath().toStdString() + ".");
}

// A received plan no PDF viewer opens was still made: the user is told where it lies and may save
// a copy elsewhere or open its folder. Only a failed request is a failure.
TEST_F(Workspace, aBuildPlanNoViewerOpensIsOfferedWhereItLies) {
    struct Case {
        const char* action; // the notice's button pressed; null for OK
        bool copySaved;
        bool folderOpened;
    };
    for (const Case& c : {Case{nullptr, false, false}, Case{"Save a Copy...", true, false},
                          Case{"Open Folder", false, true}}) {
        SCOPED_TRACE(c.action ? c.action : "OK");
        FreshTemporaryFolder temporary;
        QTemporaryDir elsewhere;
        test::ScriptedPrompts asked;
        test::FakeHttpClient network;
        std::vector<QString> openAttempts;
        DocumentExportUi exports(app(), *viewport, asked,
                                 ServiceAccess{&network, [] { return std::string(); }}, {},
                                 DocumentDesktop{.openFile = [&](const QString& path) {
                                     openAttempts.push_back(path);
                                     return false;
                                 }});
        if (c.action)
            asked.expect(Prompt::notice, c.action);
        else
            asked.expect(Prompt::notice);
        if (c.copySaved) {
            asked.expect(Prompt::saveFileName, elsewhere.filePath("copy.pdf").toStdString());
            asked.expect(Prompt::notice); // the copy was saved
        }
        exports.getBuildPlan();
        network.reply({200, "%PDF-plan", ""});

        ASSERT_FALSE(openAttempts.empty());
        const QString plan = openAttempts.front();
        EXPECT_TRUE(QFile::exists(plan));
        const std::vector<std::string> notices = asked.texts(Prompt::notice);
        ASSERT_EQ(notices.size(), c.copySaved ? 2u : 1u);
        EXPECT_EQ(notices.front(), "The build plan was made, but no PDF viewer opened it. It is saved at\n" +
                                       plan.toStdString());
        EXPECT_TRUE(asked.texts(Prompt::alert).empty()) << "not a failure";
        EXPECT_EQ(QFile::exists(elsewhere.filePath("copy.pdf")), c.copySaved);
        const std::vector<QString> folderOpened{plan, QFileInfo(plan).absolutePath()};
        EXPECT_EQ(openAttempts, c.folderOpened ? folderOpened : std::vector<QString>{plan});
        EXPECT_TRUE(asked.finished());
    }
}

// A request the service refuses is the one failure of a build plan, told in its alert.
TEST_F(Workspace, aRefusedBuildPlanRequestIsAnAlert) {
    test::FakeHttpClient network;
    DocumentExportUi exports(app(), *viewport, prompts, ServiceAccess{&network, [] { return std::string(); }},
                             {}, DocumentDesktop{.openFile = [](const QString&) { return true; }});
    prompts.expect(Prompt::alert);
    exports.getBuildPlan();
    network.reply({500, "", ""});
    ASSERT_EQ(prompts.texts(Prompt::alert).size(), 1u);
    EXPECT_TRUE(prompts.texts(Prompt::alert)[0].starts_with("Could not generate build plan: "))
        << prompts.texts(Prompt::alert)[0];
}

// A design past the work budget makes no document: each product says so in a notice the window
// goes on behind, naming the limit, and neither the service nor a save dialog is asked.
TEST_F(Workspace, aDesignPastTheWorkBudgetGetsANoticeInsteadOfADocument) {
    test::FakeHttpClient network;
    // No save dialog is expected: the scripted prompts fail the test on one.
    DocumentExportUi exports(app(), *viewport, prompts, ServiceAccess{&network, [] { return std::string(); }},
                             {}, DocumentDesktop{.openFile = [](const QString&) { return true; }});
    app().updateParam("WIDTH", "1000");
    app().updateParam("ROOF_PITCH", "1000");
    app().pointerReleased();
    const std::vector<std::pair<const char*, std::function<void()>>> products = {
        {"The build plan", [&] { exports.getBuildPlan(); }},
        {"The build plan", [&] { exports.exportBuildPlan(); }},
        {"The elevations drawing", [&] { exports.exportElevations(); }},
        {"The labels PDF", [&] { exports.exportLabels(); }},
    };
    for (const auto& [what, make] : products) {
        SCOPED_TRACE(what);
        prompts.expect(Prompt::notice);
        make();
        ASSERT_TRUE(prompts.finished());
        const std::string notice = prompts.texts(Prompt::notice).back();
        EXPECT_TRUE(notice.starts_with(std::string(what) + " was not made.")) << notice;
        EXPECT_NE(notice.find("of the work budget"), std::string::npos) << notice;
    }
    EXPECT_TRUE(network.sent().empty());
}

TEST_F(Workspace, theAssistantChangesTheDesignInOneUndoStepAndClosesItsPanel) {
    QTest::mouseClick(ui->rail()->button("ai"), Qt::LeftButton);
    AssistantPanel* panel = ui->assistantPanel();
    ASSERT_TRUE(panel->isVisible());
    // The box takes the focus once the panel is laid out; the window need not be the active one.
    EXPECT_TRUE(test::processEventsUntil([&] { return window().focusWidget() == panel->field(); }));
    QTest::keyClicks(panel->field(), "make it 12 wide");
    // Return in the box sends the message; the button is then disabled so that no second request
    // can start.
    QTest::keyClick(panel->field(), Qt::Key_Return);
    EXPECT_EQ(panel->statusLabel()->text(), "Thinking...");
    EXPECT_FALSE(panel->sendButton()->isEnabled());

    // The design stays editable while the request is out.
    app().updateParam("DEPTH", "12");
    // The release closes the depth edit as a step of its own, so the assistant's change cannot
    // join it.
    app().pointerReleased();
    const double widthBefore = modelWidthFt();
    // The reply names only WIDTH, so DEPTH must keep the 12 that was set while the request was
    // out.
    service.reply({200, R"({"config":{"WIDTH":12},"explanation":"Set the width to 12 ft."})", ""});
    EXPECT_EQ(app().currentConfig()["WIDTH"], 12);
    // The width goes from 10 to 12, so the drawn model must grow by 2 ft.
    EXPECT_NEAR(modelWidthFt() - widthBefore, 2, 1e-3) << "rebuilt";
    EXPECT_EQ(panel->statusLabel()->text(), "Set the width to 12 ft.");
    EXPECT_TRUE(panel->field()->toPlainText().isEmpty());
    EXPECT_FALSE(panel->sendButton()->isEnabled()) << "until the log upload has finished";
    // This second reply answers the log upload. Its failure must not lock the box: the button
    // comes back although the status is 500.
    service.reply({500, "", ""});
    EXPECT_TRUE(panel->sendButton()->isEnabled());

    // A single undo removes the assistant's width and leaves the depth edit made before the reply.
    app().doUndo();
    EXPECT_EQ(app().currentConfig()["WIDTH"], 10);
    EXPECT_EQ(app().currentConfig()["DEPTH"], 12) << "the undo step was taken when the reply came";
    // The panel closes itself some time after the answer, so events are processed until it is
    // gone.
    EXPECT_TRUE(test::processEventsUntil([&] { return !panel->isVisible(); }));
    EXPECT_FALSE(ui->panels().activePanel().has_value());
}

} // namespace
} // namespace tc
