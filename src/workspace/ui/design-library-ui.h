// The design library in the window: the name bar in the Customize sidebar, its shed dropdown,
// the DESIGNS panel, the prompts, the periodic working-shed snapshot, and what the library asks
// of the controller. Failures and notices about the store reach the user as messages.
#pragma once

#include "app.h"
#include "design-library.h"
#include "user-prompts.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace tc {

class ComparePanel;
class DesignsPanel;
class NameBar;
class ShedDropdownMenu;

class DesignLibraryUi final : public QObject, private DesignLibraryHost {
  public:
    struct Hooks {
        std::function<void()> closeUnpinnedPanels{}; // the dropdown opened
        std::function<void()> togglePin{};           // the designs panel's pin
        std::function<void()> newShed{};             // restart the workspace from the defaults
    };

    // The widgets live over `window`, the notices and questions go through `prompts`; call start()
    // once the controller has started.
    DesignLibraryUi(AppController& app, KeyValueStore& store, QWidget* window, UserPrompts& prompts,
                    Hooks hooks);

    // Resumes the working shed the last run left, unless the start brought a design of its own,
    // and starts the snapshots.
    void start(bool resumeWorkingShed);
    // The window closes or the workspace restarts: the active design is written back and the
    // working shed stored, so nothing made in this run is lost.
    void shutdown();
    // The controller's edits detach the workspace from an active saved design.
    void markDirty();
    // The name bar's label follows the live design.
    void refreshName();

    DesignLibrary& library() { return library_; }
    NameBar* nameBar() const { return nameBar_; }
    ShedDropdownMenu* dropdown() const { return dropdown_; }
    DesignsPanel* panel() const { return panel_; }
    ComparePanel* comparePanel() const { return compare_; }
    // Opens the compare panel on saved design `id` against the live design. While open it follows
    // both: edits at the next working-shed snapshot, renames and deletions (which close it) at once.
    // Nothing opens for an id that is not in the list.
    void compareWithCurrent(const std::string& id);
    // Keeps the open compare panel over a window of `window` size, right of `left`.
    void placeComparePanel(QSize window, int left);

  private:
    // What the library asks of the program around it.
    ShedConfig& currentConfig() override { return app_.currentConfig(); }
    std::string templateId() const override { return app_.templateId(); }
    void clearUndoHistory() override;
    void loadSavedDesign(const ShedConfig& design, const std::string& templateId) override;
    void restoreWorkingShed(const ShedConfig& design) override;
    std::int64_t nowMs() override;
    int randomBase36Digit() override;
    void track(std::string_view event, const Json& properties) override { app_.track(event, properties); }
    void libraryChanged() override;
    void storageNotice(const std::string& message) override;

    // A failed write is told, so no one believes a design was saved when it was not.
    void report(const LibraryOutcome& outcome);
    void snapshotIfChanged();
    void toggleDropdown(QWidget* anchor);
    void refreshDropdownLater();
    void promptRename(const std::string& id);
    void promptDelete(const std::string& id);
    void saveAsNew();
    void showComparison();

    AppController& app_;
    DesignLibrary library_;
    QWidget* window_;
    UserPrompts& prompts_;
    Hooks hooks_;
    NameBar* nameBar_;
    ShedDropdownMenu* dropdown_;
    DesignsPanel* panel_;
    ComparePanel* compare_;
    int compareLeft_ = 0; // what the workspace's layout leaves free on the left
    std::string comparedId_;
    QTimer snapshots_;
    std::optional<ShedConfig> lastSnapshot_; // skips rewriting a working shed that did not change
};

} // namespace tc
