/*
 * Builds the overlays over the 3D view, turns presses on them into calls on the controller, the
 * inspector or the panel state, and carries the results back to the widgets. Panel changes take
 * one path: `panels_` decides and returns effects, `apply` carries them out, `showPanelState` sets
 * what is visible, and `layout` places and stacks it. Design changes come back from the controller
 * through the view methods, while a timer keeps the dimension text, the specs and the design name
 * in step. Mouse and key presses are seen ahead of the widgets by one event filter. The
 * constructor must finish before `start`, which loads the design and begins the timer.
 */
#include "workspace-ui.h"

#include "assistant-requests.h"
#include "color-presets.h"
#include "config-readers.h"
#include "design-library-ui.h"
#include "document-export-ui.h"
#include "issue-tools-ui.h"
#include "issue-tools.h"
#include "json-text.h"
#include "service-access.h"
#include "shed-materials.h"
#include "structure-ui.h"
#include "workspace-keys.h"
#include "units.h"
#include "viewport-widget.h"
#include "widgets/action-group.h"
#include "widgets/assistant-panel.h"
#include "widgets/color-popover.h"
#include "widgets/compare-panel.h"
#include "widgets/confirm-dialog.h"
#include "widgets/cut-list-dialog.h"
#include "widgets/price-list-dialog.h"
#include "widgets/customize-button.h"
#include "widgets/customize-sidebar.h"
#include "widgets/cut-list-dialog.h"
#include "widgets/designs-panel.h"
#include "widgets/dimension-overlay.h"
#include "widgets/help-popover.h"
#include "widgets/layers-panel.h"
#include "widgets/materials-table.h"
#include "widgets/name-bar.h"
#include "widgets/panel-rail.h"
#include "widgets/ref-menu.h"
#include "widgets/roof-picker.h"
#include "widgets/selection-panel.h"
#include "widgets/settings-panel.h"
#include "widgets/shed-dropdown.h"
#include "widgets/siding-picker.h"
#include "widgets/slider-popover.h"
#include "widgets/specs-summary.h"
#include "widgets/template-grid.h"
#include "widgets/view-mode-toggle.h"
#include "window-prompts.h"
#include "workspace-keys.h"

#include "log.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace tc {

namespace {

// The dimension overlay and the specs summary catch up with the design this often.
constexpr int DISPLAY_REFRESH_MS = 500;

// True for the ancestor itself as well as for what lies inside it, since Qt's `isAncestorOf` does
// not count a widget as its own ancestor. Null on either side gives false, so callers may pass a
// widget that does not exist.
bool within(const QWidget* widget, const QWidget* ancestor) {
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

namespace {

// Every edit detaches the workspace from an active saved design before the owner hears of it.
ControllerHooks detachingFirst(ControllerHooks hooks, std::unique_ptr<DesignLibraryUi>& library) {
    // The library is captured by reference to its pointer, not by value: the controller takes
    // these hooks before the library is built, and the pointer is looked at anew at each edit.
    // Until the library exists an edit goes straight to the owner's hook. The owner's function is
    // moved into the lambda before the lambda takes its place, so the new hook does not call
    // itself.
    hooks.markDirty = [&library, outer = std::move(hooks.markDirty)] {
        if (library) library->markDirty();
        if (outer) outer();
    };
    return hooks;
}

} // namespace

// Order matters in here. The window's children are recorded in the initializer list, before any
// overlay is created, because the destructor deletes whatever is not in that record. The callbacks
// capture `this` and read members such as `exports_` or `issues_` when pressed, so a button may be
// built before the object it calls; objects that take a reference, such as `*prompts_` or
// `*sidebar_`, must come after what they refer to.
WorkspaceUi::WorkspaceUi(QMainWindow& window, ViewportWidget& viewport, KeyValueStore& store,
                         ControllerHooks hooks, std::function<void()> newShed, WorkspaceService service,
                         UserPrompts* prompts)
    : window_(window), viewport_(viewport), store_(store), service_(std::move(service)),
      windowContentsBefore_(window.children()), app_(*this, timers_, store, detachingFirst(std::move(hooks), library_)),
      inspector_(app_, *this, timers_) {
    QWidget* host = &window_;
    // The rail and the view button of the action group share this, so a press on either goes
    // through `panels_` and has its effects applied in the same way.
    auto togglePanel = [this](std::string_view key) { apply(panels_.toggleRailPanel(key)); };

    rail_ = new PanelRail({togglePanel, [this] { issues_->fileBugReport(); }}, host);

    CustomizeSidebar::Actions sidebarActions;
    sidebarActions.collapse = [this] { apply(panels_.setCustomizeExpanded(false)); };
    sidebarActions.specs.openParam = [this](std::string_view key, QWidget* box) {
        // The key is a view into the caller's text, while the slider's callback runs long after
        // this call has returned, so the callback keeps its own copy.
        std::string name(key);
        slider_->openParam(app_.currentConfig(), key, box,
                           {[this, name](double n) {
                                // Set before the update, because the update can rebuild the model;
                                // the next drawn frame with a new build then finds the mark and
                                // logs the timings.
                                stepTimed_ = true;
                                app_.updateParam(name, jsNumberText(n));
                            },
                            nullptr});
    };
    sidebarActions.specs.openColor = [this](ColorTarget target) {
        colors_->open(app_.currentConfig(), target);
    };
    sidebarActions.selectTemplate = [this](std::string_view id) { app_.selectTemplate(id); };
    sidebarActions.chooseSiding = [this](std::string_view id) { app_.chooseSiding(std::string(id)); };
    sidebarActions.chooseRoofType = [this](std::string_view id) { app_.chooseRoofType(std::string(id)); };
    sidebarActions.buildPlan = [this] { exports_->getBuildPlan(); };
    sidebarActions.showStructure = [this] { structure_->openPanel(); };
    sidebar_ = new CustomizeSidebar(sidebarActions, host);

    customize_ = new CustomizeButton([this] { apply(panels_.setCustomizeExpanded(true)); }, host);
    actions_ = new ActionGroup({[this] { app_.doUndo(); }, [this] { app_.doRedo(); },
                                [this] { viewport_.frameShed(); }, [togglePanel] { togglePanel("view"); },
                                [this] {
                                    // Help is switched directly and yields no effects to apply, so
                                    // the new state has to be shown by hand.
                                    panels_.toggleHelp();
                                    showPanelState();
                                },
                                [this] { exports_->getBuildPlan(); }},
                               host);
    toggle_ = new ViewModeToggle([this](std::string_view mode) { app_.setView(mode); }, host);
    dimensions_ = new DimensionOverlay(host);
    layers_ = new LayersPanel([this](std::string_view group) { app_.toggleLayerGroup(group); }, host);
    settings_ = new SettingsPanel(
        {.setUnits = [this](std::string_view units) { app_.setUnits(units); },
         .togglePin = [this] { apply(panels_.togglePin("devtools")); },
         .toggleLabels =
             [this] {
                 // The switch is kept by the view, not by the panel: the view is changed first and
                 // the panel then shows what the view reports.
                 viewport_.setLumberLabels(!viewport_.lumberLabels());
                 settings_->showLabels(viewport_.lumberLabels());
             },
         .toggleDimension = [this] { viewport_.setMeasuring(!viewport_.measuring()); },
         .clearDimensions = [this] { viewport_.clearMeasurements(); },
         .toggleGrid =
             [this] {
                 viewport_.toggleGrid();
                 settings_->showGrid(viewport_.gridVisible());
             },
         .buildPlan = [this] { exports_->getBuildPlan(); },
         .exportScreenshot = [this] { exports_->exportScreenshot(); },
         .exportBuildPdf = [this] { exports_->exportBuildPlan(); },
         .exportCompletePlan = [this] { exports_->exportCompletePlan(); },
         .materialsPdf = [this] { exports_->downloadMaterialsPdf(); },
         .exportModel = [this] { exports_->exportModel(); },
         .exportElevations = [this] { exports_->exportElevations(); },
         .showCutList =
             [this] {
                 const ShedConfig& design = app_.currentConfig();
                 // Asked before the pieces are generated, so a design over the budget costs no
                 // work here and the dialog stays closed.
                 if (!exports_->withinWorkBudget(design, "The cut list")) return;
                 const std::vector<ShedPiece> pieces = generateShedPieces(design);
                 std::vector<SheetLayout> layouts = sheetLayoutsOf(pieces, textOr(design, "SIDING", ""));
                 // The counts are worked out from the layouts, so this must come before the
                 // layouts are moved into the dialog's arguments below.
                 std::vector<SheetCount> counts = sheetCountsOf(layouts, app_.materials().estimate());
                 cutList_->showCutList(cutListOf(pieces), app_.materials().prices(),
                                       {std::move(layouts), std::move(counts)});
             },
         .showPrices = [this] { prices_->showPrices(app_.materials().prices()); },
         .setServiceAddress =
             [this](const QString& address) { return storeAddress(SERVICE_ADDRESS_STORE_KEY, address); },
         .setNewIssuePage =
             [this](const QString& address) { return storeAddress(ISSUE_NEW_PAGE_STORE_KEY, address); },
         .setIssueListPage =
             [this](const QString& address) { return storeAddress(ISSUE_LIST_PAGE_STORE_KEY, address); },
         .stateLink = [this] { return app_.stateLink(); },
         .materialsRows = [this]() -> std::optional<std::vector<MaterialsRow>> {
             MaterialsSummary& materials = app_.materials();
             // No value means there is no design to list, which the caller can tell apart from a
             // design whose list is empty.
             if (!materials.hasDesign()) return std::nullopt;
             return materials.rows();
         },
         .viewIssues = [this] { issues_->viewIssues(); },
         .flagIssue = [this] { issues_->startFlagIssue(); },
         .reportIssue = [this] { issues_->openIssueReport(); }},
        host);
    // The view's aids outlive a restarted workspace: the buttons start from what the view shows.
    settings_->showLabels(viewport_.lumberLabels());
    settings_->showMeasuring(viewport_.measuringPrompt());
    settings_->showGrid(viewport_.gridVisible());
    help_ = new HelpPopover([this] { panels_.toggleHelp(); }, host);
    slider_ = new SliderPopover(host);
    selection_ = new SelectionPanel({[this](const PanelAction& action, QWidget* anchor) { pressInspector(action, anchor); },
                                     [this](std::size_t position) { inspector_.runAction(position); },
                                     [this] { inspector_.deleteSelection(); }, [this] { inspector_.clear(); }},
                                    host);
    // Always there: shown with the window at the first start, and by themselves when the workspace
    // starts again in a window already shown ("New shed").
    for (QWidget* overlay : std::initializer_list<QWidget*>{rail_, actions_, toggle_, dimensions_}) overlay->show();
    refMenu_ = new RefMenu(host);
    colors_ = new ColorPopover(
        [this](ColorTarget target, const std::string& colour) { applyColour(app_, target, colour); }, host);
    dialog_ = new ConfirmDialog(host);
    // The window's own boxes need the confirmation dialog, so it is created just above.
    // `windowPrompts_` owns them; prompts passed in stay the caller's and must outlive this
    // workspace.
    if (!prompts) {
        windowPrompts_ = std::make_unique<WindowPrompts>(host, dialog_);
        prompts = windowPrompts_.get();
    }
    // Set before the library, the exports and the issue tools are built, as each of them is handed
    // `*prompts_`.
    prompts_ = prompts;
    cutList_ = new CutListDialog(host, [this] { exports_->exportLabels(); });
    // The callback runs the three sidebar refreshes that the assistant's edits also need: the
    // specs, the siding picker and the roof picker are brought up to the current design together.
    structure_ = std::make_unique<StructureUi>(app_, store, host, *sidebar_, *settings_, [this] {
        refreshSliderList();
        refreshSidingPicker();
        refreshRoofPicker();
    });
    // Given to the inspector after `structure_` exists, since the callback uses the pointer
    // without a test.
    inspector_.setExtraRows([this](const SelectionRecord& record) { return structure_->inspectorRows(record); });
    const QString csvs = "Price lists (*.csv *.txt)";
    PriceListDialog::Actions priceActions{
        .save = [this](const QString& csv) {
            return QString::fromStdString(app_.setPriceList(csv.toStdString()));
        },
        .reset = [this] { return app_.resetPrices(); },
        .chooseImportFile = [host, csvs] { return QFileDialog::getOpenFileName(host, "Import", {}, csvs); },
        .chooseExportFile =
            [this, csvs] { return QString::fromStdString(prompts_->saveFileName("", csvs.toStdString())); },
        .clipboardText = [] { return QGuiApplication::clipboard()->text(); }};
    prices_ = new PriceListDialog(std::move(priceActions), host);
    library_ = std::make_unique<DesignLibraryUi>(
        app_, store, host, *prompts_,
        DesignLibraryUi::Hooks{.closeUnpinnedPanels =
                                   [this] {
                                       panels_.closeUnpinnedPanels();
                                       showPanelState();
                                   },
                               .togglePin = [this] { apply(panels_.togglePin("designs")); },
                               .newShed = std::move(newShed)});
    // The library owns the name bar's behaviour but the sidebar shows it, which is why `regionOf`
    // asks for the name bar before the sidebar.
    sidebar_->setNameBar(library_->nameBar());
    // The service address is passed as a function, not as text, so an address stored later in the
    // settings panel can take effect without building the exports again.
    exports_ = std::make_unique<DocumentExportUi>(
        app_, viewport_, *prompts_, ServiceAccess{service_.client, [this] { return serviceAddress(); }},
        [this](bool generating) { actions_->showGenerating(generating); });
    // The second argument tells the panel that an address was fixed for this run; `serviceAddress`
    // then ignores the stored one, so typing another would change nothing until a run without it.
    settings_->showServiceAddress(QString::fromStdString(serviceAddress()), !service_.fixedAddress.empty());
    settings_->showTrackerPages(QString::fromStdString(store_.get(ISSUE_NEW_PAGE_STORE_KEY).value_or("")),
                                QString::fromStdString(store_.get(ISSUE_LIST_PAGE_STORE_KEY).value_or("")));
    createAssistant(host);
    issues_ = makeIssueTools(
        host, viewport_, app_, store_, ServiceAccess{service_.client, [this] { return serviceAddress(); }},
        service_.log, [this](bool flagging) { settings_->showFlagging(flagging); }, *prompts_);

    connect(&viewport_, &ViewportWidget::clicked, this, [this](QPointF at) {
        // The rectangle starts at 0, 0 because the click position is in the view's own
        // coordinates, not the window's.
        const PixelRect view{0, 0, double(viewport_.width()), double(viewport_.height())};
        inspector_.click(viewport_.layerObjects(), viewport_.camera(), view, {at.x(), at.y()});
    });
    connect(&viewport_, &ViewportWidget::measuringPromptChanged, this,
            [this](const QString& prompt) { settings_->showMeasuring(prompt); });
    connect(&viewport_, &ViewportWidget::cameraSettled, this,
            [this](const CameraPose& pose) { app_.cameraSettled(pose); });
    connect(&viewport_, &ViewportWidget::frameDrawn, this, [this](const FrameTimings& frame) {
        // Frames drawn without a new build, for example while the camera moves, leave the mark
        // set, so the line is logged for the first frame that shows rebuilt meshes. Several slider
        // steps that share one rebuild give a single line.
        if (!stepTimed_ || !frame.newBuild) return;
        stepTimed_ = false;
        char line[160];
        std::snprintf(line, sizeof line,
                      "slider step: engine %.1f ms, meshes %.1f ms, upload %.1f ms, draw %.1f ms",
                      app_.lastEngineMs(), frame.meshesMs, frame.uploadMs, frame.drawMs);
        logMessage("workspace", line);
    });
    window_.installEventFilter(this);
    // The window's filter sees what is sent to the window itself; presses and keys meant for the
    // overlays are caught by this one on the application. An event sent to the window that is not
    // consumed passes both filters, so what `eventFilter` does for it must bear repeating.
    qApp->installEventFilter(this);
    showPanelState();
    layout();
}

// A successful request closes the panel this long after, unless another panel was opened meanwhile.
constexpr int ASSISTANT_CLOSE_DELAY_MS = 1500;

// The panel is created even without a service client, because `layout` and `showPanelState` use it
// untested. Without a client `requests_` stays null and a send does nothing.
void WorkspaceUi::createAssistant(QWidget* host) {
    assistant_ = new AssistantPanel({.send =
                                         [this](const QString& text) {
                                             if (requests_) requests_->send(text.toStdString());
                                         },
                                     .togglePin = [this] { apply(panels_.togglePin("ai")); },
                                     .resized = [this] { layout(); }},
                                    host);
    if (!service_.client) return;
    AssistantRequests::Hooks hooks;
    // The return type is written out on purpose: a plain lambda would return a copy of the design,
    // and a reference taken from that copy would dangle.
    hooks.design = [this]() -> const ShedConfig& { return app_.currentConfig(); };
    hooks.edit = [this](const std::function<void(ShedConfig&)>& change) {
        // `change` gives no verdict of its own, so the lambda returns true for it; whether the
        // edit took hold is told by the result of `tryEditDesign`. A snapshot step is asked for,
        // as the request may touch many parameters at once.
        const bool applied = app_.tryEditDesign(UndoStep::snapshot, [&change](ShedConfig& design) {
            change(design);
            return true;
        });
        // The sidebar is brought up to date just for an edit that was taken; after a refused one
        // it keeps what it shows.
        if (applied) {
            refreshSliderList();
            refreshSidingPicker();
            refreshRoofPicker();
        }
        return applied;
    };
    hooks.showStatus = [this](const std::string& text, AssistantTone tone) {
        assistant_->showStatus(QString::fromStdString(text), tone);
    };
    hooks.setSendEnabled = [this](bool enabled) { assistant_->setSendEnabled(enabled); };
    hooks.applied = [this] {
        assistant_->clearText();
        // With `this` as context the timer is dropped if the workspace goes before the 1500 ms are
        // over.
        QTimer::singleShot(ASSISTANT_CLOSE_DELAY_MS, this, [this] {
            // The call toggles, so it must run just while the assistant is still the active panel.
            // If the user has closed it or opened another in the meantime, toggling would bring it
            // back.
            if (panels_.activePanel() == std::string_view("ai")) apply(panels_.toggleRailPanel("ai"));
        });
    };
    hooks.track = [this](std::string_view event, const Json& properties) { app_.track(event, properties); };
    hooks.log = [](const std::string& text) { logMessage("assistant", text); };
    hooks.units = [this] { return app_.units(); };
    hooks.mayUploadLog = service_.mayShareUsage;
    requests_ = std::make_unique<AssistantRequests>(*service_.client, [this] { return serviceAddress(); },
                                                    std::move(hooks));
}

// The widgets are deleted in this body, while the members are still alive, so a callback fired by
// a widget on its way out still finds the controller and the library.
WorkspaceUi::~WorkspaceUi() {
    // Comes first: deleting widgets sends events, and the filter would otherwise look at panels
    // already gone.
    qApp->removeEventFilter(this);
    // Everything this workspace put into the window goes with it (overlays, panels, open boxes):
    // a workspace started again in the same window ("New shed") finds it as at the first start.
    // One may take others with it, so each is checked again before it goes.
    std::vector<QPointer<QObject>> added;
    // The children are gathered before any is deleted, since each deletion changes the very list
    // this loop walks. A `QPointer` turns null when its object dies, and deleting null does
    // nothing.
    for (QObject* child : window_.children())
        if (!windowContentsBefore_.contains(child)) added.emplace_back(child);
    for (const QPointer<QObject>& child : added) delete child.data();
}

// Defined here and not in the header, where `SettingsPanel` is just declared and the compiler
// could not convert it to its base class.
QWidget* WorkspaceUi::settingsPanel() const {
    return settings_;
}

// Call once, after the constructor. The design is loaded before the first refresh, so the displays
// have something to show.
void WorkspaceUi::start(const StateLinkContents* startLink, bool resume) {
    app_.start(startLink);
    // A start link wins over the shed of the last run: with a link and `resume` true the library
    // is told false, and without a link it is told whatever `resume` says.
    library_->start(resume && !startLink);
    auto* refresher = new QTimer(this);
    connect(refresher, &QTimer::timeout, this, &WorkspaceUi::refreshDisplays);
    refresher->start(DISPLAY_REFRESH_MS);
    refreshDisplays();
    // The interface has loaded: the sidebar follows the window's orientation from now on.
    started_ = true;
    // `started_` is set just above; resizes before this point place the overlays but do not reach
    // the panel state, so they cannot pre-empt the default chosen here.
    apply(panels_.applyCustomizeOrientationDefault(window_.width(), window_.height()));
}

void WorkspaceUi::shutdown() {
    library_->shutdown();
}

void WorkspaceUi::showModel(const FramingResult& result) {
    // The view re-applies the sidebar offset it was last given.
    viewport_.rebuild(result, app_.currentConfig());
    // The controller holds this view from before `structure_` is created, hence the test. The
    // structure part hears of the rebuild after the view has the new model.
    if (structure_) structure_->rebuilt();
}

void WorkspaceUi::setCameraPose(const CameraPose& pose) {
    viewport_.setCameraPose(pose);
}

// One state goes to three places, the 3D view, the mode toggle and the layer switches; a new part
// of the view state has to be passed on here or the controls drift from the picture.
void WorkspaceUi::showViewState(const ViewState& state) {
    viewport_.showViewState(state);
    toggle_->setMode(viewModeName(state.mode));
    layers_->showSwitches(state.groups);
}

void WorkspaceUi::refreshMaterials() {
    // The materials table lives inside the settings panel, so it is reached through it.
    settings_->materials()->refresh();
}

void WorkspaceUi::updateUndoButtons(bool canUndo, bool canRedo) {
    actions_->setUndoAvailable(canUndo);
    actions_->setRedoAvailable(canRedo);
}

void WorkspaceUi::invalidateTextures() {
    viewport_.invalidateTextures();
}

void WorkspaceUi::refreshSliderList() {
    // At once, not at the next refresher tick: a press waiting behind the rebuild must find the
    // boxes of the design now shown.
    sidebar_->specs()->refresh(app_.currentConfig(), app_.units(), slider_->isOpen());
}

void WorkspaceUi::closeSliders() {
    slider_->dismiss();
}

void WorkspaceUi::refreshSidingPicker() {
    sidebar_->sidingPicker()->refresh(app_.currentConfig());
}

void WorkspaceUi::refreshRoofPicker() {
    sidebar_->roofPicker()->refresh(app_.currentConfig());
}

void WorkspaceUi::markTemplate(std::string_view id) {
    sidebar_->templates()->markTemplate(id);
}

// The displays are refreshed last, and their texts use the controller's units, not the argument,
// so the controller must have switched before it calls this.
void WorkspaceUi::showUnits(std::string_view units) {
    settings_->showUnits(units);
    viewport_.setMeasurementUnits(units);
    if (structure_) structure_->showUnits(units);
    refreshDisplays();
}

void WorkspaceUi::confirmDialog(const std::string& title, const std::string& body,
                                const std::string& confirmLabel, const std::string& cancelLabel,
                                std::function<void(bool)> answer) {
    prompts_->question(title, body, confirmLabel, cancelLabel, std::move(answer));
}

void WorkspaceUi::setSelectionMeta(const SelectionMeta& meta, double zEave, double zRidge) {
    inspector_.rebuilt(meta, zEave, zRidge);
}

void WorkspaceUi::redrawSelectionOutline() {
    inspector_.redrawOutline();
}

void WorkspaceUi::clearSelection() {
    inspector_.clear();
}

// Without a panel the reference menu is closed too, as the button it hangs from is about to
// disappear. With one, the contents are filled in before the panel is made visible.
void WorkspaceUi::showInspector(const std::optional<InspectorPanel>& panel) {
    if (panel)
        selection_->showPanel(*panel);
    else
        refMenu_->dismiss();
    // Presence is only reported here; whether the selection panel really shows is decided by
    // `panels_` and read back in `showPanelState`.
    panels_.setSelectionPresent(panel.has_value());
    showPanelState();
}

void WorkspaceUi::showOutline(const std::optional<Bounds>& box) {
    viewport_.setSelectionOutline(box);
}

// Sorts the action by its type: a shed parameter and an opening's field open the slider, a
// reference opens the menu, and any other action goes to the inspector at once.
void WorkspaceUi::pressInspector(const PanelAction& action, QWidget* anchor) {
    const ShedConfig& design = app_.currentConfig();
    if (const auto* param = std::get_if<EditShedParam>(&action)) {
        // Copied for the callback, which can run after the action itself is gone.
        std::string key = param->key;
        // The panel shows the new figures once the drag ends, not at every step.
        slider_->openParam(design, key, anchor,
                           {[this, key](double n) { app_.updateParam(key, jsNumberText(n)); },
                            [this](double) { inspector_.refreshPanel(); }});
    } else if (const auto* field = std::get_if<EditOpeningField>(&action)) {
        std::optional<PickerOptions> options = inspector_.picker(*field);
        // The inspector has no picker for this field, so the press opens nothing.
        if (!options) return;
        const SliderSpec spec{options->id,  options->label, options->unit, options->min,
                              options->max, options->step,  options->value};
        // The first function runs at each step of the drag, the second once on release. Both keep
        // copies of what they need from the action.
        slider_->open(spec, anchor,
                      {[this, target = *field](double n) { inspector_.pickerInput(target, n); },
                       [this, opening = field->opening](double) { inspector_.pickerReleased(opening); }});
    } else if (const auto* menu = std::get_if<OpenReferenceMenu>(&action)) {
        // The menu carries its values as text, so each choice is written as its number and read
        // back below: a choice numbered 2 becomes "2" and returns as the same choice. The text
        // comes from this list, which is why `std::stoi` needs no check.
        std::vector<RefMenuItem> items;
        for (const ReferenceMenuItem& item : inspector_.referenceMenu(menu->opening))
            items.push_back({std::to_string(int(item.value)), item.label, item.active, item.disabled});
        refMenu_->open(
            items,
            [this, opening = menu->opening](const std::string& value) {
                inspector_.chooseReference(opening, ReferenceChoice(std::stoi(value)));
            },
            anchor);
    } else {
        inspector_.apply(action);
    }
}

void WorkspaceUi::refreshDisplays() {
    const ShedConfig& config = app_.currentConfig();
    // Only a change is laid out: an idle window must not redraw its overlays, since each redraw
    // over the 3D view composes the whole window again.
    library_->refreshName();
    bool changed =
        dimensions_->setDimensions(QString::fromStdString(dimensionOverlayText(config, app_.units())));
    // Written with `|=` so that the specs are refreshed even when the dimensions have already
    // changed; `||` would skip the call and leave the specs a tick behind.
    changed |= sidebar_->specs()->refresh(config, app_.units(), slider_->isOpen());
    if (changed) layout();
}

// Returning false lets the event go on to its widget, true ends it here. Mouse events and resizes
// are only observed; a key press is consumed when the workspace acts on it.
bool WorkspaceUi::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        app_.pointerReleased();
        break;
    case QEvent::MouseButtonPress:
        app_.pointerPressed();
        // A press the hit widget ignores travels on to its parents; each sees it in turn, which is
        // harmless, since a parent lies in the same region or outside the 3D view.
        if (watched->isWidgetType()) apply(panels_.pointerPressed(regionOf(static_cast<QWidget*>(watched))));
        break;
    case QEvent::KeyPress: {
        if (!watched->isWidgetType()) break;
        // The key arrives first at the widget with the keyboard focus.
        switch (workspaceKeyOf(*static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched))) {
        case WorkspaceKey::none:
            // Leaves the key to the focused widget, which is how text fields keep their own undo
            // and delete.
            return false;
        case WorkspaceKey::undo:
            app_.undoKey();
            break;
        case WorkspaceKey::redo:
            app_.redoKey();
            break;
        case WorkspaceKey::frameShed:
            viewport_.frameShed();
            break;
        case WorkspaceKey::deleteSelection:
            // With nothing selected, or a selection that may not be deleted, the key is not used
            // up. The selection is tested before it is looked into.
            if (!inspector_.selection() || !inspector_.selection()->deletable) return false;
            inspector_.deleteSelection();
            break;
        }
        return true;
    }
    case QEvent::Resize:
        // The application's filter reports resizes of the overlays as well, and `layout` itself
        // causes some; answering those would call it again from inside itself.
        if (watched == &window_) {
            layout();
            if (started_) apply(panels_.windowResized(window_.width(), window_.height()));
        }
        break;
    default:
        break;
    }
    return false;
}

// The first match decides, so an area inside another must be asked for before the one around it. A
// widget that no test matches, such as the Customize button, counts as outside.
PressRegion WorkspaceUi::regionOf(QWidget* target) const {
    if (within(target, rail_)) return PressRegion::Rail;
    if (within(target, library_->nameBar()) || within(target, library_->dropdown()))
        return PressRegion::NameBar;
    if (within(target, sidebar_)) return PressRegion::Sidebar;
    if (within(target, layers_) || within(target, settings_) || within(target, selection_) ||
        within(target, library_->panel()) || within(target, library_->comparePanel()) ||
        within(target, assistant_))
        return PressRegion::FloatingPanel;
    if (within(target, help_)) return PressRegion::HelpPopover;
    if (within(target, colors_)) return PressRegion::ColorPopover;
    if (within(target, slider_) || within(target, refMenu_)) return PressRegion::SliderPopover;
    if (within(target, actions_)) return PressRegion::ActionGroup;
    if (within(target, toggle_)) return PressRegion::ViewToggle;
    if (within(target, &viewport_)) return PressRegion::View3D;
    return PressRegion::Outside;
}

// Carries out what the panel state asked for. Popovers and selection go first, then visibility and
// layout, and the view's offset last, because it is computed from the sidebar's laid-out width.
void WorkspaceUi::apply(const PanelEffects& effects) {
    if (effects.closeColorPopover) colors_->dismiss();
    if (effects.clearSelection) inspector_.clear();
    if (effects.closeShedDropdown) library_->dropdown()->dismiss();
    if (effects.focusAssistantInput)
        QTimer::singleShot(ASSISTANT_FOCUS_DELAY_MS, this, [this] {
            // Asked when the delay is over, since the panel may have been closed by then.
            if (assistant_->isVisible()) assistant_->focusInput();
        });
    showPanelState(); // lays the overlays out again
    if (effects.sidebarChanged) {
        viewport_.resizeViewport();
        viewport_.applySidebarViewOffset(coveredBySidebar());
    }
}

// Copies the panel state to the widgets and changes nothing in it, so it may be called whenever in
// doubt. The sidebar and its Customize button take turns: exactly one of them is set visible.
void WorkspaceUi::showPanelState() {
    bool expanded = panels_.customizeExpanded();
    sidebar_->setVisible(expanded);
    customize_->setVisible(!expanded);
    if (structure_) structure_->refresh(); // the badge shown again shows the design in force
    layers_->setVisible(panels_.isShown("view"));
    settings_->setVisible(panels_.isShown("devtools"));
    settings_->setPinned(panels_.isPinned("devtools"));
    selection_->setVisible(panels_.isShown("selection"));
    library_->panel()->setVisible(panels_.isShown("designs"));
    library_->panel()->setPinned(panels_.isPinned("designs"));
    assistant_->setVisible(panels_.isShown("ai"));
    assistant_->setPinned(panels_.isPinned("ai"));
    help_->setVisible(panels_.helpShown());
    rail_->showState(panels_);
    layout();
    // A panel shown for the first time polishes its fonts only now: it is measured once more when
    // that has settled.
    if (!settingsPolished_ && settings_->isVisible()) {
        // Marked so that the extra layout runs once per workspace. The zero delay puts it off
        // until control is back in the event loop. While the window is still hidden the panel does
        // not count as visible, so the mark waits for a real showing.
        settingsPolished_ = true;
        QTimer::singleShot(0, this, &WorkspaceUi::layout);
    }
}

std::string WorkspaceUi::serviceAddress() const {
    if (!service_.fixedAddress.empty()) return service_.fixedAddress;
    return store_.get(SERVICE_ADDRESS_STORE_KEY).value_or("");
}

// Empty text skips the check and is stored as such; `serviceAddress` then returns "", the same as
// for a key never set. An empty result means the address was stored, otherwise it is the message
// for the user.
QString WorkspaceUi::storeAddress(std::string_view key, const QString& address) {
    if (!address.isEmpty() && !isServiceAddress(address.toStdString()))
        return "Enter an address starting with http:// or https://, or leave it empty.";
    if (!store_.set(key, address.toStdString())) return "The address could not be stored.";
    return {};
}

std::optional<QRect> WorkspaceUi::coveredBySidebar() const {
    // A collapsed sidebar gives no value, so the view is not shifted for the rail alone.
    if (!panels_.customizeExpanded()) return std::nullopt;
    // The rail stands beside the sidebar, so both cover the view together.
    return QRect(0, 0, RAIL_WIDTH + sidebar_->width(), window_.height());
}

// Sizes come before positions, since several places are computed from a widget's own width or
// height, and the sidebar comes before whatever reads its width. It can be called at any time
// after the constructor has built the overlays.
void WorkspaceUi::layout() {
    const int w = window_.width(), h = window_.height();
    // The sidebar and most floating panels are placed as if the window began at the rail's right
    // edge, then moved over by its width. In a window 1280 wide they get 1216 to work with, and a
    // panel placed at x 12 ends at 76. Leaving out the shift would put a panel under the rail.
    const QSize besideRail(w - RAIL_WIDTH, h);
    const bool expanded = panels_.customizeExpanded();
    auto shiftRight = [](QWidget* widget) { widget->move(widget->x() + RAIL_WIDTH, widget->y()); };

    rail_->setGeometry(0, 0, RAIL_WIDTH, h);
    sidebar_->place(besideRail);
    shiftRight(sidebar_);
    customize_->adjustSize();
    customize_->move(RAIL_WIDTH + 12, 12);
    actions_->adjustSize();
    actions_->move(w - actions_->width() - 16, 16);
    toggle_->adjustSize();
    // Centred on the whole window, not on the part the sidebar leaves free: in a window 1280 wide
    // a toggle of 160 stands at 560.
    toggle_->move((w - toggle_->width()) / 2, 16);
    dimensions_->adjustSize();
    // Follows the sidebar's edge. With a sidebar 300 wide the overlay stands at 64 + 300 + 24 =
    // 388, collapsed at 88; in a window 800 high an overlay of 40 gets y 736.
    dimensions_->move(RAIL_WIDTH + (expanded ? sidebar_->width() : 0) + 24, h - 24 - dimensions_->height());
    // Gets the full window size and no shift, unlike the other floating panels.
    layers_->place("view", window_.size(), expanded);
    settings_->place("devtools", besideRail, expanded);
    shiftRight(settings_);
    selection_->place("selection", besideRail, expanded);
    shiftRight(selection_);
    library_->panel()->place("designs", besideRail, expanded);
    shiftRight(library_->panel());
    assistant_->place("ai", besideRail, expanded);
    shiftRight(assistant_);
    // Beside the column of floating panels, so a panel open there stays readable.
    library_->placeComparePanel(window_.size(), library_->panel()->x() + library_->panel()->width());
    help_->adjustSize();
    help_->move(w - help_->width() - 16, 64);
    // Each raise puts a widget above those before it, so the list runs from bottom to top:
    // popovers come after panels, and the confirmation dialog after them all. A new overlay must
    // be entered at its proper height.
    for (QWidget* overlay : std::initializer_list<QWidget*>{
             dimensions_, rail_, sidebar_, customize_, actions_, toggle_, layers_, settings_, selection_,
             library_->panel(), library_->comparePanel(), assistant_, help_, slider_, refMenu_,
             library_->dropdown(), colors_, dialog_})
        overlay->raise();
    if (structure_) structure_->raisePanel();
    // Null during the constructor's earlier layouts, as the issue tools are created near its end.
    if (issues_) {
        // The flag banner stands clear of the column at the left: rail, sidebar, floating panels.
        int panelsRight = 0;
        // Hidden panels do not count. `QRect::right()` is the last pixel inside, so one is added
        // to get the first free one: a sidebar at 64 with width 300 ends at 363 and gives 364.
        for (QWidget* panel : std::initializer_list<QWidget*>{rail_, sidebar_, settings_, selection_,
                                                              library_->panel(), assistant_})
            if (panel->isVisible()) panelsRight = std::max(panelsRight, panel->geometry().right() + 1);
        issues_->place(panelsRight);
    }
}

} // namespace tc
