/*
 * Encodes the image as PNG in memory and only then hands the bytes to writeFileReplacing, so an
 * empty image or a failed encoding is reported before the target file is involved.
 */
#include "screenshot-export.h"

#include "file-replacement.h"

#include <QBuffer>
#include <string_view>

namespace tc {

std::string saveScreenshotPng(const QImage& image, const std::string& path) {
    if (image.isNull()) return "cannot save the screenshot: the image is empty";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "cannot save the screenshot: the PNG encoder failed";
    return writeFileReplacing(path, std::string_view(png.constData(), std::size_t(png.size())));
}

} // namespace tc
