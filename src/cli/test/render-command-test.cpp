// `render` under a real X display: the picture shows sky, lawn and shed, the view modes differ,
// the frame is opaque, and bad input or a missing display gives the one-line error contract.
#include "ci-environment.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status;
    QString out, err;
};

// `display`: nullptr keeps the caller's DISPLAY, "" removes it, anything else replaces it.
CliRun runCli(const QStringList& arguments, const char* display = nullptr) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display && !*display)
        environment.remove("DISPLAY");
    else if (display)
        environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(TC_CLI_PATH, arguments);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

bool isSky(QColor c) {
    return std::abs(c.red() - 0x46) <= 3 && std::abs(c.green() - 0x80) <= 3 && std::abs(c.blue() - 0xB3) <= 3;
}
bool isLawn(QColor c) {
    return c.green() > c.red() + 8 && c.green() > c.blue() + 8;
}
// Sky, lawn or the lawn fading into the sky towards its edges: all greener than red, unlike
// every part of the shed (siding, trim, shingles, wood).
bool isLandscape(QColor c) {
    return c.green() > c.red() + 8;
}

// Share of the pixels of a band of rows [top, bottom) that pass `test`.
template <typename Test> double share(const QImage& image, int top, int bottom, Test test) {
    int hits = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) hits += test(image.pixelColor(x, y));
    return double(hits) / double((bottom - top) * image.width());
}

class RenderCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            // In CI the display is part of the set-up: its absence fails instead of skipping.
            if (tc::runningInCi()) FAIL() << "CI is set but there is no X display";
            GTEST_SKIP() << "needs an X display";
        }
        ASSERT_TRUE(dir.isValid());
    }
    QImage render(const QString& name, QStringList arguments) {
        const QString path = dir.filePath(name);
        arguments = QStringList{"render", "--size", "700x450", "--out", path} + arguments;
        CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("{\"out\":")) << run.out.toStdString();
        QImage image(path);
        EXPECT_EQ(image.size(), QSize(700, 450));
        return image;
    }
    QTemporaryDir dir;
};

TEST_F(RenderCommand, DefaultsShowSkyLawnAndShedAndTheViewModesDiffer) {
    QImage envelope = render("envelope.png", {"--view", "envelope"});
    QImage framing = render("framing.png", {"--view", "framing"});
    ASSERT_FALSE(envelope.isNull());
    ASSERT_FALSE(framing.isNull());
    for (const QImage* image : {&envelope, &framing}) {
        EXPECT_GT(share(*image, 0, 40, isSky), 0.95);     // flat sky above
        EXPECT_GT(share(*image, 410, 450, isLawn), 0.95); // the lettered lawn below
        // The shed stands in the middle: plenty of pixels that are neither sky nor lawn.
        EXPECT_GT(share(*image, 170, 330, [](QColor c) { return !isSky(c) && !isLawn(c); }), 0.15);
        EXPECT_EQ(share(*image, 0, 450, [](QColor c) { return c.alpha() == 255; }), 1.0);
    }
    int differing = 0;
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 700; ++x) differing += envelope.pixel(x, y) != framing.pixel(x, y);
    EXPECT_GT(differing, 700 * 450 / 20);
}

TEST_F(RenderCommand, GlassLeavesTheFrameOpaque) {
    // Close to the workshop's east window, so the 8 % glass covers part of the frame.
    QImage image = render("window.png", {"--template", "workshop", "--cam", "16,3,5.5,12,6,4.5"});
    EXPECT_EQ(share(image, 0, 450, [](QColor c) { return c.alpha() == 255; }), 1.0);
}

TEST_F(RenderCommand, GroupSwitchesHideTheShed) {
    QImage image = render("none.png", {"--groups", "none"});
    EXPECT_GT(share(image, 0, 450, isLandscape), 0.99);
}

TEST_F(RenderCommand, BadInputGivesOneLineAndStatusTwo) {
    const QString out = dir.filePath("never.png");
    const QStringList cases[] = {
        {"render"},
        {"render", "--out", out, "--size", "0x10"},
        {"render", "--out", out, "--size", "12by10"},
        {"render", "--out", out, "--view", "top"},
        {"render", "--out", out, "--cam", "1,2,3"},
        {"render", "--out", out, "--cam", "1,2,3,4,5,nan"},
        {"render", "--out", out, "--groups", "walls,attic"},
        {"render", "--out", out, "--template", "nope"},
        {"render", "--out", dir.filePath("missing/folder/x.png")},
        {"render", "--out", "/dev/full"}, // the write itself fails
    };
    for (const QStringList& arguments : cases) {
        CliRun run = runCli(arguments);
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST(RenderCommandWithoutDisplay, SaysSoOnOneLineAndExitsTwo) {
    QTemporaryDir dir;
    for (const char* display : {"", ":4711"}) { // unset, and set with no server behind it
        CliRun run = runCli({"render", "--out", dir.filePath("x.png")}, display);
        EXPECT_EQ(run.status, 2) << display;
        EXPECT_TRUE(run.out.isEmpty()) << display;
        EXPECT_EQ(run.err.count('\n'), 1) << display << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("render needs an X display")) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

} // namespace
