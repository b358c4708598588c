#include "geometry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tc {

void LayerBuffer::reserve(std::size_t floats) {
    if (room_.size() - size_ < floats) room_.resize(size_ + floats);
}

// append has already taken `floats` from the budget; the room never outgrows what the rest of the
// budget could fill.
void LayerBuffer::grow(std::size_t floats) {
    std::size_t wanted = std::max(2 * room_.size(), size_ + floats);
    if (budget_ != nullptr) wanted = std::min(wanted, size_ + floats + budget_->left);
    room_.resize(wanted);
}

std::vector<float> LayerBuffer::merge() {
    room_.resize(size_); // drops unused room without moving the chunks
    size_ = 0;
    return std::move(room_);
}

namespace {

// Four floats in one register. A box is 27 such groups; each is assembled from the two registers
// holding the box's coordinates with one shuffle and stored at once, rather than 108 single floats
// gathered through a corner table.
using Quad = float __attribute__((vector_size(16)));

void store(float* at, Quad q) {
    std::memcpy(at, &q, sizeof q);
}

// Which way a 12-triangle piece's heights vary: not at all (a box), along x or along y.
enum class Shape { box, slopedX, slopedY };

// The box's coordinates sit in two registers, lo = (x0, y0, z0 or b0, t0) and hi = (x1, y1, z1 or b1,
// t1); lanes 0 to 3 are lo's and 4 to 7 hi's. The lane that output float f takes:
constexpr int sourceLane(Shape shape, int f) {
    const auto& order = shape == Shape::box ? BOX_CORNERS : SLOPED_BOX_CORNERS;
    const int corner = order[f / 3], axis = f % 3;
    if (axis < 2) return axis + 4 * (corner >> axis & 1);
    if (shape == Shape::box) return 2 + 4 * (corner >> 2 & 1);
    const int high = shape == Shape::slopedX ? corner & 1 : corner >> 1 & 1;
    return (corner & 4 ? 3 : 2) + 4 * high;
}

template <Shape S, std::size_t... Q>
void writePiece(float* out, Quad lo, Quad hi, std::index_sequence<Q...>) {
    (store(out + 4 * Q, __builtin_shufflevector(lo, hi, sourceLane(S, 4 * Q), sourceLane(S, 4 * Q + 1),
                                                sourceLane(S, 4 * Q + 2), sourceLane(S, 4 * Q + 3))),
     ...);
}

// Writes the piece and, for a buffer that records, the call with its unrounded arguments.
template <Shape S> void addPiece(LayerBuffer& layer, Quad lo, Quad hi, const PieceCall& call) {
    static_assert(BOX_FLOATS % 4 == 0);
    float* out = layer.append(BOX_FLOATS);
    if (!out) return;
    writePiece<S>(out, lo, hi, std::make_index_sequence<BOX_FLOATS / 4>{});
    if (layer.recording()) layer.record(call);
}

float f32(double v) {
    return static_cast<float>(v);
}

// (p1, p2, p3) then (p1, p3, p2): four whole quads and a pair. Assembling them in registers keeps
// the stores aligned with what they store, so no load waits on a half-overlapping store.
void writeTriangle(float* out, Point3 p1, Point3 p2, Point3 p3) {
    const Quad a{f32(p1.x), f32(p1.y), f32(p1.z), f32(p2.x)};
    const Quad b{f32(p2.y), f32(p2.z), f32(p3.x), f32(p3.y)};
    const Quad c{f32(p3.z), 0, 0, f32(p2.x)};
    store(out, a);                                              // x1 y1 z1 x2
    store(out + 4, b);                                          // y2 z2 x3 y3
    store(out + 8, __builtin_shufflevector(c, a, 0, 4, 5, 6));  // z3 x1 y1 z1
    store(out + 12, __builtin_shufflevector(b, c, 2, 3, 4, 7)); // x3 y3 z3 x2
    std::memcpy(out + 16, &b, 2 * sizeof(float));               // y2 z2
}

} // namespace

void addBox(LayerBuffer& layer, double x0, double y0, double z0, double x1, double y1, double z1) {
    addPiece<Shape::box>(layer, Quad{f32(x0), f32(y0), f32(z0), 0}, Quad{f32(x1), f32(y1), f32(z1), 0},
                         {PieceShape::box, {x0, y0, z0, 0}, {x1, y1, z1, 0}});
}

void addSlopedBoxX(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1) {
    addPiece<Shape::slopedX>(layer, Quad{f32(x0), f32(y0), f32(b0), f32(t0)},
                             Quad{f32(x1), f32(y1), f32(b1), f32(t1)},
                             {PieceShape::slopedX, {x0, y0, b0, t0}, {x1, y1, b1, t1}});
}

void addSlopedBoxY(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1) {
    addPiece<Shape::slopedY>(layer, Quad{f32(x0), f32(y0), f32(b0), f32(t0)},
                             Quad{f32(x1), f32(y1), f32(b1), f32(t1)},
                             {PieceShape::slopedY, {x0, y0, b0, t0}, {x1, y1, b1, t1}});
}

void addTriangle(LayerBuffer& layer, Point3 p1, Point3 p2, Point3 p3) {
    if (float* out = layer.append(TRIANGLE_FLOATS)) writeTriangle(out, p1, p2, p3);
}

void addPrism(LayerBuffer& layer, double xA, double xB, double xC, double zA, double zB, double zC, double y0,
              double y1) {
    Point3 a0{xA, y0, zA}, b0{xB, y0, zB}, c0{xC, y0, zC};
    Point3 a1{xA, y1, zA}, b1{xB, y1, zB}, c1{xC, y1, zC};
    float* out = layer.append(PRISM_FLOATS);
    if (out == nullptr) return;
    for (const auto& [p, q, r] :
         {std::array{a0, b0, c0}, std::array{a1, b1, c1}, std::array{a0, b0, b1}, std::array{a0, b1, a1},
          std::array{b0, c0, c1}, std::array{b0, c1, b1}, std::array{c0, a0, a1}, std::array{c0, a1, c1}}) {
        writeTriangle(out, p, q, r);
        out += TRIANGLE_FLOATS;
    }
    if (layer.recording()) layer.record({PieceShape::prism, {xA, xB, xC, y0}, {zA, zB, zC, y1}});
}

} // namespace tc
