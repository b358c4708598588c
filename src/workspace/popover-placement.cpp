/*
 * Turns a window size, a content size and, for some popovers, an anchor box into the rectangle to
 * stand in. Anchored popovers hang below their anchor and are clamped sideways; the rest share one
 * centring helper. Nothing is stored, so a new window or content size needs a new call.
 */
#include "popover-placement.h"

#include <algorithm>

namespace tc {

namespace {

constexpr int EDGE_MARGIN = 8;
constexpr int SLIDER_GAP = 6;
constexpr int SLIDER_UNMEASURED_HEIGHT = 120;
constexpr int MENU_GAP = 4;
constexpr int MENU_UNMEASURED_WIDTH = 140;
constexpr int DIALOG_WIDTH = 420;

ScreenRect centred(WindowSize window, int width, int height) {
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

} // namespace

ScreenRect sliderPopoverRect(const std::optional<ScreenRect>& anchor, WindowSize window,
                             std::optional<int> measuredHeight) {
    const int w = SLIDER_POPOVER_WIDTH;
    const int h = measuredHeight.value_or(SLIDER_UNMEASURED_HEIGHT);
    if (!anchor) return centred(window, w, h);
    // The left edge rule is applied last so that a window narrower than the popover keeps its
    // left edge visible, where the header and the close button are.
    int left = anchor->left;
    // With the anchor at 700 in an 800 px window, 700 + 260 passes 792, so left becomes 532.
    if (left + w > window.width - EDGE_MARGIN) left = window.width - w - EDGE_MARGIN;
    if (left < EDGE_MARGIN) left = EDGE_MARGIN;
    int top = anchor->bottom() + SLIDER_GAP;
    // The flip measures from the anchor's top, since its bottom would leave the box covered. The
    // max wins when there is no room above either, so the popover's top stays visible.
    if (top + h > window.height - EDGE_MARGIN) top = std::max(EDGE_MARGIN, anchor->top - h - SLIDER_GAP);
    return {left, top, w, h};
}

ScreenRect refMenuRect(const ScreenRect& anchor, WindowSize window, std::optional<int> measuredWidth,
                       int measuredHeight) {
    const int w = measuredWidth.value_or(MENU_UNMEASURED_WIDTH);
    // The max is outermost, so the left margin wins in a narrow window here too.
    int left = std::max(EDGE_MARGIN, std::min(anchor.left, window.width - w - EDGE_MARGIN));
    return {left, anchor.bottom() + MENU_GAP, w, measuredHeight};
}

ScreenRect colorPopoverRect(WindowSize window, int contentHeight) {
    int maxHeight = window.height * 8 / 10;
    return centred(window, COLOR_POPOVER_WIDTH, std::min(contentHeight, maxHeight));
}

ScreenRect confirmDialogRect(WindowSize window, int contentHeight) {
    return centred(window, std::min(DIALOG_WIDTH, window.width * 9 / 10), contentHeight);
}

} // namespace tc
