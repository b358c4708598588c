// The window's panel system without the widgets: the registry of panels, which floating panel is
// open, pins, the Customize sidebar's expanded flag, the Controls help popover, and the automatic
// closing on a press in the 3D view. The widgets show what this state says and perform the
// returned effects.
#pragma once

#include "popover-placement.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tc {

enum class PinRule {
    Pinnable,       // a pin keeps the panel open through presses in the 3D view
    ExpandsSidebar, // the sidebar's pin expands or collapses it
    Never,          // no pin; closes on every press in the 3D view
};

struct PanelEntry {
    std::string_view key;
    bool floating;              // false only for the Customize sidebar
    std::string_view railLabel; // empty: no rail button
    std::string_view railTooltip;
    std::string_view header; // empty: none, or drawn by the panel's owner
    std::string_view subtitle;
    PinRule pin;
};

inline constexpr std::size_t PANEL_COUNT = 7;

// The panels in rail order.
extern const std::array<PanelEntry, PANEL_COUNT> PANEL_REGISTRY;

// The registry entry of a key, or nullptr.
const PanelEntry* findPanel(std::string_view key);

// Where a pointer press in the window landed. Only a press on the 3D view itself closes
// anything; a press on an overlay not listed here (the Customize button, a dialog) is Outside.
enum class PressRegion {
    View3D,
    Rail,
    Sidebar,
    FloatingPanel, // the assistant panel included
    HelpPopover,
    ColorPopover,
    SliderPopover, // a slider popover or a reference menu
    ActionGroup,
    ViewToggle,
    NameBar,
    Outside,
};

// What the widgets must do after a change of panel state, beyond showing the state itself.
struct PanelEffects {
    // The sidebar was expanded or collapsed: notify a window resize so the 3D view re-fits, then
    // apply the sidebar view offset so the model stays centred in the uncovered part.
    bool sidebarChanged = false;
    // The assistant panel opened: move the keyboard focus into its text box
    // ASSISTANT_FOCUS_DELAY_MS later, once the panel is laid out.
    bool focusAssistantInput = false;
    bool closeColorPopover = false;
    bool closeShedDropdown = false; // if it is open
    bool clearSelection = false;    // if something is selected in the 3D view

    bool operator==(const PanelEffects&) const = default;
};

inline constexpr int ASSISTANT_FOCUS_DELAY_MS = 50;

class PanelState {
  public:
    // A rail button or another opener: `specs` expands or collapses the sidebar; a floating
    // panel closes every other one (pins notwithstanding) and opens, or closes if it was open.
    // Unknown keys are ignored.
    PanelEffects toggleRailPanel(std::string_view key);
    // A pin button: `specs` toggles the sidebar, a pinnable panel flips its pin; others ignore it.
    PanelEffects togglePin(std::string_view key);
    PanelEffects setCustomizeExpanded(bool expanded);
    PanelEffects toggleCustomize() { return setCustomizeExpanded(!expanded_); }
    // The orientation default, once the interface has loaded: expanded in a landscape window
    // (wider than tall), collapsed in a portrait one.
    PanelEffects applyCustomizeOrientationDefault(int windowWidth, int windowHeight);
    // Re-applies the orientation default when a resize turns the window between landscape and
    // portrait, so a sidebar collapsed by hand opens again on the way back to landscape.
    // Resizes before the interface has loaded are ignored.
    PanelEffects windowResized(int windowWidth, int windowHeight);
    // The Controls button: shows the help popover if hidden, hides it if shown.
    void toggleHelp() { helpShown_ = !helpShown_; }
    // A pointer press anywhere in the window.
    PanelEffects pointerPressed(PressRegion region);
    // Hides every floating panel that is not pinned (the selection panel always); the open-panel
    // record is cleared unless that panel is pinned. Also used when the shed dropdown opens.
    void closeUnpinnedPanels();
    // The selection changed: with one, its panel and its rail button show; without, both hide.
    void setSelectionPresent(bool present);

    std::optional<std::string_view> activePanel() const { return _activePanel; }
    bool isShown(std::string_view key) const;
    bool isPinned(std::string_view key) const;
    // The rail button of the open panel is highlighted.
    bool isHighlighted(std::string_view key) const;
    bool customizeExpanded() const { return expanded_; }
    bool helpShown() const { return helpShown_; }
    bool selectRailButtonShown() const { return selectButtonShown_; }

  private:
    std::optional<std::string_view> _activePanel; // views a PANEL_REGISTRY key
    std::array<bool, PANEL_COUNT> _pinnedPanels{};
    std::array<bool, PANEL_COUNT> shown_{};
    bool expanded_ = false;
    bool helpShown_ = false;
    bool selectButtonShown_ = false;
    std::optional<bool> landscape_; // set once the interface has loaded
};

// The sidebar's width: 320, or min(window width, 360) in a window narrower than 768.
int sidebarWidth(int windowWidth);

// Where a floating panel stands: 320 wide at 12 from the left (332 beside the expanded sidebar)
// and 72 from the top; the layers panel 260 wide, 60 from the top and 16 from the right under the
// action group. Height: the content's, ending at most 12 above the window's bottom (the panel
// scrolls beyond); never negative.
ScreenRect floatingPanelRect(std::string_view key, WindowSize window, bool sidebarExpanded,
                             int contentHeight);

} // namespace tc
