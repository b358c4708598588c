// The offscreen renderer: one context for many frames, each with its view state applied exactly.
#include "gl-test-application.h"
#include "offscreen-renderer.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

constexpr QSize FRAME{320, 200};

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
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

TEST_F(OffscreenRendererTest, AnEmptySizeIsAnErrorNotAnImage) {
    OffscreenImage frame = renderer->render(mergeConfig(nullptr), ViewState{}, QSize(0, 10));
    EXPECT_TRUE(frame.image.isNull());
    EXPECT_FALSE(frame.error.empty());
}

} // namespace
} // namespace tc
