/*
 * Checks that saveScreenshotPng writes a readable PNG and returns an empty string, or returns a
 * message saying why it could not.
 */
#include "screenshot-export.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(SaveScreenshotPng, WritesAPngOfTheFrameOrSaysWhyNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage frame(120, 80, QImage::Format_ARGB32);
    frame.fill(QColor(70, 128, 179));
    const std::string path = dir.filePath("tavish-corrow-10x16.png").toStdString();
    EXPECT_EQ(saveScreenshotPng(frame, path), "");
    const QImage saved(QString::fromStdString(path), "PNG");
    EXPECT_EQ(saved.size(), frame.size());
    // PNG is lossless, so the colour can be compared exactly.
    EXPECT_EQ(saved.pixelColor(60, 40), QColor(70, 128, 179));

    const std::string missing = dir.filePath("no/folder/shot.png").toStdString();
    EXPECT_EQ(saveScreenshotPng(frame, missing), "cannot write " + missing + ": No such file or directory");
    // Aims at the file saved above, so that the last check can show a refused save leaves it
    // alone.
    EXPECT_EQ(saveScreenshotPng(QImage(), path), "cannot save the screenshot: the image is empty");
    EXPECT_EQ(QImage(QString::fromStdString(path), "PNG").size(), frame.size()) << "the old file stays";
}

} // namespace
} // namespace tc
