/*
 * Renders the views one after another on the calling thread while a second thread encodes the
 * previous frame. At most one encoding is pending: a new frame first waits for the one before it
 * to be collected, then starts its own. The pending view's key is kept beside its future, so the
 * JPEG is stored under the right name.
 */
#include "plan-capture-images.h"

#include <QBuffer>
#include <QImageWriter>
#include <future>
#include <utility>

namespace tc {

std::string encodePlanJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PLAN_JPEG_QUALITY);
    // JPEG has no alpha; the frames are opaque, but a format without alpha keeps the encoder from
    // converting each one again.
    if (!writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image))
        return {};
    return bytes.toStdString();
}

CaptureImages renderPlanCaptures(OffscreenRenderer& renderer, const std::vector<PlanCapture>& captures,
                                 QSize size) {
    CaptureImages result;
    // Encoding one view overlaps rendering the next: the two take similar time.
    std::future<std::string> encoding;
    std::string encodingKey;
    // Waits for the pending encoding, if there is one, and stores its result. get() leaves the
    // future invalid, so a further call does nothing until another encoding starts.
    auto collect = [&] {
        if (!encoding.valid()) return;
        std::string jpeg = encoding.get();
        if (jpeg.empty() && result.error.empty()) {
            result.error = "cannot encode the ";
            result.error.append(encodingKey);
            result.error.append(" view as JPEG");
        }
        result.images.emplace(encodingKey, std::move(jpeg));
    };
    for (const PlanCapture& capture : captures) {
        OffscreenImage frame = renderer.render(capture.view, size);
        // Has to run before encodingKey is overwritten below, or the previous view's JPEG would be
        // stored under this view's key.
        collect();
        if (frame.image.isNull()) {
            std::string error = "cannot render the ";
            error.append(capture.key);
            error.append(" view: ");
            error.append(frame.error);
            result.error = std::move(error);
            return result;
        }
        encodingKey = std::string(capture.key);
        // The closure owns the image, so the task does not depend on `frame`, which ends with this
        // iteration. Without std::launch::async the work could be deferred to get() and overlap
        // nothing.
        encoding = std::async(std::launch::async,
                              [image = std::move(frame.image)] { return encodePlanJpeg(image); });
    }
    collect();
    return result;
}

} // namespace tc
