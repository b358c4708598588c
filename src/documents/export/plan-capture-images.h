// The build plan's views rendered offscreen and encoded as the JPEG images its pages place.
#pragma once

#include "offscreen-renderer.h"
#include "page-model.h"
#include "plan-captures.h"

#include <QSize>
#include <string>
#include <vector>

namespace tc {

// JPEG quality of the captured views: sharp enough for printed framing lines, a few hundred
// kilobytes a view.
inline constexpr int PLAN_JPEG_QUALITY = 88;

struct CaptureImages {
    PlanImages images; // image name to JPEG bytes; complete only when error is empty
    std::string error; // the first failure: "cannot render the iso view: ..."
};

// One image to render: the name the document finds it by, the view and its size in pixels.
struct CaptureShot {
    std::string name;
    ViewState view;
    QSize size;
};

// The images `document` places, one per placement (imageSlotsOf), each of the capture its key names
// framed for the box: rendered at the box's aspect, as large as fits in `viewPixels`, with the
// camera moved along the capture's direction until what it shows fills the image (framedCapturePose
// on `framed`, the design's framing). Placements of keys no capture has are left out.
std::vector<CaptureShot> planShots(const PlanDocument& document, const std::vector<PlanCapture>& captures,
                                   const FramingResult& framed, const ShedConfig& design, QSize viewPixels);

// Renders each shot with the renderer's current model and encodes it as JPEG. Encoding runs on a
// second thread while the next view renders; the renderer is used only on the calling thread. The
// renderer's model must be the design's framing result (setModel).
CaptureImages renderPlanCaptures(OffscreenRenderer& renderer, const std::vector<CaptureShot>& shots);

// One image as JPEG bytes at PLAN_JPEG_QUALITY; empty when it cannot be encoded.
std::string encodePlanJpeg(const QImage& image);

} // namespace tc
