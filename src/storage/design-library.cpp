/*
 * Keeps the list of saved designs and one working shed in a key-value store, and tracks which
 * saved design the live one belongs to. Changes to the list go through changeDesigns, which reads,
 * edits and writes within one store transaction, so another running copy cannot slip in between.
 * Writes first check that the new text reads back, and an unreadable stored value is copied aside
 * before it is replaced. While currentDesignId_ is empty the live design is the working shed,
 * which switchDesign snapshots before loading another. The host supplies the live design, clock
 * and random digits, and is told when to redraw.
 */
#include "design-library.h"

#include "design-names.h"
#include "json-text.h"
#include "library-texts.h"
#include "log.h"
#include "record-reader.h"
#include "unreadable-value-keeper.h"

#include <functional>

namespace tc {

namespace {

// A new id is the time and four random digits; a clash with a stored id would make two records
// answer to one id, so a clashing id is drawn again. Past a few draws the random source is broken
// and its id is used anyway.
constexpr int MAX_ID_DRAWS = 8;

// Setting the lowest bit makes hashes 6 and 7 both 7, so two texts may rarely share a value; the
// cost is one missing log line, as the hash serves only to avoid repeats.
std::size_t hashOf(const std::string& text) {
    // Never 0, which stands for "nothing logged yet".
    return std::hash<std::string>{}(text) | 1;
}

// Turns the result of a guarded write into the failure text of an outcome, where empty text means
// success.
std::string failureOf(const GuardedWrite& write) {
    switch (write.result) {
    case GuardedWrite::Result::written:
        return {};
    case GuardedWrite::Result::copyFailed:
        return std::string(DESIGNS_COPY_FAILED);
    case GuardedWrite::Result::notReadable: // checked before the write, with its reason
    case GuardedWrite::Result::writeFailed:
        break;
    }
    return std::string(DESIGNS_WRITE_FAILED);
}

// The names of the saved designs but the one of id `except` (none when empty).
std::vector<std::string> namesExcept(const SavedDesignList& list, std::string_view except) {
    // A rename leaves out the design's own name, so its present name does not count as taken; a
    // new design passes an empty id and competes with every name.
    std::vector<std::string> names;
    for (const SavedDesign& design : list.designs)
        if (except.empty() || design.id != except) names.push_back(design.name);
    return names;
}

// Sets or removes the live design's NAME. The live design is always an object; the test keeps a
// broken host from turning a stray value into an exception.
void setLiveName(ShedConfig& live, const std::string& name) {
    if (live.is_object()) live["NAME"] = name;
}

void removeLiveName(ShedConfig& live) {
    if (live.is_object()) live.erase("NAME");
}

} // namespace

DesignLibrary::DesignLibrary(KeyValueStore& store, DesignLibraryHost& host) : store_(store), host_(host) {}

// Returns the raw stored text along with the parsed list, because storeDesigns needs to know what
// exactly was found. The list is read afresh for each query, so the hash keeps one unreadable
// value from being logged each time; a different unreadable value is logged again.
DesignLibrary::DesignsRead DesignLibrary::readDesigns() const {
    DesignsRead read;
    read.stored = store_.get(DESIGNS_KEY);
    read.list = readSavedDesigns(read.stored);
    if (read.list.state == SavedDesignList::State::unreadable) {
        const std::size_t hash = hashOf(*read.stored);
        if (hash != loggedUnreadableDesigns_) {
            loggedUnreadableDesigns_ = hash;
            logMessage("storage",
                       std::string(DESIGNS_KEY) + " cannot be read (" + read.list.problem +
                           "); it lists as no saved designs, and a copy is kept before anything replaces it",
                       LogLevel::Warn);
        }
    }
    return read;
}

SavedDesignList DesignLibrary::designs() const {
    return readDesigns().list;
}

// An empty key means that no copy was made, and then the user is told nothing.
void DesignLibrary::noticeCopy(const std::string& copyKey, std::string_view notice) {
    if (!copyKey.empty()) host_.storageNotice(std::string(notice));
}

// Expects to run inside the transaction in which `read` was taken, as changeDesigns arranges.
LibraryOutcome DesignLibrary::storeDesigns(const DesignsRead& read, const Json& records) {
    LibraryOutcome outcome;
    // A list the reader would refuse (too many designs for its bounds, a design nested too deep)
    // would list as no designs at all the next time: never store one.
    const std::string text = toJsonText(records);
    if (JsonRead check = readJsonText(text); !check.ok()) {
        outcome.failure = std::string(DESIGNS_WOULD_NOT_READ_BACK) + check.error;
        logMessage("storage", "saving the designs failed: " + outcome.failure, LogLevel::Error);
        return outcome;
    }
    const ValueCheck readable = [&text](std::string_view stored) {
        return stored == text || isReadableDesignList(stored);
    };
    // Points into `read`, so it holds only for this call; null unless the list was read
    // successfully.
    const std::string* knownReadable =
        read.list.state == SavedDesignList::State::readable ? &*read.stored : nullptr;
    GuardedWrite write =
        writeKeepingUnreadable(store_, DESIGNS_KEY, text, readable, host_.nowMs(), knownReadable);
    // Told whether or not the write itself succeeded, since the copy exists either way.
    noticeCopy(write.copyKey, DESIGNS_KEPT_NOTICE);
    outcome.failure = failureOf(write);
    if (!outcome.ok())
        logMessage("storage", "saving the designs failed: " + outcome.failure, LogLevel::Error);
    return outcome;
}

// The callback gets the list as read and a copy of its records to edit, and returns false to leave
// the store as it is. The result then has `changed` false and no failure, which callers take to
// mean that the design was not there.
DesignLibrary::DesignsChange DesignLibrary::changeDesigns(const RecordsChange& change) {
    DesignsChange result;
    // Tells a transaction that could not begin from one whose callback declined to write; both
    // come back as not kept.
    bool ran = false;
    const bool kept = store_.atomically([&] {
        ran = true;
        const DesignsRead read = readDesigns();
        Json records = read.list.records;
        if (!change(read.list, records)) return false;
        result.changed = true;
        result.outcome = storeDesigns(read, records);
        return result.outcome.ok();
    });
    // The store could not begin or keep the transaction: whatever it wrote is gone.
    if (!kept && (!ran || (result.changed && result.outcome.ok()))) {
        // Set even when the callback did not run, so that callers who look at `changed` first see
        // a failed write and not a missing design.
        result.changed = true;
        result.outcome.failure = std::string(DESIGNS_WRITE_FAILED);
        logMessage("storage", "saving the designs failed: the store could not keep the change",
                   LogLevel::Error);
    }
    return result;
}

// Both the time and the digits are taken anew for each draw. It needs the list of the running
// transaction, so that ids stored by another copy are seen.
std::string DesignLibrary::freshDesignId(const SavedDesignList& list) {
    std::string id;
    for (int draw = 0; draw < MAX_ID_DRAWS; ++draw) {
        const int digits[4] = {host_.randomBase36Digit(), host_.randomBase36Digit(),
                               host_.randomBase36Digit(), host_.randomBase36Digit()};
        id = designId(host_.nowMs(), digits);
        if (!list.find(id)) break;
    }
    return id;
}

LibraryOutcome DesignLibrary::newDesign(const std::string& typedName) {
    host_.clearUndoHistory();
    ShedConfig& live = host_.currentConfig();
    // Filled in by the callback and used once the change is kept.
    std::string id, name;
    std::size_t total = 0;
    DesignsChange saved = changeDesigns([&](const SavedDesignList& list, Json& records) {
        // Named inside the change: another running copy may have taken the name meanwhile.
        name = uniqueDesignName(wellFormedName(typedName), namesExcept(list, {}));
        // Set before the record is built, so the configuration stored in it carries the same name
        // as the record.
        setLiveName(live, name);
        id = freshDesignId(list);
        records.push_back(savedDesignRecord(id, name, live, host_.templateId()));
        total = records.size();
        return true;
    });
    LibraryOutcome outcome = std::move(saved.outcome);
    if (!outcome.ok()) return outcome;

    // The new design becomes the active one only after it is stored; after a failure the previous
    // active id stays.
    currentDesignId_ = id;
    host_.track("design_saved", {{"design_id", id}, {"design_name", name}, {"total_designs", total}});
    host_.libraryChanged();
    outcome.id = id;
    return outcome;
}

// The order matters: the live design is kept first, as the working shed or in its active record,
// and only then replaced. Switching to the design already active changes nothing.
LibraryOutcome DesignLibrary::switchDesign(std::string_view id) {
    snapshotWorkingShed();
    if (currentDesignId_ && *currentDesignId_ == id) return {};
    host_.track("design_switched", {{"design_id", id}});
    host_.clearUndoHistory();
    // The live design is about to be replaced, so its present state must be in its record first. A
    // failed write ends the switch with the live design still in place.
    if (LibraryOutcome written = writeBackActiveDesign(); !written.ok()) return written;

    // Read after the write-back, so the list is current. The design found below points into this
    // list, which must therefore outlive its use.
    const SavedDesignList list = designs();
    const SavedDesign* design = list.find(id);
    // An id that names nothing, perhaps removed by another running copy, is no failure: the live
    // design and the active id stay.
    if (!design) return {};

    currentDesignId_ = design->id;
    ShedConfig live = mergeConfig(design->config);
    // An empty name is no name: the name bar then shows the default name.
    if (design->name.empty())
        live.erase("NAME");
    else
        live["NAME"] = design->name;
    host_.loadSavedDesign(live, design->templateId);
    host_.libraryChanged();
    return {};
}

// Changes only the stored record; the live design's NAME is left to callers such as
// commitShedName. The unique name is chosen inside the change, against the list as it is then.
LibraryOutcome DesignLibrary::renameDesign(std::string_view id, const std::string& typedName) {
    DesignsChange renamed = changeDesigns([&](const SavedDesignList& list, Json& records) {
        const SavedDesign* design = list.find(id);
        if (design)
            records[design->index]["name"] =
                uniqueDesignName(wellFormedName(typedName), namesExcept(list, id));
        return design != nullptr;
    });
    // An unknown id returns success here, without an event or a redraw.
    if (!renamed.changed || !renamed.outcome.ok()) return renamed.outcome;
    LibraryOutcome outcome = std::move(renamed.outcome);
    host_.track("design_renamed", {{"design_id", id}});
    host_.libraryChanged();
    return outcome;
}

LibraryOutcome DesignLibrary::deleteDesign(std::string_view id) {
    std::size_t remaining = 0;
    DesignsChange deleted = changeDesigns([&](const SavedDesignList& list, Json& records) {
        const SavedDesign* design = list.find(id);
        if (!design) return false;
        // The index is the record's place in the stored array, so it is used on the records and
        // not on the parsed designs.
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(design->index));
        remaining = records.size();
        return true;
    });
    if (!deleted.changed) {
        // Another running copy may have removed it; an active id that names nothing is let go.
        if (currentDesignId_ && *currentDesignId_ == id) {
            currentDesignId_.reset();
            host_.libraryChanged();
        }
        return {};
    }
    LibraryOutcome outcome = std::move(deleted.outcome);
    if (!outcome.ok()) return outcome;
    host_.track("design_deleted", {{"design_id", id}, {"remaining_designs", remaining}});
    // The live design stays as it is, but belongs to no saved design any more and counts as the
    // working shed from now on.
    if (currentDesignId_ && *currentDesignId_ == id) currentDesignId_.reset();
    host_.libraryChanged();
    return outcome;
}

// Detaches the live design from its record without touching the store. With nothing active it
// returns at once, so repeated edits do not redraw the list each time.
void DesignLibrary::markDirty() {
    if (!currentDesignId_) return;
    currentDesignId_.reset();
    host_.libraryChanged();
}

// Replaces the configuration and template of the active record and leaves its id and name alone.
// No active design, or one whose record is gone, counts as success with nothing written.
LibraryOutcome DesignLibrary::writeBackActiveDesign() {
    if (!currentDesignId_) return {};
    return changeDesigns([&](const SavedDesignList& list, Json& records) {
               const SavedDesign* design = list.find(*currentDesignId_);
               if (!design) return false;
               Json& record = records[design->index];
               record["config"] = host_.currentConfig();
               record["template"] = host_.templateId();
               return true;
           })
        .outcome;
}

std::string DesignLibrary::shedName() const {
    return shedNameOrDefault(host_.currentConfig(), MissingSize::substitute);
}

// Empty when the live design has no name, where shedName would give the default one.
std::string DesignLibrary::liveName() const {
    return textOr(host_.currentConfig(), "NAME", "");
}

// There are three ways out: an empty or default name just clears the live name, a name for an
// active design renames its record, and a name for the working shed saves it as a new design.
LibraryOutcome DesignLibrary::commitShedName(std::string_view text) {
    const std::string name = wellFormedName(trimName(text));
    ShedConfig& live = host_.currentConfig();
    // The default name is worked out from the live design, so keeping it as a fixed text would
    // leave it behind when the design changes.
    if (name.empty() || name == defaultShedName(live, MissingSize::substitute)) {
        removeLiveName(live);
        return {};
    }
    if (currentDesignId_) {
        // The live design shows the name its record takes.
        const std::string id(*currentDesignId_);
        const std::string unique = uniqueDesignName(name, namesExcept(designs(), id));
        setLiveName(live, unique);
        return renameDesign(id, unique);
    }
    setLiveName(live, name);

    LibraryOutcome outcome = newDesign(name);
    if (!outcome.ok()) return outcome;
    // The working shed is this design now; left in its slot it would be listed twice.
    GuardedWrite removed =
        writeKeepingUnreadable(store_, WORKING_SHED_KEY, std::nullopt, isReadableWorkingShed, host_.nowMs());
    noticeCopy(removed.copyKey, WORKING_SHED_KEPT_NOTICE);
    // The design itself is already saved, so this failure is logged and the outcome stays a
    // success.
    if (!removed.ok()) logMessage("storage", "removing the saved working shed failed", LogLevel::Warn);
    return outcome;
}

// The record is renamed first, and if that fails the live name is not touched. commitShedName then
// brings the live design in line, or clears its name when the text is blank or the default.
LibraryOutcome DesignLibrary::commitActiveRowName(std::string_view id, const std::string& text) {
    if (LibraryOutcome renamed = renameDesign(id, text); !renamed.ok()) return renamed;
    return commitShedName(text);
}

std::optional<std::string> DesignLibrary::renamePromptText(std::string_view id) const {
    const SavedDesignList list = designs();
    const SavedDesign* design = list.find(id);
    if (!design) return std::nullopt;
    return design->name;
}

// No answer means that the prompt was dismissed; like a blank answer, it leaves the name as it is
// and is no failure.
LibraryOutcome DesignLibrary::renameFromPrompt(std::string_view id,
                                               const std::optional<std::string>& answer) {
    if (!answer || isBlankName(*answer)) return {};
    return renameDesign(id, trimName(*answer));
}

std::optional<std::string> DesignLibrary::deletePromptMessage(std::string_view id) const {
    const SavedDesignList list = designs();
    const SavedDesign* design = list.find(id);
    if (!design) return std::nullopt;
    return "Delete \"" + design->name + "\"?";
}

// Only a suggestion: with three designs saved it offers Shed 4, and newDesign makes the name
// unique if that one is taken.
std::string DesignLibrary::saveAsNewPromptText() const {
    return "Shed " + std::to_string(designs().designs.size() + 1);
}

LibraryOutcome DesignLibrary::saveAsNewDesign(const std::optional<std::string>& answer) {
    if (!answer || isBlankName(*answer)) return {};
    return newDesign(trimName(*answer));
}

// Does nothing while a saved design is active, since the live design then belongs to that record.
// Failures are logged and not returned, so a snapshot that cannot be written does not stop a
// switch.
void DesignLibrary::snapshotWorkingShed() {
    if (currentDesignId_) return;
    const std::int64_t now = host_.nowMs();
    const std::string text = toJsonText(workingShedRecord(host_.currentConfig(), now));
    // A text that would not read back must not replace an earlier snapshot that does.
    if (JsonRead check = readJsonText(text); !check.ok()) {
        logMessage("storage",
                   "working shed snapshot failed: the design would not read back (" + check.error + ")",
                   LogLevel::Warn);
        return;
    }
    const ValueCheck readable = [&text](std::string_view stored) {
        return stored == text || isReadableWorkingShed(stored);
    };
    GuardedWrite write = writeKeepingUnreadable(store_, WORKING_SHED_KEY, text, readable, now);
    noticeCopy(write.copyKey, WORKING_SHED_KEPT_NOTICE);
    switch (write.result) {
    case GuardedWrite::Result::written:
    case GuardedWrite::Result::notReadable: // checked above
        return;
    case GuardedWrite::Result::copyFailed:
        logMessage("storage",
                   "working shed snapshot failed: the unreadable stored shed could not be copied aside",
                   LogLevel::Warn);
        return;
    case GuardedWrite::Result::writeFailed:
        logMessage("storage", "working shed snapshot failed: the store refused the write", LogLevel::Warn);
        return;
    }
}

// A missing value and an unreadable one both give no snapshot, but only the unreadable one is
// logged, once for each distinct value in a row.
std::optional<WorkingShedSnapshot> DesignLibrary::loadWorkingShed() const {
    const std::optional<std::string> stored = store_.get(WORKING_SHED_KEY);
    std::optional<WorkingShedSnapshot> snapshot = readWorkingShed(stored);
    if (stored && !snapshot) {
        const std::size_t hash = hashOf(*stored);
        if (hash != loggedUnreadableWorkingShed_) {
            loggedUnreadableWorkingShed_ = hash;
            logMessage(
                "storage",
                std::string(WORKING_SHED_KEY) +
                    " cannot be read; it counts as no working shed, and a copy is kept before anything "
                    "replaces it",
                LogLevel::Warn);
        }
    }
    return snapshot;
}

bool DesignLibrary::restoreWorkingShed() {
    std::optional<WorkingShedSnapshot> snapshot = loadWorkingShed();
    // Without a usable configuration nothing has been touched yet: the history, the live design
    // and the active id stay.
    if (!snapshot || !snapshot->hasConfig()) return false;
    host_.clearUndoHistory();
    host_.restoreWorkingShed(snapshot->config);
    // Released before the host is told, so the redrawn list no longer marks a saved design as
    // active.
    currentDesignId_.reset();
    host_.libraryChanged();
    return true;
}

// The stored working shed is looked up only while a saved design is active; otherwise the live
// design is itself the working shed and the stored copy may be older.
ShedDropdown DesignLibrary::dropdown() const {
    return shedDropdown(designs(), currentDesignId_ ? loadWorkingShed() : std::nullopt, host_.currentConfig(),
                        currentDesignId_);
}

DesignsPanelContents DesignLibrary::panel() const {
    return designsPanel(designs(), currentDesignId_);
}

} // namespace tc
