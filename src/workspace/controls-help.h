// The Controls help popover and the gesture hint line.
#pragma once

#include <array>
#include <string_view>

namespace tc {

struct HelpRow {
    std::string_view keys;
    std::string_view meaning;
};

// How the platform names the modifier keys: ⌘ and ⇧ on a Mac, Ctrl and Shift elsewhere.
enum class KeyNames { mac, plain };

#ifdef __APPLE__
inline constexpr KeyNames PLATFORM_KEY_NAMES = KeyNames::mac;
#else
inline constexpr KeyNames PLATFORM_KEY_NAMES = KeyNames::plain;
#endif

inline constexpr std::string_view CONTROLS_HELP_TITLE = "CONTROLS";

// The rows of the popover, the undo keys written the way `names` says.
constexpr std::array<HelpRow, 7> controlsHelpRows(KeyNames names) {
    const bool mac = names == KeyNames::mac;
    return {{
        {"Scroll", "Zoom in / out"},
        {"Drag", "Rotate the view"},
        {"Right drag", "Pan the view"},
        {"Click", "Select an object"},
        {"F", "Frame the shed"},
        {mac ? "⌘ Z" : "Ctrl+Z", "Undo"},
        {mac ? "⌘ ⇧ Z" : "Ctrl+Shift+Z", "Redo"},
    }};
}

inline constexpr std::string_view GESTURE_HINT = "scroll = zoom | drag = rotate | click = select";

} // namespace tc
