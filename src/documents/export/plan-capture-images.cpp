/*
 * Turns the image boxes of a composed plan into JPEG bytes in two steps. planShots gives each
 * usable box a view, a pixel size and a name; renderPlanCaptures draws those shots in order and
 * files the encoded bytes under the same names, by which the document finds them. One encoding at
 * most is pending at a time, and its result is collected before the next one starts.
 */
#include "plan-capture-images.h"

#include "image-slots.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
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

std::vector<CaptureShot> planShots(const PlanDocument& document, const std::vector<PlanCapture>& captures,
                                   const FramingResult& framed, const ShedConfig& design, QSize viewPixels) {
    std::vector<CaptureShot> shots;
    for (const DrawImage& slot : imageSlotsOf(document)) {
        const auto capture = std::find_if(captures.begin(), captures.end(),
                                          [&](const PlanCapture& c) { return c.key == slot.key; });
        // Written as !(x > 0) so that a NaN side is skipped too; the scale below divides by both
        // sides.
        if (capture == captures.end() || !(slot.width > 0) || !(slot.height > 0)) continue;
        // The largest image of the box's shape that the view's pixels hold.
        const double scale = std::min(viewPixels.width() / slot.width, viewPixels.height() / slot.height);
        // A 540 x 324 box in a 280 x 180 view has the scale min(0.519, 0.556), so it becomes 280 x
        // 168 pixels. The floor of 1 keeps a very thin box from rounding to an empty image.
        const QSize size(std::max(1, int(std::lround(slot.width * scale))),
                         std::max(1, int(std::lround(slot.height * scale))));
        ViewState view = capture->view;
        // The aspect is that of the rounded pixels, not of the box, so the camera fits the image
        // that is really rendered.
        view.camera = framedCapturePose(*capture, framed, design, double(size.width()) / size.height());
        shots.push_back({imageSlotName(slot), view, size});
    }
    return shots;
}

CaptureImages renderPlanCaptures(OffscreenRenderer& renderer, const std::vector<CaptureShot>& shots) {
    CaptureImages result;
    // Encoding one view overlaps rendering the next: the two take similar time.
    std::future<std::string> encoding;
    std::string encodingKey;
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
    for (const CaptureShot& shot : shots) {
        // The previous frame may still be encoding during this call. collect() then waits for it,
        // before encodingKey is reused and before a failed frame returns.
        OffscreenImage frame = renderer.render(shot.view, shot.size);
        collect();
        if (frame.image.isNull()) {
            std::string error = "cannot render the ";
            error.append(shot.name.substr(0, shot.name.find('@')));
            error.append(" view: ");
            error.append(frame.error);
            result.error = std::move(error);
            return result;
        }
        encodingKey = shot.name;
        encoding = std::async(std::launch::async,
                              [image = std::move(frame.image)] { return encodePlanJpeg(image); });
    }
    collect();
    return result;
}

} // namespace tc
