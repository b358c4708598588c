/*
 * Joins the design library to the window. Clicks in the name bar, the dropdown and the designs
 * panel arrive as callbacks and go to the library, which calls back through the host methods to
 * load designs, clear the undo history or announce a change. libraryChanged then redraws the
 * panel, the name and an open comparison, while report shows the failure of a write. A timer
 * stores the working shed whenever it differs from lastSnapshot_.
 */
#include "design-library-ui.h"

#include "comparison-rows.h"
#include "design-names.h"
#include "library-texts.h"
#include "widgets/compare-panel.h"
#include "widgets/designs-panel.h"
#include "widgets/name-bar.h"
#include "widgets/shed-dropdown.h"
#include "widgets/theme.h"
#include "work-load.h"

#include <QPushButton>

#include <chrono>
#include <random>

namespace tc {

namespace {

// The working shed is stored this often while it changes.
constexpr int SNAPSHOT_MS = 2000;
// The dropdown shows the state a prompt left, once the prompt has closed.
constexpr int DROPDOWN_REFRESH_MS = 100;

} // namespace

// The library gets this object as its host before the widgets exist, because the widgets'
// callbacks need the library. Host calls that draw, such as libraryChanged, depend on the pointers
// set in the body.
DesignLibraryUi::DesignLibraryUi(AppController& app, KeyValueStore& store, QWidget* window,
                                 UserPrompts& prompts, Hooks hooks)
    : app_(app), library_(store, *this), window_(window), prompts_(prompts), hooks_(std::move(hooks)) {
    nameBar_ = new NameBar({.liveName = [this] { return library_.liveName(); },
                            .commit = [this](const std::string& text) { report(library_.commitShedName(text)); },
                            .toggleDropdown = [this](QWidget* anchor) { toggleDropdown(anchor); }},
                           window);
    markAsDropdownOpener(nameBar_->caret());
    dropdown_ = new ShedDropdownMenu(
        {.newShed =
             [this] {
                 if (hooks_.newShed) hooks_.newShed();
             },
         .switchTo = [this](const std::string& id) { report(library_.switchDesign(id)); },
         .restoreWorkingShed = [this] { library_.restoreWorkingShed(); },
         .commitName =
             [this](const std::string& id, const std::string& text) {
                 // An empty id names the live shed, any other id the saved design of that row.
                 report(id.empty() ? library_.commitShedName(text) : library_.commitActiveRowName(id, text));
                 refreshDropdownLater();
             },
         .rename = [this](const std::string& id) { promptRename(id); },
         .remove = [this](const std::string& id) { promptDelete(id); },
         .compare = [this](const std::string& id) { compareWithCurrent(id); }},
        window);
    panel_ =
        new DesignsPanel({.togglePin =
                              [this] {
                                  if (hooks_.togglePin) hooks_.togglePin();
                              },
                          .saveAsNew = [this] { saveAsNew(); },
                          .switchTo = [this](const std::string& id) { report(library_.switchDesign(id)); },
                          .rename = [this](const std::string& id) { promptRename(id); },
                          .remove = [this](const std::string& id) { promptDelete(id); },
                          .compare = [this](const std::string& id) { compareWithCurrent(id); }},
                         window);
    // The callback reads compare_ when it is called, by which time the pointer is set.
    compare_ = new ComparePanel([this] { compare_->hide(); }, window);
    snapshots_.setInterval(SNAPSHOT_MS);
    connect(&snapshots_, &QTimer::timeout, this, &DesignLibraryUi::snapshotIfChanged);
}

// The stored shed is read before the timer starts, so no snapshot can replace it first.
void DesignLibraryUi::start(bool resumeWorkingShed) {
    if (resumeWorkingShed)
        if (std::optional<WorkingShedSnapshot> shed = library_.loadWorkingShed())
            app_.postRestore(shed->config);
    lastSnapshot_ = app_.currentConfig();
    libraryChanged();
    snapshots_.start();
}

void DesignLibraryUi::shutdown() {
    // Stopped first, so that no tick writes while a failure message is open.
    snapshots_.stop();
    report(library_.writeBackActiveDesign());
    library_.snapshotWorkingShed();
}

void DesignLibraryUi::markDirty() {
    // Read before the library detaches the design, since the id is gone afterwards. With no active
    // design the list looks the same, so further edits skip the redraw.
    const bool wasActive = library_.currentDesignId().has_value();
    library_.markDirty();
    if (wasActive) libraryChanged();
}

void DesignLibraryUi::refreshName() {
    nameBar_->showName(QString::fromStdString(library_.shedName()));
}

void DesignLibraryUi::compareWithCurrent(const std::string& id) {
    // Kept so that later redraws find the same design by its id, even after a rename.
    comparedId_ = id;
    showComparison();
    compare_->raise();
}

void DesignLibraryUi::showComparison() {
    // Held by value for the whole method, because saved points into it.
    const SavedDesignList designs = library_.designs();
    const SavedDesign* saved = designs.find(comparedId_);
    if (!saved) return compare_->hide(); // deleted meanwhile
    // Both designs must pass the work budget before they are compared. The panel is hidden before
    // the message opens, so a snapshot tick meanwhile does not find it visible and repeat the
    // refusal.
    for (const ShedConfig* design : {&saved->config, static_cast<const ShedConfig*>(&app_.currentConfig())})
        if (std::string refusal = workBudgetRefusal(*design); !refusal.empty()) {
            compare_->hide();
            return storageNotice("The comparison was not made: " + refusal);
        }
    // A saved design without a name gets one made from its config.
    const std::string savedName =
        saved->name.empty() ? shedNameOrDefault(saved->config, MissingSize::unknown) : saved->name;
    compare_->showComparison(savedName, library_.shedName(),
                             comparisonSections(compareDesigns(saved->config, app_.currentConfig())));
    compare_->show();
    compare_->placeIn(window_->size(), compareLeft_);
}

void DesignLibraryUi::placeComparePanel(QSize window, int left) {
    // Kept even while the panel is hidden, as showComparison places it by this value when it
    // opens.
    compareLeft_ = left;
    if (compare_->isVisible()) compare_->placeIn(window, left);
}

void DesignLibraryUi::clearUndoHistory() {
    app_.undoManager().clear();
}

void DesignLibraryUi::loadSavedDesign(const ShedConfig& design, const std::string& templateId) {
    app_.loadDesign(design, templateId);
    refreshName();
}

void DesignLibraryUi::restoreWorkingShed(const ShedConfig& design) {
    app_.postRestore(design);
    // The name and an open dropdown are redrawn 30 ms after the restore is posted, not at once.
    // With this object as context, the call is dropped if the object is gone by then.
    QTimer::singleShot(30, this, [this] {
        refreshName();
        if (dropdown_->isOpen()) dropdown_->showRows(library_.dropdown());
    });
}

std::int64_t DesignLibraryUi::nowMs() {
    using namespace std::chrono;
    // Wall-clock time since the epoch, which stays comparable between runs but can step back when
    // the system clock is set.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesignLibraryUi::randomBase36Digit() {
    // Seeded once and shared by later calls. Both bounds below are included, giving 36 possible
    // digits.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 35)(generator);
}

void DesignLibraryUi::libraryChanged() {
    // Whatever was stored, the next snapshot decides afresh.
    lastSnapshot_.reset();
    panel_->showContents(library_.panel());
    refreshName();
    if (compare_->isVisible()) showComparison();
}

void DesignLibraryUi::storageNotice(const std::string& message) {
    prompts_.alert(message);
}

void DesignLibraryUi::report(const LibraryOutcome& outcome) {
    if (!outcome.ok()) storageNotice(outcome.failure);
    // Done after a failure as well, so the label shows the name the live design really has and not
    // the text just typed.
    refreshName();
}

void DesignLibraryUi::snapshotIfChanged() {
    // Whole configs are compared, so an edit undone before the tick causes no write.
    if (lastSnapshot_ == app_.currentConfig()) return;
    library_.snapshotWorkingShed();
    lastSnapshot_ = app_.currentConfig();
    // This is how an open comparison follows edits, up to 2000 ms late.
    if (compare_->isVisible()) showComparison();
}

void DesignLibraryUi::toggleDropdown(QWidget* anchor) {
    // A second click on the opener closes the menu.
    if (dropdown_->isOpen()) return dropdown_->dismiss();
    if (hooks_.closeUnpinnedPanels) hooks_.closeUnpinnedPanels();
    dropdown_->open(library_.dropdown(), anchor);
}

void DesignLibraryUi::refreshDropdownLater() {
    QTimer::singleShot(DROPDOWN_REFRESH_MS, this, [this] {
        // Asked when the timer fires, since the menu may have been dismissed in the meantime.
        if (dropdown_->isOpen()) dropdown_->showRows(library_.dropdown());
    });
}

void DesignLibraryUi::promptRename(const std::string& id) {
    const std::optional<std::string> current = library_.renamePromptText(id);
    if (!current) return;
    // A cancelled prompt goes to the library as no value, and the dropdown is refreshed in either
    // case.
    report(library_.renameFromPrompt(id, prompts_.askText(std::string(RENAME_PROMPT_MESSAGE), *current)));
    refreshDropdownLater();
}

void DesignLibraryUi::promptDelete(const std::string& id) {
    const std::optional<std::string> message = library_.deletePromptMessage(id);
    if (!message) return;
    // Nothing is deleted without a yes, and a refused write is reported.
    if (prompts_.confirm(*message)) report(library_.deleteDesign(id));
    refreshDropdownLater();
}

void DesignLibraryUi::saveAsNew() {
    // The library suggests the text and also receives a cancel, as no value.
    report(library_.saveAsNewDesign(
        prompts_.askText(std::string(SAVE_AS_PROMPT_MESSAGE), library_.saveAsNewPromptText())));
}

} // namespace tc
