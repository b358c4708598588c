// The window's 3D view: mouse orbiting with damping over the render loop's frames, immediate wheel
// zoom, resizing, the sidebar view offset and the view-mode switch.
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
        const ShedConfig design = mergeConfig(nullptr);
        widget->rebuild(generateShed(design), design);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        nextFrame();
    }
    // Lets the render loop present one more frame.
    void nextFrame() {
        QSignalSpy swapped(widget.get(), &QOpenGLWidget::frameSwapped);
        ASSERT_TRUE(swapped.wait(30000));
    }
    std::unique_ptr<ViewportWidget> widget;
};

TEST_F(ViewportWidgetTest, LeftDragRotatesAndEasesOutOverTheFollowingFrames) {
    OrbitCamera& camera = widget->camera();
    const Vec3 target = camera.target();
    const double radius = length(camera.position() - target);
    const Vec3 start = camera.position();
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(widget.get(), QPoint(380, 200));
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, QPoint(380, 200));

    // After the release the camera keeps moving, by less each frame, on the sphere round the target.
    double previousStep = 0;
    Vec3 previous = camera.position();
    nextFrame();
    for (int frame = 0; frame < 4; ++frame) {
        nextFrame();
        const double step = length(camera.position() - previous);
        EXPECT_GT(step, 0) << "frame " << frame;
        if (frame > 0) {
            EXPECT_LT(step, previousStep) << "frame " << frame;
        }
        previousStep = step;
        previous = camera.position();
        EXPECT_NEAR(length(camera.position() - target), radius, 1e-6 * radius);
    }
    EXPECT_GT(length(camera.position() - start), 0.1);
}

TEST_F(ViewportWidgetTest, WheelZoomIsAppliedAtTheNextFrameWithoutEasing) {
    OrbitCamera& camera = widget->camera();
    const double before = length(camera.position() - camera.target());
    QWheelEvent wheel(QPointF(320, 200), widget->mapToGlobal(QPointF(320, 200)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.get(), &wheel);
    nextFrame();
    const double after = length(camera.position() - camera.target());
    EXPECT_LT(after, before);
    nextFrame();
    EXPECT_DOUBLE_EQ(length(camera.position() - camera.target()), after);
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

TEST_F(ViewportWidgetTest, SwitchingViewsAsksForARebuildAndTheEnvelopeTurnsEveryGroupOn) {
    QSignalSpy rebuild(widget.get(), &ViewportWidget::rebuildRequested);
    widget->toggleLayer("walls");
    EXPECT_FALSE(widget->scene().groupSwitches()[*layerGroupIndex("walls")]);
    widget->setView(ViewMode::framing);
    EXPECT_EQ(rebuild.count(), 1);
    EXPECT_EQ(widget->view(), ViewMode::framing);
    EXPECT_FALSE(widget->scene().groupSwitches()[*layerGroupIndex("walls")]);
    widget->setView(ViewMode::envelope);
    EXPECT_EQ(rebuild.count(), 2);
    EXPECT_EQ(widget->scene().groupSwitches(), ALL_GROUPS_ON);
}

} // namespace
} // namespace tc
