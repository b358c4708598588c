// The texts of the design library's interface: the name bar, its dropdown, the designs panel, the
// prompts, and the messages about the store. The widgets show them as they are.
#pragma once

#include <string_view>

namespace tc {

// The name bar and its dropdown.
inline constexpr std::string_view NAME_FIELD_PLACEHOLDER = "10x16 Shed";
inline constexpr std::string_view NEW_SHED_ACTION = "New shed";
inline constexpr std::string_view DROPDOWN_EMPTY_NOTE =
    "No saved sheds yet. Type a name above to save your current shed.";
inline constexpr std::string_view CURRENT_TAG = "current";
inline constexpr std::string_view RENAME_FIELD_TOOLTIP = "Click name to rename";
inline constexpr std::string_view WORKING_SHED_TOOLTIP = "Switch to your working shed";
inline constexpr std::string_view RENAME_BUTTON_LABEL = "✎";
inline constexpr std::string_view RENAME_BUTTON_TOOLTIP = "Rename";
inline constexpr std::string_view DELETE_BUTTON_LABEL = "×";
inline constexpr std::string_view DELETE_BUTTON_TOOLTIP = "Delete";

// The designs panel.
inline constexpr std::string_view PANEL_EMPTY_NOTE = "No saved designs";
inline constexpr std::string_view SAVE_AS_NEW_LABEL = "+ Save As New";
inline constexpr std::string_view VIEWING_SAVED_LABEL = "✓ VIEWING SAVED";

// The prompts (the delete confirmation is built by DesignLibrary::deletePromptMessage).
inline constexpr std::string_view RENAME_PROMPT_MESSAGE = "Rename design:";
inline constexpr std::string_view SAVE_AS_PROMPT_MESSAGE = "Design name:";

// Failures of a write of the saved designs, for the status line. The operation stopped there.
inline constexpr std::string_view DESIGNS_WRITE_FAILED =
    "The saved designs could not be written, so this change was not saved.";
// Followed by the reader's reason, for example "more than 100000 keys" when there are too many
// designs to store another.
inline constexpr std::string_view DESIGNS_WOULD_NOT_READ_BACK =
    "The saved designs would not read back, so this change was not saved: ";
inline constexpr std::string_view DESIGNS_COPY_FAILED =
    "The saved designs could not be read and no copy of them could be kept, so they were left as "
    "they are and this change was not saved.";

// Said once when an unreadable stored value was copied aside before it was replaced; the copy
// stays in the store under a key of its own, named in the log.
inline constexpr std::string_view DESIGNS_KEPT_NOTICE =
    "The saved designs could not be read, so a copy of them was kept before saving over them.";
inline constexpr std::string_view WORKING_SHED_KEPT_NOTICE =
    "The stored working shed could not be read, so a copy of it was kept before saving over it.";

} // namespace tc
