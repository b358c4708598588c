// Renders the workspace widgets over a backdrop of the 3D view's blue into PNG files, for
// looking at alignment, clipping and contrast without starting the program.
//   workspace_widget_gallery OUTPUT_FOLDER
#include "widgets/action-group.h"
#include "widgets/color-popover.h"
#include "widgets/confirm-dialog.h"
#include "widgets/customize-button.h"
#include "widgets/customize-sidebar.h"
#include "widgets/cut-list-dialog.h"
#include "widgets/dimension-overlay.h"
#include "widgets/help-popover.h"
#include "widgets/layers-panel.h"
#include "widgets/materials-table.h"
#include "widgets/panel-rail.h"
#include "widgets/price-list-dialog.h"
#include "widgets/ref-menu.h"
#include "widgets/settings-panel.h"
#include "widgets/slider-popover.h"
#include "widgets/theme.h"
#include "widgets/view-mode-toggle.h"

#include "panel-state.h"
#include "shed-engine.h"
#include "units.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>

namespace tc {
namespace {

// The window's backdrop: the sky blue the 3D view clears to.
QWidget* makeWindow(QSize size) {
    // Has no parent, so the caller must delete it; the widgets made as its children go with it.
    auto* window = new QWidget;
    window->resize(size);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x46, 0x80, 0xb3));
    window->setPalette(palette);
    return window;
}

void save(QWidget* window, const QString& folder, const char* name) {
    // Lets pending layouts and updates run first, so that the picture shows the settled state.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    // The format follows from the name's suffix. A failed write is reported and the run goes on to
    // the next picture.
    if (!window->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The standard layout: sidebar, floating controls, layers panel, help and a slider popover.
void mainLayout(const QString& folder, QSize size, const char* name) {
    QWidget* window = makeWindow(size);
    auto* sidebar = new CustomizeSidebar({}, window);
    sidebar->place(size);
    sidebar->specs()->refresh(DEFAULTS, "ft", false);
    auto* actions = new ActionGroup({}, window);
    actions->setUndoAvailable(true);
    // Must come before the move, which needs the final width to leave 16 px at the right: a group
    // 300 wide in a 1400 window goes to x 1084.
    actions->adjustSize();
    actions->move(size.width() - 16 - actions->width(), 16);
    auto* toggle = new ViewModeToggle({}, window);
    toggle->adjustSize();
    toggle->move((size.width() - toggle->width()) / 2, 16);
    auto* dims = new DimensionOverlay(window);
    dims->setDimensions(qs(dimensionOverlayText(DEFAULTS, "ft")));
    // Placed after its text is set, since its height goes into the position: 24 px from the left
    // and from the bottom.
    dims->move(24, size.height() - 24 - dims->height());
    auto* layers = new LayersPanel({}, window);
    layers->place("view", size, true);
    auto* help = new HelpPopover({}, window);
    // Hangs 12 px below the layers panel, so that panel must have been placed already.
    help->move(size.width() - 16 - help->width(), layers->geometry().bottom() + 12);
    window->show();
    // Settles the sidebar's layout before the popover opens on one of its value boxes.
    QApplication::processEvents();
    auto* slider = new SliderPopover(window);
    slider->openParam(DEFAULTS, "WIDTH", sidebar->specs()->valueBox("WIDTH"), {});
    save(window, folder, name);
    // The summary up close (run with QT_SCALE_FACTOR=2 for a sharper look).
    sidebar->grab(QRect(0, 0, sidebar->width(), 360)).save(QDir(folder).filePath(QString("summary-") + name));
    // Comes after the sidebar's close-up, because the sidebar is a child and is destroyed here
    // too.
    delete window;
}

// The panels without a place in the standard layout, and the dialogs over them.
void otherPanels(const QString& folder) {
    const QSize size(1400, 900);
    QWidget* window = makeWindow(size);
    auto* rail = new PanelRail({}, window);
    rail->setGeometry(8, 80, 68, 560);
    PanelState state;
    // With a selection the rail shows its selection button as well, and the open devtools panel
    // gets its button marked.
    state.setSelectionPresent(true);
    state.toggleRailPanel("devtools");
    rail->showState(state);
    // Static, so the lambda below can use it without a capture and it outlives the panel that
    // calls the lambda.
    static MaterialsSummary materials;
    materials.designChanged(generateShed(DEFAULTS).members, DEFAULTS);
    SettingsPanel::Actions settingsActions;
    settingsActions.materialsRows = [] { return std::optional(materials.rows()); };
    auto* settings = new SettingsPanel(settingsActions, window);
    settings->showUnits("ft");
    settings->place("devtools", size, false);
    // Keeps the height that place() chose and changes x alone: the rail ends at 8 + 68 = 76, so 90
    // clears it.
    settings->move(90, settings->y());
    auto* button = new CustomizeButton({}, window);
    button->adjustSize();
    button->move(12, 12);
    auto* colors = new ColorPopover({}, window);
    window->show();
    QApplication::processEvents();
    colors->open(DEFAULTS, ColorTarget::Siding);
    // Shifted after open(), so that the position read here is the one the popover opened at.
    colors->move(colors->x() + 200, colors->y());
    auto* anchor = new QPushButton("Left ▾", window);
    anchor->setGeometry(1200, 40, 80, 28);
    auto* menu = new RefMenu(window);
    // An empty handler is enough, as nothing is picked while the picture is taken.
    menu->open(
        {{"left", "Left", true, false}, {"right", "Right", false, false}, {"center", "Center", false, true}},
        {}, anchor);
    save(window, folder, "panels.png");

    auto* dialog = new ConfirmDialog(window);
    dialog->ask("Openings No Longer Fit",
                "These openings don't fit after resizing:\n• 36\" door on south wall\n• 24\"×36\" window on "
                "east wall (gable)",
                "Delete Openings", "Undo Change", [](bool) {});
    save(window, folder, "dialog.png");
    // Hidden so that it does not stand in the next picture; the window still owns it.
    dialog->hide();

    auto* cutList = new CutListDialog(window);
    const std::vector<ShedPiece> pieces = generateShedPieces(DEFAULTS);
    std::vector<SheetLayout> layouts = sheetLayoutsOf(pieces, "T1-11");
    // Reads the layouts before they are moved into the call below, after which they must not be
    // used.
    std::vector<SheetCount> counts =
        sheetCountsOf(layouts, estimateMaterials(generateShed(DEFAULTS).members, DEFAULTS));
    cutList->showCutList(cutListOf(pieces), PRICE_CATALOG, {std::move(layouts), std::move(counts)});
    save(window, folder, "cut-list.png");
    cutList->hide();

    auto* prices = new PriceListDialog({}, window);
    prices->showPrices(PRICE_CATALOG);
    save(window, folder, "prices.png");
    // The price dialog needs no hiding, since its picture is the last one of this window.
    delete window;

    // The shingle colours get a narrow window of their own.
    QWidget* shingles = makeWindow({420, 900});
    auto* shinglePopover = new ColorPopover({}, shingles);
    shingles->show();
    shinglePopover->open(DEFAULTS, ColorTarget::Shingle);
    save(shingles, folder, "shingles.png");
    delete shingles;
}

} // namespace
} // namespace tc

int main(int argc, char** argv) {
    // Has to be set before the QApplication is built, which is when Qt picks its platform.
    // Offscreen draws without a display, and any value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Counted after the QApplication is built, which takes the options it knows out of argc and
    // argv; one argument besides the program name must remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: workspace_widget_gallery OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Makes missing parent folders too, and an existing folder is no error.
    QDir().mkpath(folder);
    // The same layout at full and at half width. Each call also writes a close-up, here
    // summary-window.png.
    tc::mainLayout(folder, {1400, 900}, "window.png");
    tc::mainLayout(folder, {700, 900}, "narrow.png");
    tc::otherPanels(folder);
    return 0;
}
