// The Controls help popover and the gesture hint line.
#pragma once

#include <array>
#include <string_view>

namespace tc {

struct HelpRow {
    std::string_view keys;
    std::string_view meaning;
};

inline constexpr std::string_view CONTROLS_HELP_TITLE = "CONTROLS";

inline constexpr std::array<HelpRow, 6> CONTROLS_HELP_ROWS = {{
    {"Scroll", "Zoom in / out"},
    {"Drag", "Rotate the view"},
    {"Right drag", "Pan the view"},
    {"Click", "Select an object"},
    {"⌘ Z", "Undo"},
    {"⌘ ⇧ Z", "Redo"},
}};

inline constexpr std::string_view GESTURE_HINT = "scroll = zoom | drag = rotate | click = select";

} // namespace tc
