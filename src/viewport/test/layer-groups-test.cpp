/*
 * Exercises the rule that a layer is shown while all the groups it belongs to are on. Groups are
 * switched off by name in switchedOff, and the resulting switches go to isLayerVisible for single
 * layers or to applyLayerVisibility for a list of objects. A flag read from the design decides
 * whether some siding layers also count as sheathing. The last test pins the group keys, their
 * labels and their order.
 */
#include "layer-groups.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace tc {
namespace {

// Copies the all-on switches and clears the named ones. value() throws on a name that is no group
// key, so a misspelt group fails the test instead of leaving everything on.
GroupSwitches switchedOff(std::initializer_list<std::string_view> groups) {
    GroupSwitches switches = ALL_GROUPS_ON;
    for (auto group : groups) switches[layerGroupIndex(group).value()] = false;
    return switches;
}

struct VisibilityCase {
    // An initializer_list doesn't own its elements. They live as long as the cases array because
    // each row is brace-initialised in place; a row copied out of that scope would dangle.
    std::initializer_list<std::string_view> off;
    bool t1_11;
    std::string_view layer;
    bool visible;
};

TEST(LayerVisibility, EveryGroupContainingALayerMustBeOn) {
    const VisibilityCase cases[] = {
        // Roof off wins over Shingles, Trim and Siding being on.
        {{"roof"}, false, "shingles", false},
        {{"roof"}, false, "fascia", false},
        {{"roof"}, false, "gable_siding", false},
        {{"roof"}, false, "siding", true},
        // Walls off takes the rim joists (also Floor) and gable studs (also Roof) with it.
        {{"walls"}, false, "rim_joists", false},
        {{"walls"}, false, "gable_studs", false},
        {{"walls"}, false, "skids", true},
        {{"floor"}, false, "rim_joists", false},
        {{"trim"}, false, "door_panel_trim", false},
        {{"doors_windows"}, false, "door_panel_trim", false},
        {{"doors_windows"}, false, "window_glass", false},
        {{"subfloor"}, false, "subfloor", false},
        {{}, false, "soffit", true},
        // A layer in no group ignores every switch.
        {{"floor", "subfloor", "walls", "doors_windows", "roof", "sheathing", "siding", "shingles", "trim"},
         false,
         "not_a_layer",
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLayerVisible(c.layer, switchedOff(c.off), c.t1_11), c.visible) << c.layer;
}

TEST(LayerVisibility, T1_11SidingIsSheathingToo) {
    const VisibilityCase cases[] = {
        {{"sheathing"}, true, "siding", false},
        {{"sheathing"}, true, "gable_siding", false},
        {{"sheathing"}, true, "door_siding", false},
        {{"sheathing"}, true, "dormer_siding", true},
        {{"sheathing"}, true, "sheathing", false},
        {{"sheathing"}, false, "siding", true}, // other sidings are separate from the sheathing
        {{}, true, "siding", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLayerVisible(c.layer, switchedOff(c.off), c.t1_11), c.visible)
            << c.layer << (c.t1_11 ? " with T1-11" : "");
}

TEST(LayerVisibility, T1_11IsReadFromTheDesignExactly) {
    EXPECT_TRUE(hasT1_11Siding(mergeConfig({{"SIDING", "T1-11"}})));
    // The match is on the exact string: another letter case, a number, or a design that is a JSON
    // array counts as not T1-11, without an exception.
    EXPECT_FALSE(hasT1_11Siding(mergeConfig({{"SIDING", "t1-11"}})));
    EXPECT_FALSE(hasT1_11Siding(mergeConfig({{"SIDING", 11}})));
    EXPECT_FALSE(hasT1_11Siding(Json::array()));
}

TEST(LayerVisibility, AppliesToSolidsAndOverlaysAndLeavesUnnamedObjectsAlone) {
    std::vector<LayerObject> objects(3);
    objects[0].partName = "shingles";
    objects[1].partName = "shingles";
    objects[1].kind = ObjectKind::edges;
    objects[2].visible = false; // no layer name: not ours to touch
    applyLayerVisibility(objects, switchedOff({"shingles"}), DEFAULTS);
    EXPECT_FALSE(objects[0].visible);
    EXPECT_FALSE(objects[1].visible);
    EXPECT_FALSE(objects[2].visible);
    // Switching the group back on must show both named objects again, so visibility is set from
    // the switches on each call and not merely cleared.
    applyLayerVisibility(objects, ALL_GROUPS_ON, DEFAULTS);
    EXPECT_TRUE(objects[0].visible);
    EXPECT_TRUE(objects[1].visible);
    EXPECT_FALSE(objects[2].visible);
}

TEST(LayerGroups, GroupNamesAndLabelsInPanelOrder) {
    std::string joined;
    for (const auto& g : LAYER_GROUPS) joined += std::string(g.group) + "=" + std::string(g.label) + ";";
    EXPECT_EQ(joined,
              "floor=Floor Framing;subfloor=Subfloor;walls=Walls;doors_windows=Doors & Windows;roof=Roof;"
              "sheathing=Sheathing;siding=Siding;shingles=Shingles;trim=Trim;");
    // Lookup goes by the key "roof"; the label "Roof" finds nothing.
    EXPECT_FALSE(layerGroupIndex("Roof"));
}

} // namespace
} // namespace tc
