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
    PlanImages images; // capture key to JPEG bytes; complete only when error is empty
    std::string error; // the first failure: "cannot render the iso view: ..."
};

// Renders each capture at `size` pixels with the renderer's current model and encodes it as JPEG.
// Encoding runs on a second thread while the next view renders; the renderer is used only on the
// calling thread. The renderer's model must be the design's framing result (setModel).
CaptureImages renderPlanCaptures(OffscreenRenderer& renderer, const std::vector<PlanCapture>& captures,
                                 QSize size);

// One image as JPEG bytes at PLAN_JPEG_QUALITY; empty when it cannot be encoded.
std::string encodePlanJpeg(const QImage& image);

} // namespace tc
