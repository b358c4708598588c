// The view-mode toggle over the 3D view: which mode a press switches to and how its two icons
// show the mode in force.
#pragma once

#include <string_view>

namespace tc {

// "framing" after "envelope"; "envelope" after anything else.
std::string_view nextViewMode(std::string_view current);

// Opacity of each icon: the current mode's at 1, the other at 0.35. Any mode other than
// "framing" shows as the envelope, as the viewport draws it.
struct ViewToggleIcons {
    double envelope;
    double framing;
};

ViewToggleIcons viewToggleIcons(std::string_view current);

} // namespace tc
