// The offscreen renderer: one context for many frames, each with its view state applied exactly,
// and the selection outline drawn over them.
#include "gl-test-application.h"
#include "offscreen-renderer.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace tc {
namespace {

// A pixel the outline colour #00AAFF covers, at least about half of it where multisampling blends
// it with the ground or the model: red stays low and blue high. Nothing else in the scene, the sky
// included, has both.
bool isOutlineBlue(QRgb c) {
    return qRed(c) < 40 && qBlue(c) > 120 && qBlue(c) > qGreen(c);
}

int outlinePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += isOutlineBlue(image.pixel(x, y));
    return count;
}

// Where `p` shows in a frame of `size` seen from `pose`.
QPoint pixelOf(const CameraPose& pose, QSize size, Vec3 p) {
    OrbitCamera camera;
    camera.setAspect(double(size.width()) / size.height());
    camera.setPose(pose);
    auto apply = [](const Mat4& m, std::array<double, 4> v) {
        std::array<double, 4> out{};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) out[row] += m[column * 4 + row] * v[column];
        return out;
    };
    const auto clip = apply(camera.projectionMatrix(), apply(camera.viewMatrix(), {p.x, p.y, p.z, 1}));
    return {int((clip[0] / clip[3] + 1) / 2 * size.width()),
            int((1 - clip[1] / clip[3]) / 2 * size.height())};
}

// Whether an outline pixel lies within two pixels of where `p` shows in `image`, seen from `pose`.
bool outlineNear(const QImage& image, const CameraPose& pose, Vec3 p) {
    const QPoint at = pixelOf(pose, image.size(), p);
    for (int y = at.y() - 2; y <= at.y() + 2; ++y)
        for (int x = at.x() - 2; x <= at.x() + 2; ++x)
            if (image.valid(x, y) && isOutlineBlue(image.pixel(x, y))) return true;
    return false;
}

class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        renderer = std::make_unique<OffscreenRenderer>();
        ASSERT_EQ(renderer->error(), "");
    }
    QImage render(const ViewState& state, QSize size = FRAME) {
        OffscreenImage frame = renderer->render(state, size);
        EXPECT_EQ(frame.error, "");
        return frame.image;
    }
    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(OffscreenRendererTest, OneRendererDrawsAnyNumberOfFramesOfTheModelInEachViewState) {
    const ShedConfig design = mergeConfig(nullptr);
    renderer->setModel(generateShed(design), design);
    ViewState envelope;
    envelope.camera = {{25, -20, 15}, viewBounds(generateShed(design), ViewMode::envelope).center()};
    const ViewState framing = withViewMode(envelope, ViewMode::framing);
    ViewState hidden = envelope;
    hidden.groups = {};

    const QImage first = render(envelope);
    ASSERT_EQ(first.size(), FRAME);
    EXPECT_GT(differingPixels(render(framing), first), FRAME.width() * FRAME.height() / 20);
    EXPECT_EQ(differingPixels(render(envelope), first), 0) << "same state, same picture";

    renderer->setModel(FramingResult{}, design);
    const QImage empty = render(envelope);
    renderer->setModel(generateShed(design), design);
    EXPECT_EQ(differingPixels(render(hidden), empty), 0) << "every group off leaves sky and ground";
    EXPECT_EQ(render(envelope, {640, 400}).size(), QSize(640, 400));
}

TEST_F(OffscreenRendererTest, TheCameraIsTheViewStatesOwnNotTheRebuildsTarget) {
    const ShedConfig design = mergeConfig(nullptr);
    ViewState state;
    state.camera = {{0, -6, 25}, {0, 0, 0}}; // straight down on the origin, beside the shed
    const QImage a = renderer->render(design, state, FRAME).image;
    state.camera.target = {0, 1, 0};
    const QImage b = renderer->render(design, state, FRAME).image;
    EXPECT_GT(differingPixels(a, b), 100);
}

TEST_F(OffscreenRendererTest, TheSelectionOutlineDrawsTheBoxEdgesInFrontUntilRemoved) {
    const ShedConfig design = mergeConfig(nullptr);
    renderer->setModel(generateShed(design), design);
    ViewState front;
    front.camera = {{25, -20, 15}, {5, 8, 4}}; // the south wall and the east side
    ViewState back = front;
    back.camera.position = {-10, 30, 12};
    const QImage plain = render(front);
    EXPECT_EQ(outlinePixels(plain), 0);

    renderer->setSelectionOutline(Bounds{{0, -0.1, 0}, {10, 0.5, 8}}); // the south wall's band
    const QImage outlined = render(front);
    // The middles of the four edges on the outer side, the bottom one along the ground.
    for (Vec3 p : {Vec3{5, -0.1, 0}, Vec3{5, -0.1, 8}, Vec3{0, -0.1, 4}, Vec3{10, -0.1, 4}})
        EXPECT_TRUE(outlineNear(outlined, front.camera, p)) << p.x << ", " << p.y << ", " << p.z;
    // Lying on the ground, the bottom edge is still two pixels thick all along its middle half.
    const QPoint from = pixelOf(front.camera, FRAME, {2.5, -0.1, 0}),
                 to = pixelOf(front.camera, FRAME, {7.5, -0.1, 0});
    int thinnest = FRAME.height();
    for (int x = from.x(); x <= to.x(); ++x) {
        const int y = from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x());
        int thickness = 0;
        for (int row = y - 3; row <= y + 3; ++row) thickness += isOutlineBlue(outlined.pixel(x, row));
        thinnest = std::min(thinnest, thickness);
    }
    EXPECT_GE(thinnest, 2);
    renderer->setSelectionOutline(Bounds{{3.4, -0.1, 0}, {6.6, 0.5, 6.2}}); // round the door
    EXPECT_EQ(outlinePixels(render(back)), 0) << "the shed hides it from behind";

    renderer->setSelectionOutline(std::nullopt);
    EXPECT_EQ(differingPixels(render(front), plain), 0);
}

TEST_F(OffscreenRendererTest, AnEmptySizeIsAnErrorNotAnImage) {
    OffscreenImage frame = renderer->render(mergeConfig(nullptr), ViewState{}, QSize(0, 10));
    EXPECT_TRUE(frame.image.isNull());
    EXPECT_FALSE(frame.error.empty());
}

} // namespace
} // namespace tc
