// What the design library needs from the program around it. The workspace implements it over its
// controller and timers; tests implement it with fakes. The library reaches nothing else, so it
// never depends on the workspace.
#pragma once

#include "shed-templates.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tc {

class DesignLibraryHost {
  public:
    virtual ~DesignLibraryHost() = default;

    // The live design, edited in place: the library sets and removes its NAME.
    virtual ShedConfig& currentConfig() = 0;
    // The template id in force.
    virtual std::string templateId() const = 0;
    // Clears the undo and redo history.
    virtual void clearUndoHistory() = 0;
    // A switch to a saved design: the live design becomes `design` and the template id `templateId`;
    // then the parameter controls, the siding and roof pickers and the model are rebuilt and the
    // name bar refreshed.
    virtual void loadSavedDesign(const ShedConfig& design, const std::string& templateId) = 0;
    // Restoring the working shed: the live design is replaced in place by `design` (textures
    // released, model rebuilt, selection cleared); the template id stays.
    virtual void restoreWorkingShed(const ShedConfig& design) = 0;

    // Milliseconds since the epoch.
    virtual std::int64_t nowMs() = 0;
    // One random base-36 digit, 0 to 35 (other values are taken modulo 36).
    virtual int randomBase36Digit() = 0;

    // A usage event; never fails.
    virtual void track(std::string_view /*event*/, const Json& /*properties*/) {}
    // The saved designs or the active design changed: the designs panel redraws its list.
    virtual void libraryChanged() {}
    // A sentence for the status line about the store that the user should know of even though
    // the operation went on (an unreadable value was copied aside before being replaced).
    virtual void storageNotice(const std::string& /*message*/) {}
};

} // namespace tc
