// The design library: the user's named designs in the key-value store (`tc_designs`), the one
// unsaved working shed (`_tc_working_shed`), and which saved design, if any, the workspace is
// showing. There is no dirty flag: the first edit of an active design detaches the workspace from
// it (markDirty), the saved record keeps its state, and the edited design goes on as the working
// shed until it is named.
//
// Plain C++ over a KeyValueStore and a DesignLibraryHost; the interface thread calls it, one
// operation at a time. The store is read afresh by every operation, so a list changed by another
// running copy of the program is seen, and every change of the list re-reads it within one atomic
// step of the store, so two copies saving at once both keep their designs.
#pragma once

#include "design-library-host.h"
#include "key-value-store.h"
#include "library-rows.h"
#include "saved-design.h"
#include "working-shed.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// The outcome of an operation that may write the saved designs.
struct LibraryOutcome {
    // Empty on success. Otherwise one sentence for the status line (DESIGNS_WRITE_FAILED,
    // DESIGNS_WOULD_NOT_READ_BACK and its reason, or DESIGNS_COPY_FAILED): the store did not take
    // the saved designs and the
    // operation stopped at that write, so nothing after it happened (no design made active, no
    // event); a NAME already set on the live design stays.
    std::string failure{};
    // The new design's id, from newDesign and from a name commit or prompt that saved one.
    std::string id{};

    bool ok() const { return failure.empty(); }
};

class DesignLibrary {
  public:
    // No design is active at first. Both references must outlive the library.
    DesignLibrary(KeyValueStore& store, DesignLibraryHost& host);

    // The active saved design's id, or nothing when the live design is the working shed.
    const std::optional<std::string>& currentDesignId() const { return currentDesignId_; }

    // The saved designs as stored now. An unreadable value lists as empty (and is logged once).
    SavedDesignList designs() const;

    // Names are stored as given, except that bytes which are not UTF-8 become U+FFFD (the stored
    // text could not be read back otherwise).
    //
    // Saves the live design as a new record named `name` (kept as given, numbered when another
    // design has it: uniqueDesignName) and makes it active:
    // clears the undo history, sets the live NAME, appends {id, name, live copy, template id},
    // stores the list, raises "design_saved" {design_id, design_name, total_designs}.
    LibraryOutcome newDesign(const std::string& name);

    // Switches to a saved design: snapshot of the working shed; nothing more when `id` is already
    // active; "design_switched" {design_id}; undo history cleared; the active design written back;
    // then, when the record exists, it becomes active and the live design becomes DEFAULTS merged
    // with its config, NAME set to its name, under its template (DEFAULT_TEMPLATE_ID when it has
    // none). An unknown id leaves the live and active designs as they were.
    LibraryOutcome switchDesign(std::string_view id);

    // Sets the record's name to `name` exactly (no trimming; empty allowed), numbered when another
    // design has it (uniqueDesignName), stores the list and
    // raises "design_renamed" {design_id}. Neither the record's config nor the live design changes.
    // An unknown id does nothing.
    LibraryOutcome renameDesign(std::string_view id, const std::string& name);

    // Removes the record, stores the list, raises "design_deleted" {design_id, remaining_designs}.
    // When it was active, none is active any more and the live design, unchanged, becomes the
    // working shed. An unknown id stores and raises nothing.
    LibraryOutcome deleteDesign(std::string_view id);

    // Every edit of the live design calls this first: an active design is left (its record keeps
    // the state it had). Never writes to the store.
    void markDirty();

    // When a saved design is active and its record exists, replaces the record's config with a
    // copy of the live design and its template with the template id in force, and stores the
    // list. Runs in every switch and when the interface shuts down.
    LibraryOutcome writeBackActiveDesign();

    // The name bar's label: the live NAME, or the default name ("10x16 Shed") when there is none.
    // Also what the edit field is filled with when it opens.
    std::string shedName() const;
    // What Escape puts back into the edit field: the live NAME, or "" when there is none.
    std::string liveName() const;

    // Commits the name bar's field (or the dropdown's current-shed field): trimmed text that is
    // empty or the live design's default name removes the live NAME and saves nothing; otherwise
    // NAME becomes the trimmed text and the active design is renamed to it, or, with none active,
    // it is saved as a new design and the stored working shed is removed (it is that design now).
    // Takes no undo snapshot and detaches nothing.
    LibraryOutcome commitShedName(std::string_view text);

    // Leaving the active design's field in the dropdown: renameDesign(id, text as typed), then
    // commitShedName(text).
    LibraryOutcome commitActiveRowName(std::string_view id, const std::string& text);

    // The rename prompt's pre-filled text (the record's name), or nothing for an unknown id.
    std::optional<std::string> renamePromptText(std::string_view id) const;
    // The rename prompt's answer (nothing for Cancel): a blank answer changes nothing, another is
    // trimmed and given to renameDesign.
    LibraryOutcome renameFromPrompt(std::string_view id, const std::optional<std::string>& answer);
    // The delete confirmation's message, "Delete "{name}"?", or nothing for an unknown id.
    std::optional<std::string> deletePromptMessage(std::string_view id) const;
    // The save-as prompt's pre-filled text, "Shed {N}" with N the number of saved designs plus one.
    std::string saveAsNewPromptText() const;
    // The save-as prompt's answer (nothing for Cancel): blank changes nothing, another is trimmed
    // and saved with newDesign.
    LibraryOutcome saveAsNewDesign(const std::optional<std::string>& answer);

    // Writes the live design to the working-shed slot, unless a saved design is active (then the
    // slot keeps the last unsaved shed). Runs every 2000 ms and before every switch. A failure is
    // logged and changes nothing else.
    void snapshotWorkingShed();
    // The stored working shed, or nothing when there is none or it cannot be read.
    std::optional<WorkingShedSnapshot> loadWorkingShed() const;
    // When a working shed with a config is stored: clears the undo history, puts its config in
    // place of the live design (the template id stays) and makes no saved design active. False,
    // with nothing changed, when there is none.
    bool restoreWorkingShed();

    // The dropdown's rows and the designs panel's rows for the state now.
    ShedDropdown dropdown() const;
    DesignsPanelContents panel() const;

  private:
    struct DesignsRead {
        std::optional<std::string> stored; // the text as read
        SavedDesignList list;
    };
    DesignsRead readDesigns() const;
    LibraryOutcome storeDesigns(const DesignsRead& read, const Json& records);
    // Edits the stored records and stores them in one atomic step on the store, re-reading the
    // list inside it, so a design another running copy saved a moment before is kept. The change
    // gets the list as read and a copy of its records to edit, and returns false to store nothing.
    using RecordsChange = std::function<bool(const SavedDesignList& list, Json& records)>;
    struct DesignsChange {
        LibraryOutcome outcome;
        bool changed = false; // false: the change stored nothing and reported no failure
    };
    DesignsChange changeDesigns(const RecordsChange& change);
    std::string freshDesignId(const SavedDesignList& list);
    void noticeCopy(const std::string& copyKey, std::string_view notice);

    KeyValueStore& store_;
    DesignLibraryHost& host_;
    std::optional<std::string> currentDesignId_;
    // The last unreadable values logged, so a value read again and again is logged once.
    mutable std::size_t loggedUnreadableDesigns_ = 0;
    mutable std::size_t loggedUnreadableWorkingShed_ = 0;
};

} // namespace tc
