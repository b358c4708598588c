/*
 * Merges the objects' boxes into one, starting from a default Bounds.
 */
#include "layer-objects.h"

namespace tc {

Bounds modelBounds(const std::vector<LayerObject>& objects) {
    Bounds box;
    for (const auto& object : objects) box.include(object.bounds);
    return box;
}

} // namespace tc
