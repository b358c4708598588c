/*
 * Checks which panels are open, pinned and highlighted after clicks on the rail, presses in the
 * window and resizes, and where the panels are placed. PanelState calls change the state and
 * return effects for the caller to carry out, such as closing a popover or redrawing the sidebar,
 * so the tests look at both. At most one floating panel opened from the rail is shown at a time;
 * the sidebar has its own expanded flag, and the selection panel also follows whether something is
 * selected. The layout tests use plain functions of the window size.
 */
#include "panel-state.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(PanelState, onlyOneFloatingPanelIsOpenWhateverThePins) {
    PanelState panels;
    // Pinned first, to show that a pin does not keep a panel open when another one's opener is
    // pressed.
    panels.togglePin("designs");
    panels.toggleRailPanel("designs");
    ASSERT_TRUE(panels.isShown("designs"));
    panels.toggleRailPanel("devtools");
    EXPECT_FALSE(panels.isShown("designs"));
    EXPECT_TRUE(panels.isShown("devtools"));
    EXPECT_TRUE(panels.isHighlighted("devtools"));
    EXPECT_EQ(panels.activePanel(), "devtools");
    // Its own opener closes it again.
    panels.toggleRailPanel("devtools");
    EXPECT_FALSE(panels.isShown("devtools"));
    EXPECT_FALSE(panels.isHighlighted("devtools"));
    EXPECT_EQ(panels.activePanel(), std::nullopt);
}

TEST(PanelState, openersHaveTheirOwnEffects) {
    PanelState panels;
    EXPECT_TRUE(panels.toggleRailPanel("ai").focusAssistantInput);
    EXPECT_FALSE(panels.toggleRailPanel("view").focusAssistantInput);
    // An unknown key gives empty effects and, as the next line shows, does not close the open
    // panel.
    EXPECT_EQ(panels.toggleRailPanel("nonexistent"), PanelEffects{});
    EXPECT_TRUE(panels.isShown("view"));

    // The sidebar is not a floating panel: its opener and its pin expand and collapse it and
    // leave the open panel alone.
    PanelEffects effects = panels.toggleRailPanel("specs");
    EXPECT_TRUE(effects.sidebarChanged);
    EXPECT_TRUE(panels.customizeExpanded());
    EXPECT_TRUE(panels.togglePin("specs").sidebarChanged);
    EXPECT_FALSE(panels.customizeExpanded());
    EXPECT_TRUE(panels.isShown("view"));

    // The layers and selection panels cannot be pinned.
    panels.togglePin("view");
    panels.togglePin("selection");
    EXPECT_FALSE(panels.isPinned("view"));
    EXPECT_FALSE(panels.isPinned("selection"));
}

// One press on the 3D view: the panel opened before it, whether its pin was pressed, and whether
// it should still be open afterwards.
struct PressCase {
    const char* panel;
    bool pin;
    bool staysOpen;
};

TEST(PanelState, aPressOnThe3dViewClosesUnpinnedPanelsButNeverTheSidebar) {
    // With "view" and "config" the pin is pressed too, yet they are expected to close like
    // unpinned panels.
    const PressCase cases[] = {
        {"devtools", false, false}, {"devtools", true, true}, {"designs", true, true},
        {"ai", false, false},       {"view", true, false},    {"config", true, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + (c.pin ? " pinned" : " unpinned"));
        PanelState panels;
        (void)panels.setCustomizeExpanded(true);
        // The pin is pressed while the panel is still closed, so it has to hold for an opening
        // that comes later.
        if (c.pin) panels.togglePin(c.panel);
        panels.toggleRailPanel(c.panel);
        panels.toggleHelp();

        PanelEffects effects = panels.pointerPressed(PressRegion::View3D);
        EXPECT_EQ(panels.isShown(c.panel), c.staysOpen);
        // A panel without a rail label has no button to light up, so it is not highlighted even
        // while it stays open.
        EXPECT_EQ(panels.isHighlighted(c.panel), c.staysOpen && !findPanel(c.panel)->railLabel.empty());
        EXPECT_EQ(panels.activePanel().has_value(), c.staysOpen);
        EXPECT_TRUE(panels.customizeExpanded());
        EXPECT_FALSE(panels.helpShown());
        EXPECT_TRUE(effects.closeColorPopover);
        EXPECT_TRUE(effects.closeShedDropdown);
        EXPECT_FALSE(effects.sidebarChanged);
    }
}

TEST(PanelState, theSelectionPanelClosesOnEveryPressButItsRailButtonStays) {
    PanelState panels;
    // Pinned so that it survives the press below, which leaves the selection panel as the only one
    // to close.
    panels.togglePin("devtools");
    panels.toggleRailPanel("devtools");
    // The selection panel appears beside the open panel and does not take its place as the active
    // one.
    panels.setSelectionPresent(true);
    ASSERT_TRUE(panels.isShown("selection"));
    (void)panels.pointerPressed(PressRegion::View3D);
    EXPECT_FALSE(panels.isShown("selection"));
    // The button depends on there being a selection, not on the panel being open, so the panel can
    // be brought back.
    EXPECT_TRUE(panels.selectRailButtonShown());
    EXPECT_TRUE(panels.isShown("devtools"));
    EXPECT_EQ(panels.activePanel(), "devtools");

    // Opened from the rail, it counts as a floating panel like the others and closes even the
    // pinned one.
    panels.toggleRailPanel("selection");
    EXPECT_TRUE(panels.isShown("selection"));
    EXPECT_FALSE(panels.isShown("devtools"));
    // Losing the selection closes the panel, takes its button away and leaves no active panel.
    panels.setSelectionPresent(false);
    EXPECT_FALSE(panels.isShown("selection"));
    EXPECT_FALSE(panels.selectRailButtonShown());
    EXPECT_EQ(panels.activePanel(), std::nullopt);
}

TEST(PanelState, pressesOutsideThe3dViewCloseNothing) {
    // The regions other than the 3D view. A region added later is not tested until it is listed
    // here.
    const PressRegion regions[] = {PressRegion::Rail,          PressRegion::Sidebar,
                                   PressRegion::FloatingPanel, PressRegion::HelpPopover,
                                   PressRegion::ColorPopover,  PressRegion::SliderPopover,
                                   PressRegion::ActionGroup,   PressRegion::ViewToggle,
                                   PressRegion::NameBar,       PressRegion::Outside};
    for (PressRegion region : regions) {
        SCOPED_TRACE(static_cast<int>(region));
        PanelState panels;
        (void)panels.setCustomizeExpanded(true);
        panels.toggleRailPanel("devtools");
        // Opened so that the help check below has something to hide.
        panels.toggleHelp();
        PanelEffects effects = panels.pointerPressed(region);
        EXPECT_TRUE(panels.isShown("devtools"));
        EXPECT_EQ(panels.activePanel(), "devtools");
        EXPECT_TRUE(panels.customizeExpanded());
        EXPECT_FALSE(effects.closeColorPopover);
        EXPECT_FALSE(effects.closeShedDropdown);
        // A press on the help popover hides it; a press on the sidebar clears the 3D selection.
        EXPECT_EQ(panels.helpShown(), region != PressRegion::HelpPopover);
        EXPECT_EQ(effects.clearSelection, region == PressRegion::Sidebar);
    }
}

TEST(PanelState, controlsHelpToggles) {
    PanelState panels;
    EXPECT_FALSE(panels.helpShown());
    panels.toggleHelp();
    EXPECT_TRUE(panels.helpShown());
    panels.toggleHelp();
    EXPECT_FALSE(panels.helpShown());
}

TEST(PanelState, theSidebarFollowsTheWindowsOrientation) {
    PanelState panels;
    // Resizes before the interface has loaded do nothing.
    EXPECT_EQ(panels.windowResized(1400, 900), PanelEffects{});
    EXPECT_FALSE(panels.customizeExpanded());

    // The first call sets the sidebar from the window's shape, 1400 being wider than 900, and from
    // then on resizes count.
    EXPECT_TRUE(panels.applyCustomizeOrientationDefault(1400, 900).sidebarChanged);
    EXPECT_TRUE(panels.customizeExpanded());
    // Collapsed by hand, it stays collapsed while the window stays landscape...
    (void)panels.toggleCustomize();
    // Still wider than tall, so there is no turn and the manual choice stands.
    EXPECT_EQ(panels.windowResized(1200, 800), PanelEffects{});
    EXPECT_FALSE(panels.customizeExpanded());
    // ...and opens again after a turn through portrait.
    EXPECT_TRUE(panels.windowResized(900, 1000).sidebarChanged);
    // The turn to portrait was reported as a change although the sidebar had already been
    // collapsed by hand.
    EXPECT_FALSE(panels.customizeExpanded());
    EXPECT_TRUE(panels.windowResized(1000, 900).sidebarChanged);
    EXPECT_TRUE(panels.customizeExpanded());
    // A square window is not wider than tall.
    (void)panels.windowResized(900, 900);
    EXPECT_FALSE(panels.customizeExpanded());
}

TEST(PanelState, portraitStartCollapses) {
    PanelState panels;
    (void)panels.applyCustomizeOrientationDefault(600, 900);
    EXPECT_FALSE(panels.customizeExpanded());
}

TEST(PanelLayout, sidebarWidthNarrowsWindowsBelow768) {
    // From 768 up the sidebar is 320 wide. Below that it is 360, or the whole window when that is
    // narrower, as with 300. So 767 gives a wider sidebar than 768.
    const std::pair<int, int> cases[] = {{1400, 320}, {768, 320}, {767, 360}, {360, 360}, {300, 300}};
    for (auto [window, width] : cases) EXPECT_EQ(sidebarWidth(window), width) << window;
}

TEST(PanelLayout, floatingPanelsStandBesideTheSidebar) {
    WindowSize window{1400, 900};
    // Without the sidebar the panel starts 12 from the left edge; with it, at 320 + 12 = 332, as
    // in the next test.
    EXPECT_EQ(floatingPanelRect("devtools", window, false, 300), (ScreenRect{12, 72, 320, 300}));
    // The layers panel keeps to the right: 1400 - 260 - 16 = 1124.
    EXPECT_EQ(floatingPanelRect("view", window, true, 300), (ScreenRect{1124, 60, 260, 300}));
}

// A panel taller than the window ends 12 above its bottom edge, whatever its top, and scrolls.
TEST(PanelLayout, aTallPanelEndsInsideTheWindow) {
    struct Case {
        const char* key;
        WindowSize window;
        ScreenRect rect;
    };
    // The heights are the window's less the top and 12: 900 - 72 - 12 = 816, 600 - 72 - 12 = 516
    // and 600 - 60 - 12 = 528. In the last case 80 - 72 - 12 is -4, which must become 0 and not a
    // negative height.
    for (const Case& c : {Case{"devtools", {1400, 900}, {332, 72, 320, 816}},
                          Case{"devtools", {1400, 600}, {332, 72, 320, 516}},
                          Case{"view", {1400, 600}, {1124, 60, 260, 528}},
                          Case{"devtools", {1400, 80}, {332, 72, 320, 0}}}) {
        // The content asks for 2000, more than any of these windows has, so the limit decides each
        // height.
        const ScreenRect r = floatingPanelRect(c.key, c.window, true, 2000);
        EXPECT_EQ(r, c.rect) << c.key << " in " << c.window.height;
    }
}

} // namespace
} // namespace tc
