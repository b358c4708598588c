// The view's aids in the window: lumber labels (hover tooltip and outline, layer tint), the
// measuring tool (prompts, crosshair, clicks into points and measurements, clearing), and that
// the pointer draws a frame only when what the aids show changes.
#include "gl-test-application.h"
#include "viewport-widget.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tc {
namespace {

class MeasuringWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        widget = std::make_unique<ViewportWidget>();
        widget->resize(800, 600);
        ViewState framing;
        framing.mode = ViewMode::framing;
        widget->showViewState(framing);
        widget->rebuild(generateShed(design), design);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        widget->setCameraPose({{22, -22, 14}, {5, 6, 3}});
        settle();
    }
    // Waits until the view has drawn nothing for a second (long enough under a loaded software
    // rasterizer for the full frame that follows a quick one).
    void settle() {
        QSignalSpy swapped(widget.get(), &QOpenGLWidget::frameSwapped);
        while (swapped.wait(1000)) {
        }
    }
    PixelRect view() const { return {0, 0, double(widget->width()), double(widget->height())}; }
    // A pixel whose nearest hit is the layer `layer`.
    std::optional<QPoint> pixelOn(std::string_view layer) const {
        for (int x = 200; x < 600; x += 3)
            for (int y = 150; y < 450; y += 3) {
                std::optional<Ray> ray = rayThroughPixel(widget->camera(), view(), {double(x), double(y)});
                std::vector<MeshHit> hits = raycastAllSolids(widget->layerObjects(), *ray, 1);
                if (!hits.empty() && widget->layerObjects()[hits[0].objectIndex].partName == layer) return QPoint(x, y);
            }
        return std::nullopt;
    }
    QPoint pixelOf(Vec3 p) const {
        const PixelPoint at = *projectToPixel(widget->camera(), view(), p);
        return QPoint(int(std::lround(at.x)), int(std::lround(at.y)));
    }
    void click(QPoint at) {
        QTest::mouseMove(widget.get(), at);
        QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at);
    }
    // Pixels of the frame in the measuring yellow.
    int yellowPixels() {
        settle();
        const QImage frame = widget->grabFrame();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                if (c.red() > 230 && std::abs(c.green() - 0xDD) < 20 && c.blue() < 110) ++count;
            }
        return count;
    }
    ShedConfig design = mergeConfig(nullptr);
    std::unique_ptr<ViewportWidget> widget;
};

TEST_F(MeasuringWidgetTest, LumberLabelsNameTheHoveredMemberAndTintItsLayer) {
    const std::optional<QPoint> stud = pixelOn("studs");
    ASSERT_TRUE(stud);
    // Moves are sent straight to the widget and checked at once: the display's own pointer, which
    // other tests move, cannot come between.
    auto hover = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &move);
    };
    // Off: hovering shows nothing.
    hover(*stud);
    EXPECT_FALSE(widget->hoverTooltip().isVisible());
    widget->setLumberLabels(true);
    hover(*stud);
    ASSERT_TRUE(widget->hoverTooltip().isVisible());
    EXPECT_EQ(widget->hoverTooltip().text(), QStringLiteral("Studs\n2×4"));
    const QRect tip = widget->hoverTooltip().geometry();
    EXPECT_EQ(tip.left(), widget->mapToGlobal(*stud).x() + 14);
    EXPECT_EQ(tip.bottom() + 1, widget->mapToGlobal(*stud).y() - 10);
    ASSERT_TRUE(widget->aids().hoverBox());
    const Bounds member = *widget->aids().hoverBox();
    EXPECT_LT(member.max.x - member.min.x, 1.0) << "one stud, not the wall";
    EXPECT_GT(member.max.z - member.min.z, 6.0);

    // The widget asks for a frame only when the aids say something shown changed: a move that
    // stays on the same stud changes nothing, one into the sky hides the outline.
    MeasuringAids aids;
    aids.rebuilt(design);
    aids.setLumberLabels(true);
    const std::vector<LayerObject>& objects = widget->layerObjects();
    EXPECT_TRUE(aids.pointerMoved(objects, widget->camera(), view(), {double(stud->x()), double(stud->y())}));
    EXPECT_FALSE(aids.pointerMoved(objects, widget->camera(), view(), {double(stud->x()), stud->y() + 1.0}));
    EXPECT_TRUE(aids.pointerMoved(objects, widget->camera(), view(), {400, 5}));
    EXPECT_FALSE(aids.hoverBox());
    EXPECT_FALSE(aids.pointerMoved(objects, widget->camera(), view(), {410, 5}));

    click(*stud);
    EXPECT_EQ(widget->aids().tintedLayer(), "studs");
    click(*stud);
    EXPECT_EQ(widget->aids().tintedLayer(), "") << "a second click on the layer untints it";
    click(*stud);
    widget->rebuild(generateShed(design), design);
    EXPECT_EQ(widget->aids().tintedLayer(), "") << "a rebuild forgets the tint";
    EXPECT_FALSE(widget->aids().hoverBox());

    hover(*stud);
    widget->setLumberLabels(false);
    EXPECT_FALSE(widget->hoverTooltip().isVisible());
    EXPECT_FALSE(widget->aids().hoverBox());
}

TEST_F(MeasuringWidgetTest, TwoClicksMeasureAndTheMeasurementStaysUntilCleared) {
    QSignalSpy prompts(widget.get(), &ViewportWidget::measuringPromptChanged);
    QSignalSpy clicks(widget.get(), &ViewportWidget::clicked);
    const int before = yellowPixels();
    widget->setMeasuring(true);
    EXPECT_FALSE(widget->camera().enabled()) << "orbit controls rest while measuring";
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
    ASSERT_EQ(prompts.count(), 1);
    EXPECT_EQ(prompts.at(0).at(0).toString(), QStringLiteral("📏 Pick 1st point…"));

    click({400, 5}); // the sky: no point
    EXPECT_FALSE(widget->aids().firstPoint());
    EXPECT_EQ(prompts.count(), 1);

    // Near two corners of the floor frame: the snap takes the corners themselves.
    click(pixelOf({0, 0, 0.5}) + QPoint(3, 3));
    ASSERT_TRUE(widget->aids().firstPoint());
    EXPECT_EQ(widget->measuringPrompt(), QStringLiteral("📏 Pick 2nd point…"));
    const Vec3 first = *widget->aids().firstPoint();
    click(pixelOf({10, 0, 0.5}) + QPoint(-3, 3));
    ASSERT_EQ(widget->aids().measurements().size(), 1u);
    const MeasurementGeometry& m = widget->aids().measurements()[0];
    EXPECT_EQ(m.line.from, first);
    EXPECT_EQ(m.label, measurementLabelText(length(m.line.to - m.line.from), "ft"));
    EXPECT_EQ(widget->measuringPrompt(), QStringLiteral("📏 Pick 1st point…"));
    EXPECT_EQ(clicks.count(), 3) << "each click still selects";
    EXPECT_GT(yellowPixels(), before + 100) << "the line, its ticks, spheres and label";

    widget->setMeasuring(false);
    EXPECT_TRUE(widget->camera().enabled());
    EXPECT_EQ(widget->measuringPrompt(), QString());
    widget->setMeasuring(true);
    EXPECT_EQ(widget->aids().measurements().size(), 1u) << "measurements outlive the tool";

    widget->setMeasurementUnits("m");
    EXPECT_NE(widget->aids().measurements()[0].label.find(" mm  ("), std::string::npos);

    widget->clearMeasurements();
    EXPECT_TRUE(widget->aids().measurements().empty());
    EXPECT_LE(yellowPixels(), before + 20);
}

} // namespace
} // namespace tc
