// Where the small popovers and the confirmation box stand in the window. Plain integer pixel
// geometry in window coordinates, so the widgets only move themselves to the answer.
#pragma once

#include <optional>

namespace tc {

// A rectangle in window pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const ScreenRect&) const = default;
};

// The size of the window the popovers live in.
struct WindowSize {
    int width = 0;
    int height = 0;
};

inline constexpr int SLIDER_POPOVER_WIDTH = 260;
inline constexpr int COLOR_POPOVER_WIDTH = 320;

// The slider popover next to the box that opened it: under the box, or above it when it would
// pass the bottom of the window; kept 8 px inside the left and right edges. `measuredHeight` is
// the popover's height once laid out; before that 120 is assumed. Without an anchor the popover
// is centred in the window.
ScreenRect sliderPopoverRect(const std::optional<ScreenRect>& anchor, WindowSize window,
                             std::optional<int> measuredHeight);

// The reference menu under its drop-down: 4 px below it, kept 8 px inside the window's left and
// right edges. `measuredWidth` before the menu is laid out is taken as 140. The height is
// `measuredHeight` or 0 (the menu sizes itself downward).
ScreenRect refMenuRect(const ScreenRect& anchor, WindowSize window, std::optional<int> measuredWidth,
                       int measuredHeight = 0);

// The colour popover: centred, 320 wide, its content height capped at 80 % of the window height
// (it scrolls beyond that).
ScreenRect colorPopoverRect(WindowSize window, int contentHeight);

// The confirmation dialog's box: centred over the dimmed window, 420 wide but never more than
// 90 % of the window width.
ScreenRect confirmDialogRect(WindowSize window, int contentHeight);

} // namespace tc
