// The desktop host's window under a real X display (Xvfb with the xcb platform).
#include "gl-test-application.h"
#include "host-application.h"
#include "host-config.h"
#include "main-window.h"
#include "design-library-ui.h"
#include "viewport-widget.h"
#include "widgets/name-bar.h"
#include "widgets/shed-dropdown.h"
#include "workspace-ui.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tc {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    // A skip raised in SetUp also keeps the test body from running, so without a display these
    // tests are reported as skipped, not failed.
    void SetUp() override {
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
    }
};

TEST_F(MainWindowTest, ConfigurationCarriesTheProductAndItsPackagedIcons) {
    HostConfig config = buildHostConfig();
    EXPECT_EQ(config.metadata.productName, "Tavish Corrow");
    EXPECT_EQ(config.metadata.version, "1.0.0");
    EXPECT_EQ(config.metadata.identifier, "com.lathewick.rezuzezivida");
    ASSERT_EQ(config.metadata.iconPaths.size(), 3);
    // In the same order as iconPaths. Loading each image proves that it decodes and has the size
    // its place in the list promises.
    const int sizes[] = {32, 128, 256};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QImage(config.metadata.iconPaths[i]).size(), QSize(sizes[i], sizes[i]));
}

TEST_F(MainWindowTest, OpensAtItsSizeWithTitleAndObjectNameAndDrawsTheShed) {
    QTemporaryDir dataDir;
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Only dataDir is given, so the start link and the service address stay empty. The temporary
    // folder keeps the test away from the user's own designs.
    HostApplication host(buildHostConfig(), {dataDir.path()}, sinceStart);
    MainWindow& window = host.window();
    // Created before start(), because the first frame may be drawn while the test is still waiting
    // for the window to be exposed.
    QSignalSpy firstFrame(window.viewport(), &ViewportWidget::firstFrameDrawn);
    host.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.objectName(), "main");
    EXPECT_EQ(window.windowTitle(), "Tavish Corrow");
    EXPECT_EQ(window.size(), QSize(1400, 900));
    EXPECT_EQ(window.minimumSize(), QSize(900, 600));
    EXPECT_EQ(window.viewport()->size(), window.size()); // the view fills the window

    // wait() only notices emissions made after it is called, so a frame that has already been
    // counted must be accepted first.
    ASSERT_TRUE(firstFrame.count() > 0 || firstFrame.wait(30000));
    EXPECT_FALSE(window.viewport()->layerObjects().empty());
    QImage frame = window.viewport()->grabFrame();
    ASSERT_EQ(frame.size(), QSize(1400, 900));
    // A point at the middle of the top edge, where the background shows. Each colour channel may
    // differ by 2 to allow for rounding, while alpha must be fully opaque.
    QColor sky = frame.pixelColor(700, 5);
    EXPECT_NEAR(sky.red(), 0x46, 2);
    EXPECT_NEAR(sky.green(), 0x80, 2);
    EXPECT_NEAR(sky.blue(), 0xB3, 2);
    EXPECT_EQ(sky.alpha(), 255);
}

TEST_F(MainWindowTest, TheWorkingShedOutlivesARestartAndNewShedStartsAfreshInTheSameWindow) {
    QTemporaryDir dataDir;
    QElapsedTimer sinceStart;
    sinceStart.start();
    {
        // Lives in its own block so that it is destroyed before the second host opens the same
        // data folder.
        HostApplication host(buildHostConfig(), {dataDir.path()}, sinceStart);
        host.start();
        // The value goes in as text and is read back as the number 14 after the restart, which
        // differs from the 10 a fresh shed has.
        host.workspace().controller().updateParam("WIDTH", "14");
        host.window().close(); // stores the working shed
    }
    HostApplication host(buildHostConfig(), {dataDir.path()}, sinceStart);
    host.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window()));
    EXPECT_EQ(host.workspace().controller().currentConfig()["WIDTH"], 14);

    WorkspaceUi* before = &host.workspace();
    // Opens the dropdown through the name bar as a user would; the button is then found by its
    // label.
    QTest::mouseClick(before->library().nameBar()->caret(), Qt::LeftButton);
    QPushButton* newShed = nullptr;
    for (QPushButton* button : before->library().dropdown()->findChildren<QPushButton*>())
        if (button->text() == "New shed") newShed = button;
    ASSERT_NE(newShed, nullptr);
    QTest::mouseClick(newShed, Qt::LeftButton);
    // Lets the event loop run so that work queued by the click can finish. The checks below ask
    // the host for the workspace again, since `before` belongs to the one that \"New shed\"
    // replaces.
    QTest::qWait(50);
    EXPECT_EQ(host.workspace().controller().currentConfig()["WIDTH"], 10);
    EXPECT_FALSE(host.workspace().controller().undoManager().canUndo());
    EXPECT_TRUE(host.window().isVisible());
}

// Uses a bare window without a host. close() emits the signal through closeEvent, and the direct
// call then finds the flag already set.
TEST_F(MainWindowTest, ClosingNotifiesShutdownOnce) {
    MainWindow window(buildHostConfig().window);
    QSignalSpy shutdown(&window, &MainWindow::shutdownRequested);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.close();
    window.notifyShutdown();
    EXPECT_EQ(shutdown.count(), 1);
}

} // namespace
} // namespace tc
