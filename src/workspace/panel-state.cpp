/*
 * Keeps which panels are shown, pinned and active, and answers presses and resizes with the
 * effects the widgets must carry out. A key is first looked up in the registry, and its position
 * there indexes both the shown and the pin flags. Rail presses, presses in the 3D view and changes
 * of selection all write the same shown flags, while the sidebar has its own expanded flag.
 */
#include "panel-state.h"

#include <algorithm>

namespace tc {

const std::array<PanelEntry, PANEL_COUNT> PANEL_REGISTRY = {{
    {"ai", true, "AI", "AI Input", "AI ASSISTANT", "Describe what to build or change", PinRule::Pinnable},
    {"specs", false, "CUSTOMIZE", "Customize", "", "", PinRule::ExpandsSidebar},
    {"designs", true, "DESIGNS", "Saved Designs", "DESIGNS", "", PinRule::Pinnable},
    {"selection", true, "SELECT", "Selected Object", "", "", PinRule::Never},
    {"view", true, "LAYERS", "Layers & View", "LAYERS", "", PinRule::Never},
    {"devtools", true, "SETTINGS", "Settings", "SETTINGS", "", PinRule::Pinnable},
    {"config", true, "", "", "PICKER", "", PinRule::Never},
}};

namespace {

std::optional<std::size_t> panelIndex(std::string_view key) {
    for (std::size_t i = 0; i < PANEL_REGISTRY.size(); ++i)
        if (PANEL_REGISTRY[i].key == key) return i;
    return std::nullopt;
}

} // namespace

const PanelEntry* findPanel(std::string_view key) {
    std::optional<std::size_t> i = panelIndex(key);
    return i ? &PANEL_REGISTRY[*i] : nullptr;
}

PanelEffects PanelState::toggleRailPanel(std::string_view key) {
    std::optional<std::size_t> i = panelIndex(key);
    if (!i) return {};
    const PanelEntry& entry = PANEL_REGISTRY[*i];
    if (!entry.floating) return toggleCustomize();
    // Read before the flags are cleared, or a second press would reopen the panel instead of
    // closing it.
    bool wasShown = shown_[*i];
    shown_.fill(false);
    if (wasShown) {
        _activePanel.reset();
        return {};
    }
    shown_[*i] = true;
    // Stores the registry's key, not the caller's text, which may not outlive this call.
    _activePanel = entry.key;
    PanelEffects effects;
    effects.focusAssistantInput = entry.key == "ai";
    return effects;
}

PanelEffects PanelState::togglePin(std::string_view key) {
    std::optional<std::size_t> i = panelIndex(key);
    if (!i) return {};
    switch (PANEL_REGISTRY[*i].pin) {
    case PinRule::ExpandsSidebar:
        return toggleCustomize();
    case PinRule::Pinnable:
        _pinnedPanels[*i] = !_pinnedPanels[*i];
        break;
    case PinRule::Never:
        break;
    }
    return {};
}

PanelEffects PanelState::setCustomizeExpanded(bool expanded) {
    expanded_ = expanded;
    PanelEffects effects;
    effects.sidebarChanged = true;
    return effects;
}

PanelEffects PanelState::applyCustomizeOrientationDefault(int windowWidth, int windowHeight) {
    landscape_ = windowWidth > windowHeight;
    return setCustomizeExpanded(*landscape_);
}

PanelEffects PanelState::windowResized(int windowWidth, int windowHeight) {
    // From 1200×800 to 1300×800 stays landscape, so a sidebar collapsed by hand stays collapsed;
    // going on to 700×900 changes the orientation and collapses it. A square window counts as
    // portrait.
    if (!landscape_ || *landscape_ == (windowWidth > windowHeight)) return {};
    return applyCustomizeOrientationDefault(windowWidth, windowHeight);
}

PanelEffects PanelState::pointerPressed(PressRegion region) {
    PanelEffects effects;
    switch (region) {
    case PressRegion::View3D:
        helpShown_ = false;
        effects.closeColorPopover = true;
        effects.closeShedDropdown = true;
        closeUnpinnedPanels();
        break;
    case PressRegion::Sidebar:
        effects.clearSelection = true;
        break;
    case PressRegion::HelpPopover:
        helpShown_ = false;
        break;
    default:
        break;
    }
    return effects;
}

void PanelState::closeUnpinnedPanels() {
    for (std::size_t i = 0; i < PANEL_REGISTRY.size(); ++i)
        if (!isPinned(PANEL_REGISTRY[i].key)) shown_[i] = false;
    if (_activePanel && !isPinned(*_activePanel)) _activePanel.reset();
}

// Showing the selection leaves other open panels and the active key alone; a later rail press on
// it finds it shown and closes it.
void PanelState::setSelectionPresent(bool present) {
    selectButtonShown_ = present;
    // The lookup is dereferenced unchecked, so the registry must keep a "selection" entry.
    shown_[*panelIndex("selection")] = present;
    if (!present && _activePanel == "selection") _activePanel.reset();
}

bool PanelState::isShown(std::string_view key) const {
    std::optional<std::size_t> i = panelIndex(key);
    return i && shown_[*i];
}

bool PanelState::isPinned(std::string_view key) const {
    std::optional<std::size_t> i = panelIndex(key);
    return i && PANEL_REGISTRY[*i].pin == PinRule::Pinnable && _pinnedPanels[*i];
}

bool PanelState::isHighlighted(std::string_view key) const {
    const PanelEntry* entry = findPanel(key);
    // The sidebar's shown flag is never set, so "specs" is not highlighted even while expanded.
    return entry && !entry->railLabel.empty() && isShown(key);
}

int sidebarWidth(int windowWidth) {
    constexpr int NARROW_WINDOW = 768;
    // A window 767 wide gives 360 and one 300 wide gives 300, its whole width; from 768 up it is
    // 320.
    return windowWidth < NARROW_WINDOW ? std::min(windowWidth, 360) : 320;
}

ScreenRect floatingPanelRect(std::string_view key, WindowSize window, bool sidebarExpanded,
                             int contentHeight) {
    // The panel ends 12 above the window's bottom edge, as it stands 12 from the left: below that
    // its body scrolls, so its last control can always be reached.
    auto heightBelow = [&](int top) { return std::max(0, std::min(contentHeight, window.height - top - 12)); };
    // With 900 of content in a window 600 high, a panel at 72 gets 600 - 72 - 12 = 516; in one 80
    // high the difference is -4 and the height becomes 0.
    if (key == "view") return {window.width - 16 - 260, 60, 260, heightBelow(60)};
    return {sidebarExpanded ? 332 : 12, 72, 320, heightBelow(72)};
}

} // namespace tc
