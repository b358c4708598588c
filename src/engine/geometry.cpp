#include "geometry.h"

#include <array>
#include <cstdint>

namespace tc {

namespace {

// Corner index bits: 1 = x1, 2 = y1, 4 = z1 (for sloped boxes, 4 = top).
using Corners = std::array<std::array<float, 3>, 8>;
using TriangleOrder = std::array<std::uint8_t, 36>;

// Corner indices per triangle, in the documented order.
constexpr TriangleOrder BOX_ORDER = {
    0, 3, 1, 0, 2, 3, // bottom
    4, 5, 7, 4, 7, 6, // top
    0, 1, 5, 0, 5, 4, // y0 side
    2, 7, 3, 2, 6, 7, // y1 side
    0, 4, 6, 0, 6, 2, // x0 side
    1, 7, 5, 1, 3, 7, // x1 side
};
constexpr TriangleOrder SLOPED_X_ORDER = {
    4, 5, 7, 4, 7, 6, // top
    0, 3, 1, 0, 2, 3, // bottom
    0, 1, 5, 0, 5, 4, // y0 side
    2, 7, 3, 2, 6, 7, // y1 side
    0, 4, 6, 0, 6, 2, // x0 end
    1, 7, 5, 1, 3, 7, // x1 end
};
constexpr TriangleOrder SLOPED_Y_ORDER = SLOPED_X_ORDER;

void writeCorners(LayerBuffer& layer, const Corners& c, const TriangleOrder& order) {
    float* out = layer.append(BOX_FLOATS);
    for (std::uint8_t index : order) {
        *out++ = c[index][0];
        *out++ = c[index][1];
        *out++ = c[index][2];
    }
}

std::array<float, 3> corner(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

} // namespace

void addBox(LayerBuffer& layer, double x0, double y0, double z0, double x1, double y1, double z1) {
    Corners c;
    for (int i = 0; i < 8; ++i) c[i] = corner(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    writeCorners(layer, c, BOX_ORDER);
}

void addSlopedBoxX(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1) {
    Corners c;
    for (int i = 0; i < 8; ++i) {
        bool atX1 = i & 1, top = i & 4;
        c[i] = corner(atX1 ? x1 : x0, i & 2 ? y1 : y0, top ? (atX1 ? t1 : t0) : (atX1 ? b1 : b0));
    }
    writeCorners(layer, c, SLOPED_X_ORDER);
}

void addSlopedBoxY(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1) {
    Corners c;
    for (int i = 0; i < 8; ++i) {
        bool atY1 = i & 2, top = i & 4;
        c[i] = corner(i & 1 ? x1 : x0, atY1 ? y1 : y0, top ? (atY1 ? t1 : t0) : (atY1 ? b1 : b0));
    }
    writeCorners(layer, c, SLOPED_Y_ORDER);
}

void addTriangle(LayerBuffer& layer, Point3 p1, Point3 p2, Point3 p3) {
    float* out = layer.append(TRIANGLE_FLOATS);
    for (const Point3* p : {&p1, &p2, &p3, &p1, &p3, &p2}) {
        *out++ = static_cast<float>(p->x);
        *out++ = static_cast<float>(p->y);
        *out++ = static_cast<float>(p->z);
    }
}

void addPrism(LayerBuffer& layer, double xA, double xB, double xC, double zA, double zB, double zC, double y0,
              double y1) {
    Point3 a0{xA, y0, zA}, b0{xB, y0, zB}, c0{xC, y0, zC};
    Point3 a1{xA, y1, zA}, b1{xB, y1, zB}, c1{xC, y1, zC};
    addTriangle(layer, a0, b0, c0);
    addTriangle(layer, a1, b1, c1);
    addTriangle(layer, a0, b0, b1);
    addTriangle(layer, a0, b1, a1);
    addTriangle(layer, b0, c0, c1);
    addTriangle(layer, b0, c1, b1);
    addTriangle(layer, c0, a0, a1);
    addTriangle(layer, c0, a1, c1);
}

} // namespace tc
