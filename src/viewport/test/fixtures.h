// Small hand-built geometry for the viewport tests.
#pragma once

#include "geometry.h"
#include "shed-engine.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tc::test {

inline LayerData shared(std::vector<float> floats) {
    return std::make_shared<const std::vector<float>>(std::move(floats));
}

// One axis-aligned box in the engine's own triangle order.
inline std::vector<float> boxTriangles(double x0, double y0, double z0, double x1, double y1, double z1) {
    LayerBuffer buffer;
    addBox(buffer, x0, y0, z0, x1, y1, z1);
    return buffer.merge();
}

inline LayerMap layerMap(std::initializer_list<std::pair<std::string_view, LayerData>> layers) {
    return LayerMap{std::vector<std::pair<std::string_view, LayerData>>(layers)};
}

} // namespace tc::test
