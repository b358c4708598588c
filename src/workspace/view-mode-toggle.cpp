/*
 * Both functions compare one mode string; an unrecognised mode lights the envelope icon and
 * switches to "envelope".
 */
#include "view-mode-toggle.h"

namespace tc {

std::string_view nextViewMode(std::string_view current) {
    return current == "envelope" ? "framing" : "envelope";
}

ViewToggleIcons viewToggleIcons(std::string_view current) {
    constexpr double DIMMED = 0.35;
    return current == "framing" ? ViewToggleIcons{DIMMED, 1} : ViewToggleIcons{1, DIMMED};
}

} // namespace tc
