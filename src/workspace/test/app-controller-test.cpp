/*
 * Drives AppController with a fake view, fake timers and a store in memory, and checks the design
 * it holds, what it hands to the view and the events it raises. Delayed work, such as the openings
 * check or the grouped parameter event, runs when a test fires its timer by name, so the order of
 * edits, pointer release and timer is part of each scenario. Tests of a restart build a second
 * controller on the same store. A derived fixture stops at the open question about openings that
 * no longer fit, and its tests go on from there.
 */
#include "fakes.h"

#include <gtest/gtest.h>

namespace tc::test {
namespace {

// Keeps each event and its payload in the order raised. The hook captures `this`, so the object
// must stay in place and outlive the controllers that use it. The second hook is null here; the
// template test below fills it to count detached designs.
struct Events {
    std::vector<std::pair<std::string, Json>> list;
    ControllerHooks hooks() {
        return {[this](std::string_view e, const Json& p) { list.emplace_back(std::string(e), p); }, nullptr};
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& [e, p] : list) n += e == name;
        return n;
    }
};

struct Controller : ::testing::Test {
    FakeView view;
    FakeTimers timers;
    MemoryKeyValueStore store;
    Events events;
    // Declared last because it is built from the members above: they exist before it and are
    // destroyed after it.
    AppController app{view, timers, store, events.hooks()};
};

TEST_F(Controller, startRebuildsTwiceThenOncePerEdit) {
    app.start();
    // Start alone accounts for two rebuilds, so the one edit below brings the count to 3.
    EXPECT_EQ(app.rebuildCount(), 2);
    EXPECT_EQ(view.shown, 2);
    EXPECT_EQ(view.status, "10' × 16'");
    app.updateParam("WIDTH", "12");
    EXPECT_EQ(app.rebuildCount(), 3);
    EXPECT_EQ(view.status, "12' × 16'");
    EXPECT_EQ(view.valueLabels["WIDTH"], "12ft");
}

TEST_F(Controller, aStartLinkBringsItsDesignViewTemplateAndCamera) {
    // Decoded, the config is {"WIDTH":12} and the camera is 30,-10,12,1,2,3: three numbers for the
    // position, then three for the second point.
    const StateLinkContents link =
        readStateLink("tavish-corrow://open?config=%7B%22WIDTH%22%3A12%7D&view=framing&template=workshop"
                      "&cam=30%2C-10%2C12%2C1%2C2%2C3");
    app.start(&link);
    EXPECT_EQ(app.currentConfig()["WIDTH"], 12);
    // The link names only WIDTH, so the doors must come from the defaults and not go missing.
    EXPECT_EQ(app.currentConfig()["DOORS"], DEFAULTS["DOORS"]);
    EXPECT_EQ(app.viewState().mode, ViewMode::framing);
    EXPECT_EQ(view.shownView.mode, ViewMode::framing);
    EXPECT_EQ(app.templateId(), "workshop");
    EXPECT_EQ(view.markedTemplate, "workshop");
    ASSERT_TRUE(view.cameraPose);
    EXPECT_EQ(view.cameraPose->position, (Vec3{30, -10, 12}));
    // The same two rebuilds as a start without a link: the link's design, view and template cost
    // no extra one.
    EXPECT_EQ(app.rebuildCount(), 2);
}

TEST_F(Controller, theShareLinkCarriesTheDesignViewAndCameraOnTheStoredBase) {
    const StateLinkContents link = readStateLink(
        "tavish-corrow://open?config=%7B%22WIDTH%22%3A12%7D&view=framing&cam=30%2C-10%2C12%2C1%2C2%2C3");
    app.start(&link);
    // Replaces the camera the link brought, so the shared link must carry these numbers and not
    // 30,-10,12.
    app.cameraSettled({{25, -20, 15}, {5, 8, 4}});
    const std::string shared = app.stateLink();
    EXPECT_TRUE(shared.starts_with("tavish-corrow://open?config=%7B"));
    const StateLinkContents back = readStateLink(shared);
    // The link read back gives the whole current design, not only the WIDTH that differs from the
    // defaults.
    EXPECT_EQ(back.design, app.currentConfig());
    EXPECT_EQ(back.view, "framing");
    EXPECT_EQ(back.camera, (LinkCamera{{25, -20, 15}, {5, 8, 4}}));

    // Written straight to the store after start, so the base address has to be looked up when the
    // link is made.
    store.set(LINK_BASE_STORE_KEY, "https://sheds.example/open");
    EXPECT_TRUE(app.stateLink().starts_with("https://sheds.example/open?config="));
}

TEST_F(Controller, aStartLinkWithAnUnreadableConfigKeepsTheDefaults) {
    // The config decodes to an object whose value is 100 opened and never closed brackets, which
    // cannot be parsed. The text also has no scheme or address in front: the bare keys are read as
    // well.
    const std::string deep = "config=%7B%22X%22%3A" + std::string(100, '[') + "&view=framing";
    const StateLinkContents link = readStateLink(deep);
    ASSERT_TRUE(link.configFailed);
    app.start(&link);
    EXPECT_EQ(app.currentConfig(), DEFAULTS);
    EXPECT_EQ(app.viewState().mode, ViewMode::framing); // the other keys still apply
}

TEST_F(Controller, firstStartIsRecordedInTheStore) {
    app.start();
    // The opening event has to be the first one raised, before any that start itself may cause.
    ASSERT_EQ(events.list.front().first, "app_opened");
    EXPECT_EQ(events.list.front().second["first_open"], true);
    // The same store with a new controller stands for a second launch; its events go to the same
    // list, so back() below is the new controller's.
    AppController again{view, timers, store, events.hooks()};
    again.start();
    EXPECT_EQ(events.list.back().second["first_open"], false);
}

// The builder's prices price the takeoff from the next read on, survive a restart, and a bad list
// changes nothing.
TEST_F(Controller, aSavedPriceListPricesTheTakeoffAndOutlivesARestart) {
    app.start();
    const double catalogTotal = app.materials().estimate().totalCost;
    // The second line is valid and the third is not, and the list is refused as a whole. Lines are
    // counted from 1 with the header included. The result is the error text, empty on success.
    EXPECT_EQ(app.setPriceList("item,length_ft,price\n2x8,12,16.98\n2x8,12,x\n"),
              "line 3: the price \"x\" is not a number");
    EXPECT_EQ(app.materials().estimate().totalCost, catalogTotal);
    ASSERT_EQ(app.setPriceList("item,length_ft,price\n2x8,12,16.98\n"), "");
    // Read through the same controller with no rebuild in between: the new prices count at the
    // next estimate.
    const double dearer = app.materials().estimate().totalCost;
    EXPECT_GT(dearer, catalogTotal);
    AppController again{view, timers, store, events.hooks()};
    again.start();
    // This controller was never given a list, so the dearer total can only come from the store.
    EXPECT_EQ(again.materials().estimate().totalCost, dearer);
    EXPECT_TRUE(again.resetPrices());
    EXPECT_EQ(again.materials().estimate().totalCost, catalogTotal);
}

TEST_F(Controller, aTenStepDragIsOneUndoStepAndOneEvent) {
    app.start();
    // Ten edits, 11 to 20, with no release between them, as a slider drag sends them.
    for (int w = 11; w <= 20; ++w) app.updateParam("WIDTH", std::to_string(w));
    app.pointerReleased();
    EXPECT_TRUE(timers.fire("parameter_changed"));
    ASSERT_EQ(events.count("parameter_changed"), 1);
    // The event tells only the last step of the drag, 19 to 20, while the undo below goes back to
    // the 10 from before it.
    EXPECT_EQ(events.list.back().second["old_value"], 19);
    EXPECT_EQ(events.list.back().second["new_value"], 20);
    EXPECT_TRUE(view.canUndo);
    app.doUndo();
    EXPECT_EQ(app.currentConfig()["WIDTH"], 10);
    EXPECT_FALSE(app.undoManager().canUndo());
    EXPECT_TRUE(view.canRedo);
    app.doRedo();
    EXPECT_EQ(app.currentConfig()["WIDTH"], 20);
    EXPECT_EQ(events.count("undo"), 1);
    EXPECT_EQ(events.count("redo"), 1);
}

TEST_F(Controller, textThatIsNoNumberLeavesTheDesign) {
    app.start();
    app.updateParam("WIDTH", "wide");
    EXPECT_EQ(app.currentConfig()["WIDTH"], 10);
    // Refused text must not leave an empty undo step behind either.
    EXPECT_FALSE(app.undoManager().canUndo());
}

TEST_F(Controller, undoRestoresOnlyTheDesignAndClearsTheSelection) {
    app.start();
    app.chooseRoofType("shed");
    app.setView("framing");
    // Takes no snapshot of its own, so the undo below goes past the template to the state before
    // the roof change, while the view mode and the template mark stay.
    app.selectTemplate("workshop");
    app.undoKey(); // keys raise no event
    EXPECT_EQ(app.currentConfig()["ROOF_TYPE"], "gable");
    EXPECT_EQ(app.currentConfig()["WIDTH"], 10); // the snapshot before the roof change
    EXPECT_EQ(app.view(), "framing");
    EXPECT_EQ(app.templateId(), "workshop");
    EXPECT_EQ(view.selectionCleared, 1);
    EXPECT_EQ(view.texturesInvalidated, 1);
    EXPECT_EQ(events.count("undo"), 0);
}

TEST_F(Controller, aTemplateResetsTheDesignWithoutAnUndoStepAndDetachesTheSavedDesign) {
    int detached = 0;
    // Hides the fixture's controller: this one has no event hook and counts the calls of the
    // detach hook.
    AppController app(view, timers, store, {nullptr, [&] { ++detached; }});
    app.start();
    // currentConfig() gives a reference, so these two edits change the design without a snapshot.
    // The canUndo() check below therefore speaks of the template alone.
    app.currentConfig()["DOORS"].push_back(app.currentConfig()["DOORS"][0]);
    app.currentConfig()["SIDING_COLOR"] = "#ffffff";
    app.selectTemplate("lean-to");
    EXPECT_EQ(app.currentConfig()["DOORS"].size(), 1u);
    EXPECT_EQ(app.currentConfig()["OVERHANG_EAVE"], 0.5);
    EXPECT_FALSE(app.currentConfig().contains("SIDING_COLOR"));
    EXPECT_FALSE(app.undoManager().canUndo());
    EXPECT_EQ(detached, 1) << "a saved design would otherwise take the template at write-back";
    app.selectTemplate("no-such-template");
    // An unknown id is ignored and the earlier template stays chosen.
    EXPECT_EQ(app.templateId(), "lean-to");
}

TEST_F(Controller, choosingTheSameSidingOrRoofDoesNothing) {
    app.start();
    int before = app.rebuildCount();
    // T1-11 and gable are what the default design already has, so neither call may rebuild.
    app.chooseSiding("T1-11");
    app.chooseRoofType("gable");
    EXPECT_EQ(app.rebuildCount(), before);
    app.chooseSiding("vinyl");
    EXPECT_EQ(events.list.back().second["old_value"], "T1-11");
    EXPECT_TRUE(app.undoManager().canUndo());
}

TEST_F(Controller, colourSettersSnapshotOnlyRealChanges) {
    app.start();
    app.setTrimColor("#2a2a2a");
    app.setTrimColor("#2a2a2a");
    EXPECT_EQ(view.texturesInvalidated, 0); // trim needs no texture
    app.setSidingColor("#C4B59C");
    app.setSidingColor("#c4b59c"); // a change of letter case is a change
    EXPECT_EQ(view.texturesInvalidated, 2);
    int steps = 0;
    while (app.undoManager().canUndo()) {
        app.undoKey();
        ++steps;
    }
    // One step for the trim, whose second call repeated the same text, and two for the siding.
    EXPECT_EQ(steps, 3);
    // Undone fully, the key is gone again, not left with an empty or default colour.
    EXPECT_FALSE(app.currentConfig().contains("TRIM_COLOR"));
}

TEST_F(Controller, theViewStateHasOneOwnerAndTheEnvelopeTurnsEveryGroupOn) {
    app.start();
    app.setView("framing");
    app.toggleLayerGroup("roof");
    // A name that is no group is passed over; the last event still tells of the roof being
    // switched off.
    app.toggleLayerGroup("no-such-group");
    const std::size_t roof = *layerGroupIndex("roof");
    EXPECT_FALSE(view.shownView.groups[roof]);
    EXPECT_EQ(view.shownView.mode, ViewMode::framing);
    EXPECT_EQ(events.list.back().first, "layer_toggled");
    EXPECT_EQ(events.list.back().second["enabled"], false);
    // A rebuild keeps what the view shows: the record is the controller's, not the viewport's.
    app.updateParam("WIDTH", "14");
    EXPECT_EQ(app.viewState().mode, ViewMode::framing);
    EXPECT_FALSE(app.viewState().groups[roof]);
    int rebuilds = app.rebuildCount();
    app.setView("envelope");
    EXPECT_EQ(app.rebuildCount(), rebuilds + 1); // new layers
    // The roof group was off until here, so this shows that going back to the envelope resets the
    // groups and does not just keep them.
    EXPECT_EQ(view.shownView.groups, ALL_GROUPS_ON);
    EXPECT_EQ(events.list.back().second["view_type"], "envelope");
}

TEST_F(Controller, aRestoredViewStateBringsItsCameraAndASettledCameraIsRecorded) {
    app.start();
    // Works on a copy; the controller's own state changes only through restoreViewState below.
    ViewState restored = withViewMode(app.viewState(), ViewMode::framing);
    restored.camera = {{30, -10, 12}, {6, 7, 3}};
    app.restoreViewState(restored);
    EXPECT_EQ(view.shownView, restored);
    ASSERT_TRUE(view.cameraPose);
    // The restored camera has to reach the view as a pose too, not only the record.
    EXPECT_EQ(*view.cameraPose, restored.camera);
    app.cameraSettled({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(app.viewState().camera.position, (Vec3{1, 2, 3}));
}

TEST_F(Controller, aWholeDesignRestoreShowsItInEveryPicker) {
    app.start();
    app.selectTemplate("lean-to");
    app.chooseRoofType("gable");
    // Read after the template and roof changes, so that only refreshes caused by the undo count.
    // The lean-to has a shed roof, which is what the undo of "gable" must bring back.
    int siding = view.sidingPickerRefreshes, roof = view.roofPickerRefreshes;
    app.doUndo();
    EXPECT_EQ(app.currentConfig()["ROOF_TYPE"], "shed");
    EXPECT_GT(view.sidingPickerRefreshes, siding);
    EXPECT_GT(view.roofPickerRefreshes, roof);
    EXPECT_EQ(view.markedTemplate, "lean-to");
}

// A centred 60 in double door on a 12 ft wall; shrinking the width makes it misfit. The drag
// pauses long enough for the fit timer to fire before the pointer comes up.
struct FitDialog : Controller {
    // Brings each test to the open question: width 12 from the template, then 8 and 6 with the
    // pointer down, then 5 and the release. 5 ft is 60 in, as wide as the door itself.
    void SetUp() override {
        app.start();
        app.selectTemplate("workshop");
        app.pointerPressed();
        for (const char* w : {"8", "6"}) app.updateParam("WIDTH", w);
        ASSERT_TRUE(timers.fire("openings_fit"));
        EXPECT_TRUE(view.dialogTitle.empty()); // no question while the pointer is down
        app.updateParam("WIDTH", "5");
        // The question comes with the release itself; the fit timer is not fired again.
        app.pointerReleased();
        EXPECT_EQ(view.slidersClosed, 1);
        ASSERT_EQ(view.dialogTitle, "Openings No Longer Fit");
        EXPECT_NE(view.dialogBody.find("• 60\" door on south wall"), std::string::npos);
    }
};

TEST_F(FitDialog, undoChangeRestoresTheWidthFromBeforeTheDrag) {
    view.answer(false);
    // Back to 12, the width when the pointer went down, not to 8 or 6 from the middle of the drag.
    EXPECT_EQ(app.currentConfig()["WIDTH"], 12);
    EXPECT_EQ(app.currentConfig()["DOORS"].size(), 1u);
    // The history is untouched: one step back to the template's width.
    EXPECT_TRUE(app.undoManager().canUndo());
}

TEST_F(FitDialog, theDesignStaysPutWhileTheQuestionIsOpen) {
    // While the question is open an edit, a colour and a template are all ignored, so the answer
    // still applies to the design it was asked about.
    app.updateParam("WIDTH", "4");
    app.setSidingColor("#123456");
    app.selectTemplate("garden-shed");
    EXPECT_EQ(app.currentConfig()["WIDTH"], 5);
    EXPECT_EQ(app.templateId(), "workshop");
    view.answer(false);
    EXPECT_EQ(app.currentConfig()["WIDTH"], 12);
    // Once answered, edits take effect again.
    app.updateParam("WIDTH", "11");
    EXPECT_EQ(app.currentConfig()["WIDTH"], 11);
}

TEST_F(FitDialog, deleteOpeningsKeepsTheNewWidth) {
    view.answer(true);
    EXPECT_EQ(app.currentConfig()["WIDTH"], 5);
    EXPECT_TRUE(app.currentConfig()["DOORS"].empty());
    // The next gesture takes a fresh pre-resize copy: at 2 ft the north window misfits too.
    app.updateParam("WIDTH", "2");
    ASSERT_TRUE(timers.fire("openings_fit"));
    // Here no pointer is down, so the timer alone brings up the question. Refusing gives 5, the
    // width accepted with the deletion, and not the 12 of the first drag.
    view.answer(false);
    EXPECT_EQ(app.currentConfig()["WIDTH"], 5);
}

TEST_F(Controller, unitsComeFromTheStoreAndAreStoredAgain) {
    // Written after the fixture's controller was made. That one keeps "ft", as the last check
    // shows, because units are read at construction.
    store.set("_tc_units", "m");
    AppController metric{view, timers, store, events.hooks()};
    EXPECT_EQ(metric.units(), "m");
    metric.start();
    // The view learns the stored units from this timer, not directly from start().
    ASSERT_TRUE(timers.fire("units"));
    EXPECT_EQ(view.shownUnits, "m");
    metric.setUnits("in");
    EXPECT_EQ(store.get("_tc_units"), "in");
    EXPECT_EQ(app.units(), "ft"); // nothing stored when the first controller was made
}

} // namespace
} // namespace tc::test
