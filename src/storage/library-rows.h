// What the name bar's dropdown and the designs panel list, as plain rows: the widgets show them
// and send the row's id back to the library.
#pragma once

#include "saved-design.h"
#include "working-shed.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

// One row of the dropdown, below the "New shed" action and its divider.
struct ShedDropdownRow {
    enum class Kind {
        currentShed,  // the live design while no saved design is active: commit with commitShedName
        workingShed,  // the stored working shed while a saved design is active: click restores it
        activeDesign, // the active saved design: commit with DesignLibrary::commitActiveRowName
        savedDesign,  // any other saved design: click switches to it
    };
    Kind kind = Kind::savedDesign;
    std::string id{};          // the saved design's id; "" on the two working-shed rows
    std::string name{};        // the name shown, or the inline field's text
    std::string size{};        // "12×16"
    std::string tag{};         // CURRENT_TAG on the row marked as active, else ""
    std::string tooltip{};     // RENAME_FIELD_TOOLTIP, WORKING_SHED_TOOLTIP, or ""
    bool nameField = false;    // the name is an inline edit field
    bool renameButton = false; // "✎", runs the rename prompt
    bool deleteButton = false; // "×", runs the delete confirmation
};

struct ShedDropdown {
    std::string note{}; // DROPDOWN_EMPTY_NOTE when there are no saved designs, else ""
    std::vector<ShedDropdownRow> rows{};
};

// The dropdown, top to bottom: the working-shed row (the live design when no saved design is
// active; else the stored working shed, when it has a config), then one row per saved design in
// stored order. A saved design with an empty name shows the default name of its config, "?" for a
// missing size; the live design's sizes fall back to 10 by 16.
ShedDropdown shedDropdown(const SavedDesignList& designs,
                          const std::optional<WorkingShedSnapshot>& workingShed, const ShedConfig& live,
                          const std::optional<std::string>& activeId);

// One row of the designs panel: the name, then the size; clicking the name switches.
struct DesignsPanelRow {
    std::string id{};
    std::string name{}; // the record's name as stored
    std::string size{}; // "12x16", "?" for a missing size
    bool active = false;
};

struct DesignsPanelContents {
    std::string note{}; // PANEL_EMPTY_NOTE when there are no rows, else ""
    std::vector<DesignsPanelRow> rows{};
    // "+ Save As New", enabled; or "✓ VIEWING SAVED", disabled, while a saved design is active.
    std::string saveButtonLabel{};
    bool saveButtonEnabled = true;
};

DesignsPanelContents designsPanel(const SavedDesignList& designs, const std::optional<std::string>& activeId);

} // namespace tc
