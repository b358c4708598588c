// Reading pieces back out of the engine's layer arrays: a box or sloped box is 108 consecutive
// floats, a double-sided triangle 18. Tests check what was placed through these bounds, never by
// re-deriving the engine's formulas.
#pragma once

#include "shed-engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <ostream>
#include <vector>

namespace tc::test {

// Axis-aligned bounds of a piece, in inches (the engine works in feet; inches read like the
// worked examples).
struct Bounds {
    double x0, y0, z0, x1, y1, z1;
};

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "[" << b.x0 << ", " << b.y0 << ", " << b.z0 << " .. " << b.x1 << ", " << b.y1 << ", " << b.z1
              << "] in";
}

// Bounds of `floats` floats starting at `offset`.
inline Bounds boundsOf(const std::vector<float>& data, std::size_t offset, std::size_t floats) {
    Bounds b{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (std::size_t i = offset; i < offset + floats; i += 3) {
        b.x0 = std::min(b.x0, data[i] * 12.0), b.x1 = std::max(b.x1, data[i] * 12.0);
        b.y0 = std::min(b.y0, data[i + 1] * 12.0), b.y1 = std::max(b.y1, data[i + 1] * 12.0);
        b.z0 = std::min(b.z0, data[i + 2] * 12.0), b.z1 = std::max(b.z1, data[i + 2] * 12.0);
    }
    return b;
}

// Bounds of every 108-float chunk, for layers made of boxes and sloped boxes only.
inline std::vector<Bounds> boxesOf(const std::vector<float>& data) {
    EXPECT_EQ(data.size() % 108, 0u) << "layer is not made of whole boxes";
    std::vector<Bounds> boxes;
    for (std::size_t i = 0; i + 108 <= data.size(); i += 108) boxes.push_back(boundsOf(data, i, 108));
    return boxes;
}

// A layer's array from the envelope or framing map; empty when the layer is absent.
inline const std::vector<float>& layerOf(const FramingResult& r, std::string_view name) {
    static const std::vector<float> none;
    if (const auto* data = r.envelope.find(name)) return *data;
    if (const auto* data = r.framing.find(name)) return *data;
    return none;
}

inline std::vector<Bounds> boxesIn(const FramingResult& r, std::string_view name) {
    return boxesOf(layerOf(r, name));
}

// The design: DEFAULTS with the given keys over it.
inline ShedConfig design(const Json& patch = Json::object()) {
    return mergeConfig(patch);
}

// Float-array values are 32-bit; compare inches to within a thousandth.
inline constexpr double TOL = 1e-3;

inline void expectBounds(const Bounds& actual, const Bounds& expected) {
    EXPECT_NEAR(actual.x0, expected.x0, TOL) << actual;
    EXPECT_NEAR(actual.y0, expected.y0, TOL) << actual;
    EXPECT_NEAR(actual.z0, expected.z0, TOL) << actual;
    EXPECT_NEAR(actual.x1, expected.x1, TOL) << actual;
    EXPECT_NEAR(actual.y1, expected.y1, TOL) << actual;
    EXPECT_NEAR(actual.z1, expected.z1, TOL) << actual;
}

} // namespace tc::test
