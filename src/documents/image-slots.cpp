/*
 * Finds the distinct pictures a document needs by walking its drawing operations in page order and
 * comparing slot names.
 */
#include "image-slots.h"

#include <algorithm>
#include <cmath>

namespace tc {

std::string imageSlotName(const DrawImage& image) {
    return image.key + "@" + std::to_string(std::lround(image.width)) + "x" +
           std::to_string(std::lround(image.height));
}

std::vector<DrawImage> imageSlotsOf(const PlanDocument& document) {
    std::vector<DrawImage> slots;
    for (const Page& page : document.pages)
        for (const PageOp& op : page.ops)
            if (const DrawImage* image = std::get_if<DrawImage>(&op))
                if (std::none_of(slots.begin(), slots.end(), [&](const DrawImage& slot) {
                        // Position plays no part: one key at 260x182 in two places gives one slot,
                        // the first placement.
                        return imageSlotName(slot) == imageSlotName(*image);
                    }))
                    slots.push_back(*image);
    return slots;
}

} // namespace tc
