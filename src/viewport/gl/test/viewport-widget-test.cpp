// The window's 3D view: frames only on demand (quick ones while moving under software GL), mouse
// orbiting eased by wall time, clicks told from drags, immediate wheel zoom, resizing, the sidebar
// view offset, the view state shown by its owner and framing the shed.
#include "gl-test-application.h"
#include "viewport-widget.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tc {
namespace {

class ViewportWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        widget = std::make_unique<ViewportWidget>();
        widget->resize(640, 400);
        widget->rebuild(generateShed(design), design);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        settle();
    }
    // Waits until the view asks for no more frames (the first frame asks for a second one that
    // draws the textures; easing asks for one after another).
    void settle() {
        QSignalSpy swapped(widget.get(), &QOpenGLWidget::frameSwapped);
        while (swapped.wait(500)) {
        }
    }
    // Lets the view present one more frame.
    void nextFrame() {
        QSignalSpy swapped(widget.get(), &QOpenGLWidget::frameSwapped);
        ASSERT_TRUE(swapped.wait(30000));
    }
    int framesWithin(int ms) {
        QSignalSpy drawn(widget.get(), &ViewportWidget::frameDrawn);
        QTest::qWait(ms);
        return int(drawn.count());
    }
    ShedConfig design = mergeConfig(nullptr);
    std::unique_ptr<ViewportWidget> widget;
};

TEST_F(ViewportWidgetTest, AtRestItDrawsNothingUntilSomethingShownChanges) {
    EXPECT_EQ(framesWithin(600), 0);
    widget->toggleGrid();
    nextFrame();
    EXPECT_EQ(framesWithin(600), 0);
    widget->setCameraPose({{30, -10, 12}, {6, 5, 4}});
    nextFrame();
    widget->setSelectionOutline(Bounds{{0, -0.1, 0}, {10, 0.5, 8}});
    nextFrame();
    EXPECT_EQ(framesWithin(600), 0);
}

TEST_F(ViewportWidgetTest, LeftDragRotatesAndEasesOutThenRestsAndReportsThePose) {
    OrbitCamera& camera = widget->camera();
    const Vec3 target = camera.target();
    const double radius = length(camera.position() - target);
    const Vec3 start = camera.position();
    QSignalSpy settled(widget.get(), &ViewportWidget::cameraSettled);
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(widget.get(), QPoint(380, 200));
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, QPoint(380, 200));

    // After the release the camera keeps moving over the following frames, on the sphere round
    // the target, until the motion is used up.
    nextFrame();
    if (widget->scene().isSoftware()) {
        EXPECT_EQ(widget->grabFrame().size(), widget->drawingSize() * QUICK_FRAME_SCALE) << "a quick frame";
    }
    Vec3 previous = camera.position();
    nextFrame();
    EXPECT_GT(length(camera.position() - previous), 0);
    EXPECT_NEAR(length(camera.position() - target), radius, 1e-6 * radius);
    settle();
    EXPECT_FALSE(camera.isMoving());
    EXPECT_EQ(widget->grabFrame().size(), widget->drawingSize()) << "at rest the view is drawn in full";
    EXPECT_GT(length(camera.position() - start), 0.1);
    ASSERT_EQ(settled.count(), 1);
    EXPECT_EQ(settled.at(0).at(0).value<CameraPose>(), widget->cameraPose());
    EXPECT_EQ(framesWithin(600), 0);
}

TEST_F(ViewportWidgetTest, ALeftPressAndReleaseAtMostFivePixelsApartIsAClick) {
    struct Case {
        QPoint moved; // from the press to the release
        Qt::MouseButton button;
        bool click;
    };
    const Case cases[] = {
        {{5, 0}, Qt::LeftButton, true},
        {{0, 6}, Qt::LeftButton, false},  // a camera drag
        {{0, 0}, Qt::RightButton, false}, // the pan button never clicks
    };
    const QPoint press(300, 200);
    for (const Case& c : cases) {
        QSignalSpy clicked(widget.get(), &ViewportWidget::clicked);
        QTest::mousePress(widget.get(), c.button, {}, press);
        QTest::mouseMove(widget.get(), press + c.moved);
        QTest::mouseRelease(widget.get(), c.button, {}, press + c.moved);
        ASSERT_EQ(clicked.count(), c.click ? 1 : 0) << c.moved.x() << ", " << c.moved.y();
        if (c.click) {
            EXPECT_EQ(clicked.at(0).at(0).toPointF(), QPointF(press + c.moved));
        }
    }
}

TEST_F(ViewportWidgetTest, WheelZoomIsAppliedAtTheNextFrameWithoutEasing) {
    OrbitCamera& camera = widget->camera();
    const double before = length(camera.position() - camera.target());
    QWheelEvent wheel(QPointF(320, 200), widget->mapToGlobal(QPointF(320, 200)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.get(), &wheel);
    nextFrame();
    EXPECT_NEAR(length(camera.position() - camera.target()), before * 0.95, 1e-9);
    EXPECT_FALSE(camera.isMoving());
    settle(); // at most the full frame after a quick one
    EXPECT_EQ(framesWithin(600), 0);
}

TEST_F(ViewportWidgetTest, ResizingMatchesAspectAndDrawingSize) {
    widget->resize(800, 500);
    nextFrame();
    EXPECT_DOUBLE_EQ(widget->camera().aspect(), 800.0 / 500.0);
    EXPECT_EQ(widget->drawingSize(), QSize(800, 500)); // Xvfb's pixel ratio is 1
    EXPECT_EQ(widget->grabFrame().size(), QSize(800, 500));
}

TEST_F(ViewportWidgetTest, SidebarOffsetCentresTheModelInTheUncoveredStrip) {
    widget->applySidebarViewOffset(QRect(440, 0, 200, 400)); // covers the right 200 px
    ASSERT_TRUE(widget->camera().viewOffset().has_value());
    EXPECT_DOUBLE_EQ(widget->camera().viewOffset()->x, -100);
    widget->resize(700, 400); // re-applied on resize, still 200 px overlap
    nextFrame();
    ASSERT_TRUE(widget->camera().viewOffset().has_value());
    EXPECT_DOUBLE_EQ(widget->camera().viewOffset()->fullWidth, 700);
    widget->applySidebarViewOffset(std::nullopt);
    EXPECT_FALSE(widget->camera().viewOffset().has_value());
}

TEST_F(ViewportWidgetTest, AViewStateShownThroughTheWidgetSurvivesTheRebuildItCalledFor) {
    ViewState state = withViewMode(ViewState{}, ViewMode::framing);
    state.groups[*layerGroupIndex("walls")] = false;
    state.scheme = ColorScheme::member;
    const CameraPose pose = widget->cameraPose();
    widget->showViewState(state);
    EXPECT_EQ(widget->cameraPose(), pose) << "showing a view state leaves the camera alone";
    widget->rebuild(generateShed(design), design); // what the owner does after a mode change

    const ViewState shown = widget->scene().viewState();
    EXPECT_EQ(shown.mode, ViewMode::framing);
    EXPECT_EQ(shown.groups, state.groups);
    EXPECT_EQ(shown.scheme, ColorScheme::member);
    bool sawStuds = false;
    for (const LayerObject& object : widget->layerObjects()) {
        EXPECT_NE(object.partName, "siding") << "the framing view builds no skins";
        if (object.partName == "studs") {
            sawStuds = true;
            EXPECT_FALSE(object.visible);
        }
        if (object.partName == "rafters" && object.kind == ObjectKind::solid) {
            EXPECT_TRUE(object.visible);
        }
        if (object.partName == "headers" && object.kind == ObjectKind::solid) {
            EXPECT_EQ(object.material.kind, MaterialKind::lumber);
        }
    }
    EXPECT_TRUE(sawStuds);

    // Back to the envelope view: every group on again.
    widget->showViewState(withViewMode(shown, ViewMode::envelope));
    widget->rebuild(generateShed(design), design);
    EXPECT_EQ(widget->scene().viewState().groups, ALL_GROUPS_ON);
}

TEST_F(ViewportWidgetTest, FramingTheShedShowsItWholeFromTheSameSideAndReportsThePose) {
    widget->setCameraPose({{80, -60, 40}, {0, 0, 0}});
    QSignalSpy settled(widget.get(), &ViewportWidget::cameraSettled);
    nextFrame();
    EXPECT_EQ(settled.count(), 0) << "a pose set by the owner is not reported back";
    widget->frameShed();
    nextFrame();
    const CameraPose framed = widget->cameraPose();
    EXPECT_EQ(framed.target, modelBounds(widget->layerObjects()).center());
    EXPECT_LT(length(framed.position - framed.target), length(Vec3{80, -60, 40}));
    ASSERT_EQ(settled.count(), 1);
    EXPECT_EQ(settled.at(0).at(0).value<CameraPose>(), framed);
}

} // namespace
} // namespace tc
