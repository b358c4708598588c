// The selection panel's content as data: the title, the rows of labels and values with what each
// clickable part does, the add buttons and "Delete". The panel widget lays these out and calls the
// operation a pressed part names; it computes nothing itself.
#pragma once

#include "opening-pickers.h"
#include "selection-record.h"

#include <string>
#include <variant>
#include <vector>

namespace tc {

inline constexpr std::string_view PANEL_CLOSE_TEXT = "✕";
inline constexpr std::string_view DELETE_BUTTON_TEXT = "Delete";

// What pressing a part of the panel does.
struct EditShedParam { // the slider of a design parameter (shedParamPicker, then updateParam)
    std::string key;
    friend bool operator==(const EditShedParam&, const EditShedParam&) = default;
};
struct OpenReferenceMenu { // the position reference menu (referenceMenu, chooseReference)
    OpeningRef opening;
    friend bool operator==(const OpenReferenceMenu&, const OpenReferenceMenu&) = default;
};
struct SetWindowType {
    int index;
    bool operable;
    friend bool operator==(const SetWindowType&, const SetWindowType&) = default;
};
struct SetDoorType {
    int index;
    std::string type; // "single" or "double"
    friend bool operator==(const SetDoorType&, const SetDoorType&) = default;
};
struct SetDoorSwing {
    int index;
    std::string side; // "left" or "right"
    friend bool operator==(const SetDoorSwing&, const SetDoorSwing&) = default;
};
struct SetWindowPreset {
    int index;
    double width, height;
    friend bool operator==(const SetWindowPreset&, const SetWindowPreset&) = default;
};
// Nothing (plain text), or the operation a part runs; EditOpeningField opens openingPicker.
using PanelAction = std::variant<std::monostate, EditShedParam, EditOpeningField, OpenReferenceMenu,
                                 SetWindowType, SetDoorType, SetDoorSwing, SetWindowPreset>;

enum class PieceStyle {
    text,      // plain text
    value,     // a clickable value that opens a picker
    toggle,    // one button of a two-button toggle; `active` marks the state in force
    chip,      // a standard window size; `active` when the window has exactly that size
    reference, // the position reference control, ending in the caret "▾"
    hint,      // a quiet note after the values ("per sash")
};

struct PanelPiece {
    PieceStyle style;
    std::string text;
    bool active = false;
    PanelAction action;
    friend bool operator==(const PanelPiece&, const PanelPiece&) = default;
};

struct PanelRow {
    std::string label;
    std::vector<PanelPiece> pieces;
    bool divider = false; // a section heading ("Standard Sizes") with no pieces
    friend bool operator==(const PanelRow&, const PanelRow&) = default;
};

struct InspectorPanel {
    std::string title;                      // the record's label, beside PANEL_CLOSE_TEXT
    std::vector<PanelRow> rows;             // in display order
    std::vector<std::string> actionButtons; // wall and gable: the record's actions, by position
    bool deleteButton = false;              // doors and windows: DELETE_BUTTON_TEXT
};

// The panel of `record` for the design as it stands. Lengths show as plain numbers with an inch
// or foot mark, whatever the unit setting. A door or window whose entry is gone keeps only its
// title and "Delete".
InspectorPanel inspectorPanel(const SelectionRecord& record, const ShedConfig& design,
                              const RebuildFacts& facts, const PositionReferences& references);

} // namespace tc
