// The scene drawn offscreen: visibility, colour schemes, grid and textures change the picture
// without a rebuild, and disposing frees the GPU buffers at once.
#include "gl-test-application.h"
#include "viewport-scene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace tc {
namespace {

// Draws the scene into an offscreen surface and judges a change by what it does to the picture
// read back, or to the number of GL buffers alive. The context is made current in SetUp and stays
// so until TearDown, because scene calls that touch the GPU need it. Most checks are relative: a
// reference frame is taken, one thing is changed, and the new frame must differ by enough pixels
// or by none. A rebuild alone uploads no layer geometry, so a frame has to be drawn before its
// buffers can be counted.
class ViewportSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        surface = std::make_unique<QOffscreenSurface>();
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        ASSERT_TRUE(context->create());
        ASSERT_TRUE(context->makeCurrent(surface.get()));
        ASSERT_EQ(scene.initialize(), "");
        scene.camera().setAspect(double(FRAME.width()) / FRAME.height());
    }
    void TearDown() override {
        // TearDown runs even when SetUp skipped the test, and then there is no context to release.
        if (!context) return;
        // Must come before doneCurrent, since freeing GPU resources needs the context current.
        scene.release();
        context->doneCurrent();
    }
    QImage frame() {
        scene.renderFrame(FRAME);
        return scene.readBack();
    }
    void showDefaults() {
        design = mergeConfig(nullptr);
        scene.rebuild(generateShed(design), design);
    }
    // GL buffer objects alive among the first few thousand names.
    int liveBuffers() {
        int live = 0;
        // Name 0 is never a buffer, so the scan starts at 1. glIsBuffer is true only for names
        // that have been bound and not deleted; a buffer named 4000 or above would go uncounted.
        for (GLuint name = 1; name < 4000; ++name)
            live += context->extraFunctions()->glIsBuffer(name) == GL_TRUE;
        return live;
    }

    // Members are destroyed in reverse order, so the scene goes before the context and the context
    // before its surface.
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    ViewportScene scene;
    ShedConfig design;
};

TEST_F(ViewportSceneTest, AResultWithoutLayersLeavesGroundAndTargetAlone) {
    const QImage empty = frame();
    scene.rebuild(FramingResult{}, mergeConfig(nullptr));
    EXPECT_TRUE(scene.layerObjects().empty());
    EXPECT_EQ(scene.camera().target(), CAMERA_START_TARGET);
    EXPECT_EQ(differingPixels(frame(), empty), 0);
}

TEST_F(ViewportSceneTest, HidingEveryGroupShowsExactlyTheEmptySceneAndKeepsTheTarget) {
    showDefaults();
    const Vec3 target = scene.camera().target();
    // Guards the check below: had the rebuild not moved the target, finding it unchanged later
    // would prove little.
    EXPECT_NE(target, CAMERA_START_TARGET);
    const QImage shed = frame();

    ViewState none;
    none.groups = {};
    scene.showViewState(none);
    const QImage hidden = frame();
    EXPECT_GT(differingPixels(hidden, shed), FRAME.width() * FRAME.height() / 20);
    scene.frameModel(); // hidden layers still count for the framing box
    EXPECT_EQ(scene.camera().target(), target);

    scene.disposeLayerMeshes(); // same camera, nothing built
    EXPECT_EQ(differingPixels(frame(), hidden), 0);
}

TEST_F(ViewportSceneTest, ColorSchemeRecoloursThePlainLayersWithoutARebuild) {
    showDefaults();
    const QImage type = frame();
    ViewState size;
    size.scheme = ColorScheme::size;
    scene.showViewState(size); // trim turns from #F5F5F5 to #AAAAAA
    EXPECT_GT(differingPixels(frame(), type), 100);
    scene.showViewState(ViewState{});
    EXPECT_EQ(differingPixels(frame(), type), 0);
}

TEST_F(ViewportSceneTest, GridShowsOnlyWhileToggledOn) {
    scene.camera().setPosition({0, -6, 25});
    scene.camera().setTarget({0, 0, 0});
    const QImage ground = frame();
    scene.toggleGrid();
    const QImage grid = frame();
    EXPECT_GT(differingPixels(grid, ground), FRAME.width() * FRAME.height() / 20);
    int grey = 0;
    for (int y = 0; y < FRAME.height(); ++y)
        for (int x = 0; x < FRAME.width(); ++x) {
            // Exact matches only, so pixels where a line is blended with the ground do not count.
            QColor c = grid.pixelColor(x, y);
            grey += c == QColor(0x33, 0x33, 0x33) || c == QColor(0x44, 0x44, 0x44);
        }
    EXPECT_GT(grey, 1000);
    scene.toggleGrid();
    EXPECT_EQ(differingPixels(frame(), ground), 0);
}

TEST_F(ViewportSceneTest, InvalidatedTexturesAreRedrawnWithFreshDetail) {
    showDefaults();
    const QImage before = frame();
    EXPECT_EQ(differingPixels(frame(), before), 0); // an ordinary frame redraws nothing
    // The scene was made without a texture seed, so the redrawn detail differs from the first.
    scene.invalidateTextures();
    EXPECT_GT(differingPixels(frame(), before), 100);
}

TEST_F(ViewportSceneTest, DisposingFreesTheGpuBuffersAtOnceAndRebuildsDoNotAccumulate) {
    const int base = liveBuffers(); // ground and grid
    showDefaults();
    frame();
    const int built = liveBuffers();
    EXPECT_GT(built, base + 2 * 10);
    scene.disposeLayerMeshes();
    // No frame is drawn between disposal and this count, so buffers freed only at the next draw
    // would fail here.
    EXPECT_EQ(liveBuffers(), base);
    for (int i = 0; i < 3; ++i) {
        showDefaults();
        frame();
    }
    EXPECT_EQ(liveBuffers(), built);
}

TEST_F(ViewportSceneTest, TheOutlinesBuffersGoWhenItIsReplacedOrRemovedAndItOutlivesRebuilds) {
    Bounds box{{0, -0.1, 0}, {10, 0.5, 8}};
    showDefaults();
    frame();
    const int base = liveBuffers();
    scene.setSelectionOutline(box);
    const int outlined = liveBuffers();
    EXPECT_GT(outlined, base);
    box.max.z = 4;
    scene.setSelectionOutline(box);
    // The count is the same for the lower box; had the first outline's buffers been kept, it would
    // be higher.
    EXPECT_EQ(liveBuffers(), outlined);
    showDefaults();
    frame();
    EXPECT_EQ(liveBuffers(), outlined) << "a rebuild keeps the outline";
    scene.setSelectionOutline(std::nullopt);
    EXPECT_EQ(liveBuffers(), base);
}

TEST_F(ViewportSceneTest, ADeferredFrameShowsMissingTexturesInTheirBaseColoursUntilTheNextFrame) {
    showDefaults();
    // Calls renderFrame directly, as frame() would draw the textures at once and leave nothing
    // deferred.
    EXPECT_FALSE(scene.renderFrame(FRAME, TextureDrawing::deferred).complete);
    const QImage plain = scene.readBack();
    EXPECT_TRUE(scene.renderFrame(FRAME, TextureDrawing::now).complete);
    const QImage textured = scene.readBack();
    EXPECT_GT(differingPixels(plain, textured), 100);
    // Once drawn, a deferred frame has nothing left to wait for.
    EXPECT_TRUE(scene.renderFrame(FRAME, TextureDrawing::deferred).complete);
    EXPECT_EQ(differingPixels(scene.readBack(), textured), 0);
}

TEST_F(ViewportSceneTest, TheGroundFadesIntoTheSkyTowardsItsEdges) {
    // Looking down the y axis from above the south edge: the ground's far edge meets the sky.
    scene.camera().setPose({{0, -40, 12}, {0, 20, 0}});
    const QImage image = frame();
    const QColor sky(0x46, 0x80, 0xB3);
    // Sum of the channel differences from the sky: (0x50, 0x80, 0xB0) gives 10 + 0 + 3 = 13, which
    // is past the sky limit of 3 but far below the 100 that counts as ground.
    auto distance = [&](QColor c) {
        return std::abs(c.red() - sky.red()) + std::abs(c.green() - sky.green()) +
               std::abs(c.blue() - sky.blue());
    };
    // Down the middle column: the rows between the last of pure sky and the first of plain ground
    // are the gradient. A hard edge would leave none.
    const int x = FRAME.width() / 2;
    int lastSky = 0;
    while (lastSky + 1 < FRAME.height() && distance(image.pixelColor(x, lastSky + 1)) <= 3) ++lastSky;
    int firstGround = lastSky + 1;
    while (firstGround < FRAME.height() && distance(image.pixelColor(x, firstGround)) < 100) ++firstGround;
    // The loop above also stops at the bottom of the frame, and the large gap that leaves would
    // pass the next check without any ground found.
    EXPECT_LT(firstGround, FRAME.height());
    // With the last sky row at 40 and the first ground row at 45 the difference is 5, which means
    // four gradient rows, 41 to 44.
    EXPECT_GE(firstGround - lastSky, 5) << "a hard edge changes within a row or two";
}

TEST_F(ViewportSceneTest, TheFrameIsOpaqueWhereverItIsReadBack) {
    showDefaults();
    const QImage image = frame();
    // ASSERT ends the test at the first translucent pixel instead of reporting one failure per
    // pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
}

} // namespace
} // namespace tc
