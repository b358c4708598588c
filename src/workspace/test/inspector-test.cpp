/*
 * Drives an inspector and a real controller together, with fakes for the view, the timers and the
 * inspector panel. Calls go from the inspector into the controller, which changes the design and
 * calls back through the wired view, and the results are read from the panel, the design and the
 * recorded events. Reselection after an edit waits on the "reselect" timer, so a test has to fire
 * it by hand to see the later state. The inspector pointer in the view must be set before the
 * controller starts.
 */
#include "inspector.h"

#include "fakes.h"
#include "layer-groups.h"
#include "layer-meshes.h"
#include "view-layers.h"

#include <gtest/gtest.h>

namespace tc::test {
namespace {

// Holds the latest panel and outline handed over; nullopt means that nothing is shown.
struct FakeInspectorView : InspectorView {
    std::optional<InspectorPanel> panel;
    std::optional<Bounds> outline;
    void showInspector(const std::optional<InspectorPanel>& p) override { panel = p; }
    void showOutline(const std::optional<Bounds>& box) override { outline = box; }
};

// The workspace's wiring of the controller to the inspector, as the window does it.
struct WiredView : FakeView {
    // Null until SetUp fills it in, because the view is built before the inspector. The forwarding
    // methods dereference it unchecked.
    Inspector* inspector = nullptr;
    void setSelectionMeta(const SelectionMeta& meta, double zEave, double zRidge) override {
        inspector->rebuilt(meta, zEave, zRidge);
    }
    void redrawSelectionOutline() override { inspector->redrawOutline(); }
    // Replaces the counting version in FakeView, so selectionCleared stays 0 in these tests.
    void clearSelection() override { inspector->clear(); }
};

// Member order matters: the controller is built from the view, timers and store, and the inspector
// from the controller, so they are declared in that order and destroyed in reverse.
struct InspectorTest : ::testing::Test {
    WiredView view;
    FakeTimers timers;
    MemoryKeyValueStore store;
    std::vector<std::pair<std::string, Json>> events;
    AppController app{view, timers, store,
                      {[this](std::string_view e, const Json& p) { events.emplace_back(std::string(e), p); }, nullptr}};
    FakeInspectorView panelView;
    Inspector inspector{app, panelView, timers};

    void SetUp() override {
        view.inspector = &inspector;
        app.start();
        // Drops whatever start reported, so each test counts events from zero.
        events.clear();
    }
    void selectWall(std::string_view wall) { inspector.select(wallRecord(app.currentConfig(), wall)); }
    const Json& doors() { return app.currentConfig()["DOORS"]; }
    const Json& windows() { return app.currentConfig()["WINDOWS"]; }
};

TEST_F(InspectorTest, aClickSelectsWhatItHitsAndTheSkyClearsIt) {
    const FramingResult framed = generateShed(app.currentConfig());
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(framed, ViewMode::envelope), ColorScheme::type, app.currentConfig());
    applyLayerVisibility(objects, ALL_GROUPS_ON, app.currentConfig());
    OrbitCamera camera;
    camera.setAspect(1400.0 / 900.0);
    camera.setTarget(modelBounds(objects).center());
    // Stands at twice the starting offset from the model's centre and looks straight at it. The
    // middle of the 1400 × 900 view, (700, 450), then hits the model, while the corner pixel (2,
    // 2) meets only sky.
    camera.setPosition(camera.target() + (CAMERA_START_POSITION - CAMERA_START_TARGET) * 2.0);
    const PixelRect rect{0, 0, 1400, 900};

    inspector.click(objects, camera, rect, {700, 450});
    ASSERT_TRUE(inspector.selection());
    ASSERT_TRUE(panelView.panel);
    EXPECT_EQ(panelView.panel->title, inspector.selection()->label);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "object_selected");
    EXPECT_EQ(events[0].second["type"], selectionTypeName(inspector.selection()->type));

    inspector.click(objects, camera, rect, {2, 2});
    EXPECT_FALSE(inspector.selection());
    EXPECT_FALSE(panelView.panel);
    EXPECT_FALSE(panelView.outline);
}

TEST_F(InspectorTest, anAddButtonAddsOneUndoStepAndSelectsTheNewOpening) {
    selectWall("east");
    ASSERT_EQ(inspector.selection()->actions.size(), 3u); // single door, double door, window
    // Actions are run by position: 2 is the third one, the window. The default design has no
    // windows, so the new one gets index 0.
    inspector.runAction(2);
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows()[0]["wall"], "east");
    ASSERT_TRUE(inspector.selection());
    EXPECT_EQ(inspector.selection()->label, "Window (east wall)");
    EXPECT_EQ(inspector.selection()->index, 0);
    EXPECT_TRUE(panelView.outline);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, (Json{{"opening_type", "window"}, {"wall", "east"}, {"is_gable", false},
                                      {"is_double", false}}));

    // A single undo takes the window away, and with it the opening the selection pointed at. That
    // nothing is left to undo shows that adding and selecting together made one step.
    app.doUndo();
    EXPECT_EQ(windows().size(), 0u);
    EXPECT_FALSE(inspector.selection());
    EXPECT_FALSE(panelView.panel);
    EXPECT_FALSE(app.undoManager().canUndo());
}

TEST_F(InspectorTest, deleteRemovesTheSelectedOpeningAndClearsTheSelection) {
    inspector.select(openingRecord(app.currentConfig(), {OpeningType::door, 0}, "south", WallWording::display));
    EXPECT_EQ(panelView.panel->title, "Door (Front wall)");
    inspector.deleteSelection();
    EXPECT_EQ(doors().size(), 0u);
    EXPECT_FALSE(inspector.selection());
    EXPECT_FALSE(panelView.outline);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, (Json{{"opening_type", "door"}, {"wall", "south"}}));

    // The undo step still present afterwards is the one from deleting the door.
    selectWall("south"); // not deletable: nothing happens
    inspector.deleteSelection();
    EXPECT_TRUE(inspector.selection());
    EXPECT_TRUE(app.undoManager().canUndo());
}

TEST_F(InspectorTest, aToggleReselectsLaterAndARefusedOneLeavesNoUndoStep) {
    inspector.select(openingRecord(app.currentConfig(), {OpeningType::door, 0}, "south", WallWording::display));
    // An edit that leaves the design as it was must neither record an undo step nor schedule a
    // reselection.
    inspector.apply(SetDoorType{0, "single"}); // already single
    EXPECT_FALSE(app.undoManager().canUndo());
    EXPECT_FALSE(timers.pending.contains("reselect"));

    inspector.apply(SetDoorType{0, "double"});
    EXPECT_EQ(doors()[0]["type"], "double");
    EXPECT_EQ(doors()[0]["width"], 64);
    // The old label with its display wording stays until the timer fires; the reselection then
    // builds a new record that names the wall by its key, south.
    EXPECT_EQ(inspector.selection()->label, "Door (Front wall)");
    ASSERT_TRUE(timers.fire("reselect"));
    EXPECT_EQ(inspector.selection()->label, "Door (south wall)");
    EXPECT_EQ(panelView.panel->title, "Door (south wall)");
}

TEST_F(InspectorTest, aPickerDragIsOneUndoStepAndKeepsItsReference) {
    inspector.select(openingRecord(app.currentConfig(), {OpeningType::door, 0}, "south", WallWording::display));
    inspector.chooseReference({OpeningType::door, 0}, ReferenceChoice::fromCenter);
    ASSERT_TRUE(timers.fire("reselect"));
    const EditOpeningField position{{OpeningType::door, 0}, OpeningField::position};
    ASSERT_EQ(inspector.picker(position)->label, "Position (Center)");

    // Each input is an absolute distance from the centre, not a step from the last one. On the 10
    // ft wall the last gives 60 - 12 = 48 in, and 48 / 120 is 40 %; adding the three up would give
    // 36 / 120, or 30 %.
    for (double inches : {-4.0, -8.0, -12.0}) inspector.pickerInput(position, inches);
    EXPECT_DOUBLE_EQ(doors()[0]["x_center_pct"].get<double>(), 40.0); // 12 in. left of 60
    // Ends the drag in the controller first, then lets the inspector schedule its reselection.
    app.pointerReleased();
    inspector.pickerReleased(position.opening);
    ASSERT_TRUE(timers.fire("reselect"));
    EXPECT_EQ(inspector.references().door, DoorReference::center);

    ASSERT_TRUE(app.undoManager().canUndo());
    // One undo goes straight back to 50 with no stops at the values in between. Nothing remains
    // after it, so choosing the reference was not an undo step either.
    app.doUndo();
    EXPECT_EQ(doors()[0]["x_center_pct"], 50);
    EXPECT_FALSE(app.undoManager().canUndo());
}

TEST_F(InspectorTest, snappingCentresTheOpeningAndAClearDropsThePendingReselection) {
    // Starts off centre, since snapping a door already at 50 would show nothing.
    Json moved = app.currentConfig();
    moved["DOORS"][0]["x_center_pct"] = 30;
    app.postRestore(moved);
    inspector.select(openingRecord(app.currentConfig(), {OpeningType::door, 0}, "south", WallWording::display));
    inspector.chooseReference({OpeningType::door, 0}, ReferenceChoice::snap);
    EXPECT_EQ(doors()[0]["x_center_pct"], 50);
    // The timer is still pending after the clear and does fire; its callback must not bring the
    // old selection back.
    inspector.clear();
    ASSERT_TRUE(timers.fire("reselect"));
    EXPECT_FALSE(inspector.selection());
}

} // namespace
} // namespace tc::test
