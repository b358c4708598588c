// Saving a frame of the 3D view as a PNG file.
#pragma once

#include <QImage>
#include <string>

namespace tc {

// Writes `image` as PNG to `path` all or nothing (writeFileReplacing). Returns "" on success,
// otherwise one line for the user ("cannot write {path}: {reason}", or that the image is empty or
// cannot be encoded).
std::string saveScreenshotPng(const QImage& image, const std::string& path);

} // namespace tc
