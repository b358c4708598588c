// The images a document places, one per placement: a view of the model is rendered at its box's
// own aspect, so one capture placed in two boxes of different shapes is two images.
#pragma once

#include "page-model.h"

#include <string>
#include <vector>

namespace tc {

// The image set's name for the image of one placement: its key and its box in whole points,
// "ridge@540x140".
std::string imageSlotName(const DrawImage& image);

// Every placement of `document` with a distinct name, in first-use order.
std::vector<DrawImage> imageSlotsOf(const PlanDocument& document);

} // namespace tc
