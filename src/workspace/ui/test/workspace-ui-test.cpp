// The workspace in a real window under X: parameter drags, the undo keys, the undo buttons, the
// layers panel, the openings question, the selection and the exports, driven through the widgets and
// the controller.
#include "click-pick.h"
#include "gl-test-application.h"
#include "design-library-ui.h"
#include "document-export-ui.h"
#include "event-loop.h"
#include "fake-http-client.h"
#include "viewport-widget.h"
#include "widgets/action-group.h"
#include "widgets/compare-panel.h"
#include "widgets/designs-panel.h"
#include "widgets/name-bar.h"
#include "widgets/assistant-panel.h"
#include "widgets/panel-rail.h"
#include "widgets/selection-panel.h"
#include "widgets/settings-panel.h"
#include "widgets/shed-dropdown.h"
#include "widgets/customize-sidebar.h"
#include "widgets/structure-panel.h"
#include "widgets/structure-settings.h"
#include "structure-ui.h"
#include "issue-tools.h"
#include "workspace-ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

namespace tc {
namespace {

struct Workspace : ::testing::Test {
    std::unique_ptr<QMainWindow> owner;
    ViewportWidget* viewport = nullptr;
    MemoryKeyValueStore store;
    test::FakeHttpClient service; // answers the workspace's own requests (the assistant's)
    std::unique_ptr<WorkspaceUi> ui;

    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        owner = std::make_unique<QMainWindow>();
        QMainWindow& window = *owner;
        viewport = new ViewportWidget(&window);
        window.resize(1400, 900);
        window.setCentralWidget(viewport);
        ui = std::make_unique<WorkspaceUi>(window, *viewport, store, ControllerHooks{}, nullptr,
                                           WorkspaceService{.client = &service, .fixedAddress = {}});
        ui->start();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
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

TEST_F(Workspace, aDragIsOneUndoStepAndCtrlZUndoesIt) {
    double before = modelWidthFt();
    for (const char* w : {"11", "12", "13", "14"}) app().updateParam("WIDTH", w);
    EXPECT_GT(modelWidthFt(), before + 3.9);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(900, 450));
    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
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
            auto hit = pickSelection(viewport->layerObjects(), viewport->camera(), view, {double(x), double(y)},
                                     app().currentConfig(), facts);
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
    QTest::mouseClick(bar->nameLabel(), Qt::LeftButton);
    ASSERT_TRUE(bar->field()->isVisible());
    EXPECT_EQ(bar->field()->text(), "10x16 Shed");
    QTest::keyClicks(bar->field(), "Garden A");
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_FALSE(bar->field()->isVisible());
    DesignLibrary& library = ui->library().library();
    ASSERT_EQ(library.designs().designs.size(), 1u);
    EXPECT_TRUE(library.currentDesignId());
    EXPECT_EQ(bar->nameLabel()->text(), "Garden A");
    EXPECT_FALSE(ui->library().panel()->saveButton()->isEnabled()) << "viewing the saved design";

    app().updateParam("WIDTH", "12");
    EXPECT_FALSE(library.currentDesignId());
    EXPECT_TRUE(ui->library().panel()->saveButton()->isEnabled());
    EXPECT_EQ(library.designs().designs[0].config["WIDTH"], 10) << "the saved record keeps its state";
}

TEST_F(Workspace, compareWithCurrentOpensThePanelFromTheDesignsPanelAndTheDropdown) {
    DesignLibraryUi& library = ui->library();
    ASSERT_TRUE(library.library().commitShedName("Garden A").ok());
    ComparePanel* panel = library.comparePanel();
    auto compareButton = [](QWidget* parent) -> QPushButton* {
        for (QPushButton* button : parent->findChildren<QPushButton*>())
            if (button->toolTip() == "Compare with current" && !button->parentWidget()->isHidden()) return button;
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
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app().currentConfig()["DEPTH"], 20);
}

TEST_F(Workspace, theUndoButtonsFollowTheHistory) {
    ActionGroup* actions = ui->actionGroup();
    ASSERT_NE(actions, nullptr);
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->undoButton()), UNAVAILABLE_OPACITY);
    app().chooseRoofType("shed");
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->undoButton()), 1.0);
    QTest::mouseClick(actions->undoButton(), Qt::LeftButton);
    EXPECT_EQ(app().currentConfig()["ROOF_TYPE"], "gable");
    EXPECT_DOUBLE_EQ(drawnOpacity(actions->redoButton()), 1.0);
}

TEST_F(Workspace, aPressInTheViewClosesTheLayersPanelButNotTheSidebar) {
    ASSERT_TRUE(ui->panels().customizeExpanded()); // a landscape window opens it
    ActionGroup* actions = ui->actionGroup();
    QTest::mouseClick(actions->layersButton(), Qt::LeftButton);
    EXPECT_TRUE(ui->panels().isShown("view"));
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
    EXPECT_GE(panel->x(), RAIL_WIDTH + 320);
    EXPECT_GT(panel->height(), 100);
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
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

// The addresses typed in the settings panel: each is stored under its own key once it is an http or
// https address (or empty, for none); anything else stays unstored with the reason under the field.
TEST_F(Workspace, typedAddressesAreStoredOnlyWhenTheyCanBeOpened) {
    auto* settings = static_cast<SettingsPanel*>(ui->settingsPanel());
    struct Case {
        QLineEdit* field;
        std::string_view key;
    };
    for (const Case& c : {Case{settings->serviceAddressField(), SERVICE_ADDRESS_STORE_KEY},
                          Case{settings->newIssuePageField(), ISSUE_NEW_PAGE_STORE_KEY},
                          Case{settings->issueListField(), ISSUE_LIST_PAGE_STORE_KEY}}) {
        QLabel* problem = settings->problemUnder(c.field);
        ASSERT_NE(problem, nullptr);
        c.field->setText("javascript:alert(1)");
        emit c.field->editingFinished();
        EXPECT_FALSE(store.get(c.key).has_value()) << c.key;
        EXPECT_FALSE(problem->text().isEmpty()) << c.key;
        c.field->setText("  https://tracker.example/issues  ");
        emit c.field->editingFinished();
        EXPECT_EQ(store.get(c.key), "https://tracker.example/issues") << c.key;
        EXPECT_TRUE(problem->text().isEmpty()) << c.key;
        c.field->clear();
        emit c.field->editingFinished();
        EXPECT_EQ(store.get(c.key), "") << c.key;
    }
}

TEST_F(Workspace, aViewSetThroughTheWindowSurvivesTheRebuildsAfterIt) {
    app().setView("framing");
    const std::size_t roof = *layerGroupIndex("roof");
    app().toggleLayerGroup("roof");
    app().updateParam("WIDTH", "13");
    EXPECT_EQ(viewport->scene().viewState().mode, ViewMode::framing);
    EXPECT_FALSE(viewport->scene().viewState().groups[roof]);
    for (const LayerObject& object : viewport->layerObjects())
        EXPECT_TRUE(object.partName != "rafters" || !object.visible);
    EXPECT_EQ(app().viewState().groups, viewport->scene().viewState().groups);
}

TEST_F(Workspace, theFKeyFramesTheShedAndTheControllerKeepsTheCamera) {
    viewport->setCameraPose({{90, -80, 60}, {5, 8, 4}});
    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_F);
    const CameraPose framed = viewport->cameraPose();
    EXPECT_LT(length(framed.position - framed.target), length(Vec3{90, -80, 60} - Vec3{5, 8, 4}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().viewState().camera == framed; }, 5000));
}

TEST_F(Workspace, shrinkingUnderADoubleDoorAsksAndUndoChangeRestores) {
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
    ui = std::make_unique<WorkspaceUi>(window(), *viewport, store,
                                       ControllerHooks{.track = [&](std::string_view event, const Json& properties) {
                                           events.push_back(std::string(event) + " " + properties.dump());
                                       }});
    ui->start();
    QTest::qWait(50);
    events.clear(); // app_opened
    QTemporaryDir folder;
    std::vector<QString> suggested;
    QString answer;
    DocumentExportUi exports(app(), *viewport, &window(), ServiceAccess{}, {},
                             DocumentDesktop{.chooseSavePath =
                                                 [&](const QString& path, const QString&) {
                                                     suggested.push_back(QFileInfo(path).fileName());
                                                     return answer;
                                                 },
                                             .openFile = {}});
    const ViewState before = app().viewState();

    exports.exportScreenshot(); // cancelled: nothing saved, nothing raised
    answer = folder.filePath("view.png");
    exports.exportScreenshot();
    const QImage saved(answer);
    EXPECT_EQ(saved.size(), viewport->drawingSize());

    answer = folder.filePath("plan.pdf");
    exports.exportBuildPlan();
    QFile plan(answer);
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plan.read(5) == "%PDF-");

    answer = folder.filePath("shed.glb");
    exports.exportModel();
    QFile model(answer);
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    EXPECT_TRUE(model.read(4) == "glTF");

    answer = folder.filePath("walls.dxf");
    exports.exportElevations();
    QFile elevations(answer);
    ASSERT_TRUE(elevations.open(QIODevice::ReadOnly));
    EXPECT_TRUE(elevations.readAll().contains("Front wall framing"));

    EXPECT_EQ(suggested, (std::vector<QString>{"tavish-corrow-10x16.png", "tavish-corrow-10x16.png",
                                               "10x16_shed_build_plan.pdf", "tavish-corrow-10x16.glb",
                                               "tavish-corrow-elevations-10x16.dxf"}));
    EXPECT_EQ(events, (std::vector<std::string>{"export_screenshot {}", R"(export_pdf {"width":10.0,"depth":16.0})"}));
    EXPECT_TRUE(app().viewState() == before);
}

// The design service's documents with the service answered by the test: the received build plan
// opens from a file of its own, the floating button waits meanwhile, the materials document is
// saved where the user chose.
TEST_F(Workspace, theServicesDocumentsOpenInTheViewerOrAreSaved) {
    test::FakeHttpClient network;
    std::vector<bool> generating;
    QString opened;
    QTemporaryDir folder;
    DocumentExportUi exports(app(), *viewport, &window(), ServiceAccess{&network, [] { return std::string(); }},
                             [&](bool on) { generating.push_back(on); },
                             DocumentDesktop{.chooseSavePath = [&](const QString&,
                                                                   const QString&) { return folder.filePath("m.pdf"); },
                                             .openFile = [&](const QString& path) {
                                                 opened = path;
                                                 return true;
                                             }});
    exports.getBuildPlan();
    EXPECT_EQ(generating, std::vector<bool>{true});
    network.reply({200, "%PDF-plan", ""});
    EXPECT_EQ(generating, (std::vector<bool>{true, false}));
    EXPECT_EQ(QFileInfo(opened).fileName(), "10x16_shed_build_plan.pdf");
    QFile plan(opened);
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    EXPECT_EQ(plan.readAll(), "%PDF-plan");

    exports.downloadMaterialsPdf();
    const auto& request = std::get<JsonRequest>(network.sent().back());
    EXPECT_EQ(request.path, "/api/tc/generate-pdf");
    EXPECT_NE(request.body.find(R"("members":[{"type":)"), std::string::npos) << "the last rebuild's members";
    network.reply({200, "%PDF-materials", ""});
    QFile materials(folder.filePath("m.pdf"));
    ASSERT_TRUE(materials.open(QIODevice::ReadOnly));
    EXPECT_EQ(materials.readAll(), "%PDF-materials");
}

TEST_F(Workspace, theAssistantChangesTheDesignInOneUndoStepAndClosesItsPanel) {
    QTest::mouseClick(ui->rail()->button("ai"), Qt::LeftButton);
    AssistantPanel* panel = ui->assistantPanel();
    ASSERT_TRUE(panel->isVisible());
    // The box takes the focus once the panel is laid out; the window need not be the active one.
    EXPECT_TRUE(test::processEventsUntil([&] { return window().focusWidget() == panel->field(); }));
    QTest::keyClicks(panel->field(), "make it 12 wide");
    QTest::keyClick(panel->field(), Qt::Key_Return);
    EXPECT_EQ(panel->statusLabel()->text(), "Thinking...");
    EXPECT_FALSE(panel->sendButton()->isEnabled());

    // The design stays editable while the request is out.
    app().updateParam("DEPTH", "12");
    app().pointerReleased();
    const double widthBefore = modelWidthFt();
    service.reply({200, R"({"config":{"WIDTH":12},"explanation":"Set the width to 12 ft."})", ""});
    EXPECT_EQ(app().currentConfig()["WIDTH"], 12);
    EXPECT_NEAR(modelWidthFt() - widthBefore, 2, 1e-3) << "rebuilt";
    EXPECT_EQ(panel->statusLabel()->text(), "Set the width to 12 ft.");
    EXPECT_TRUE(panel->field()->toPlainText().isEmpty());
    EXPECT_FALSE(panel->sendButton()->isEnabled()) << "until the log upload has finished";
    service.reply({500, "", ""});
    EXPECT_TRUE(panel->sendButton()->isEnabled());

    app().doUndo();
    EXPECT_EQ(app().currentConfig()["WIDTH"], 10);
    EXPECT_EQ(app().currentConfig()["DEPTH"], 12) << "the undo step was taken when the reply came";
    EXPECT_TRUE(test::processEventsUntil([&] { return !panel->isVisible(); }));
    EXPECT_FALSE(ui->panels().activePanel().has_value());
}

} // namespace
} // namespace tc
