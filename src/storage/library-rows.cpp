/*
 * Turns the saved designs, the stored working shed and the live design into display rows for the
 * dropdown and the designs panel. The active id steers both builders: without one, the dropdown
 * opens with an editable row for the live design and the panel offers saving; with one, the
 * matching saved design is marked and saving is disabled.
 */
#include "library-rows.h"

#include "design-names.h"
#include "library-texts.h"

namespace tc {

namespace {

// The name comes from the record's own field, not from NAME inside its config as it does for the
// live design.
std::string nameOrDefault(const std::string& name, const ShedConfig& config) {
    return name.empty() ? defaultShedName(config, MissingSize::unknown) : name;
}

} // namespace

ShedDropdown shedDropdown(const SavedDesignList& designs,
                          const std::optional<WorkingShedSnapshot>& workingShed, const ShedConfig& live,
                          const std::optional<std::string>& activeId) {
    ShedDropdown dropdown;
    if (designs.designs.empty()) dropdown.note = DROPDOWN_EMPTY_NOTE;

    if (!activeId) {
        ShedDropdownRow row;
        row.kind = ShedDropdownRow::Kind::currentShed;
        row.name = shedNameOrDefault(live, MissingSize::substitute);
        row.size = shedSizeText(live, MissingSize::substitute, SIZE_TIMES);
        row.tag = CURRENT_TAG;
        row.tooltip = RENAME_FIELD_TOOLTIP;
        row.nameField = true;
        dropdown.rows.push_back(std::move(row));
    } else if (workingShed && workingShed->hasConfig()) {
        ShedDropdownRow row;
        row.kind = ShedDropdownRow::Kind::workingShed;
        row.name = nameOrDefault(workingShed->name, workingShed->config);
        row.size = shedSizeText(workingShed->config, MissingSize::unknown, SIZE_TIMES);
        row.tooltip = WORKING_SHED_TOOLTIP;
        dropdown.rows.push_back(std::move(row));
    }

    for (const SavedDesign& design : designs.designs) {
        ShedDropdownRow row;
        row.id = design.id;
        row.name = nameOrDefault(design.name, design.config);
        row.size = shedSizeText(design.config, MissingSize::unknown, SIZE_TIMES);
        row.deleteButton = true;
        // An id that matches no saved design marks no row, though it has already ruled out the
        // live design's row above.
        if (activeId && *activeId == design.id) {
            row.kind = ShedDropdownRow::Kind::activeDesign;
            row.tag = CURRENT_TAG;
            row.tooltip = RENAME_FIELD_TOOLTIP;
            row.nameField = true;
        } else {
            row.kind = ShedDropdownRow::Kind::savedDesign;
            row.renameButton = true;
        }
        dropdown.rows.push_back(std::move(row));
    }
    return dropdown;
}

DesignsPanelContents designsPanel(const SavedDesignList& designs,
                                  const std::optional<std::string>& activeId) {
    DesignsPanelContents panel;
    for (const SavedDesign& design : designs.designs)
        panel.rows.push_back({design.id, design.name,
                              shedSizeText(design.config, MissingSize::unknown, SIZE_PLAIN_X),
                              activeId && *activeId == design.id});
    if (panel.rows.empty()) panel.note = PANEL_EMPTY_NOTE;
    panel.saveButtonLabel = activeId ? VIEWING_SAVED_LABEL : SAVE_AS_NEW_LABEL;
    panel.saveButtonEnabled = !activeId;
    return panel;
}

} // namespace tc
