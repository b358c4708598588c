// Geometry primitives. Each appends one fixed-size chunk of whole triangles (nine floats per
// triangle, feet) to a layer buffer, in the exact corner order the viewport and the tests expect,
// or nothing at all when the buffer's budget is spent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tc {

inline constexpr std::size_t BOX_FLOATS = 108;     // 12 triangles
inline constexpr std::size_t TRIANGLE_FLOATS = 18; // one triangle, both windings
inline constexpr std::size_t PRISM_FLOATS = 8 * TRIANGLE_FLOATS;

// Which writer wrote a piece: addBox, addSlopedBoxX, addSlopedBoxY or addPrism.
enum class PieceShape { box, slopedX, slopedY, prism };

// The arguments of one writer call, in feet:
//   box:     lo = (x0, y0, z0, -), hi = (x1, y1, z1, -)
//   sloped:  lo = (x0, y0, b0, t0), hi = (x1, y1, b1, t1)   (bottom and top heights at each end)
//   prism:   lo = (xA, xB, xC, y0), hi = (zA, zB, zC, y1)
struct PieceCall {
    PieceShape shape;
    std::array<double, 4> lo, hi;
};

// Floats a group of layer buffers may still take: one design's triangle budget.
struct FloatBudget {
    std::size_t left;
};

// The triangles of one layer. Chunks are written straight into one array, so merging is a move:
// no float is copied on its way out. Room is made in large steps (reserve, or doubling when a
// reservation runs out), never per chunk.
class LayerBuffer {
  public:
    // Room for `floats` more floats, returned for the caller to fill completely; nullptr when the
    // budget the buffer draws on cannot take them, and the caller then leaves its piece out.
    float* append(std::size_t floats) {
        if (budget_ != nullptr) {
            if (budget_->left < floats) return nullptr;
            budget_->left -= floats;
        }
        if (room_.size() - size_ < floats) grow(floats);
        float* out = room_.data() + size_;
        size_ += floats;
        return out;
    }
    // From now on every append is taken from `budget`, which must outlive the buffer's appends.
    // Without one a buffer takes any amount.
    void drawOn(FloatBudget& budget) { budget_ = &budget; }
    // Makes room for `floats` more floats at once, so appending them moves nothing.
    void reserve(std::size_t floats);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // From now on the box, sloped box and prism writers also append their arguments to `calls`
    // for each piece they write (not for one the budget refused); null stops it. `calls` must
    // outlive the writing.
    void recordCalls(std::vector<PieceCall>* calls) { calls_ = calls; }
    bool recording() const { return calls_ != nullptr; }
    void record(const PieceCall& call) { calls_->push_back(call); }
    // The whole array, chunks in the order added; the buffer is left empty.
    std::vector<float> merge();

  private:
    void grow(std::size_t floats);

    // The first size_ floats are the chunks; the rest is room for more. The room is a vector's own
    // elements (zeroed when made) because the result must be a plain std::vector<float>, which
    // cannot take over uninitialised memory.
    std::vector<float> room_;
    std::size_t size_ = 0;
    FloatBudget* budget_ = nullptr;
    std::vector<PieceCall>* calls_ = nullptr;
};

// The corner each vertex of a primitive takes, vertex by vertex. For the 12-triangle pieces a
// corner is three bits: 1 = x1, 2 = y1, 4 = z1 (for sloped boxes, 4 = the top). A double-sided
// triangle's corners are p1, p2, p3 as 0, 1, 2. Besides the writers, the viewport reads the
// engine's pieces back by these.
inline constexpr std::array<std::uint8_t, 36> BOX_CORNERS = {
    0, 3, 1, 0, 2, 3, // bottom
    4, 5, 7, 4, 7, 6, // top
    0, 1, 5, 0, 5, 4, // y0 side
    2, 7, 3, 2, 6, 7, // y1 side
    0, 4, 6, 0, 6, 2, // x0 side
    1, 7, 5, 1, 3, 7, // x1 side
};
inline constexpr std::array<std::uint8_t, 36> SLOPED_BOX_CORNERS = {
    4, 5, 7, 4, 7, 6, // top
    0, 3, 1, 0, 2, 3, // bottom
    0, 1, 5, 0, 5, 4, // y0 side (sloped along x) or y0 end (along y)
    2, 7, 3, 2, 6, 7, // y1 side or end
    0, 4, 6, 0, 6, 2, // x0 end or side
    1, 7, 5, 1, 3, 7, // x1 end or side
};
inline constexpr std::array<std::uint8_t, 6> TRIANGLE_CORNERS = {0, 1, 2, 0, 2, 1};

struct Point3 {
    double x, y, z;
};

// Axis-aligned box, 12 triangles: bottom, top, y0 side, y1 side, x0 side, x1 side. Corners given
// in falling order make the same solid with the opposite winding.
void addBox(LayerBuffer& layer, double x0, double y0, double z0, double x1, double y1, double z1);

// Box over [x0, x1] × [y0, y1] whose bottom runs from b0 at x0 to b1 at x1 and whose top runs from
// t0 to t1: top, bottom, y0 side, y1 side, x0 end, x1 end.
void addSlopedBoxX(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1);

// The same with heights varying along y (b0, t0 at y0; b1, t1 at y1): top, bottom, y0 end, y1 end,
// x0 side, x1 side.
void addSlopedBoxY(LayerBuffer& layer, double x0, double x1, double y0, double y1, double b0, double t0,
                   double b1, double t1);

// One triangle written twice, (p1, p2, p3) then (p1, p3, p2), so it shows from both sides.
void addTriangle(LayerBuffer& layer, Point3 p1, Point3 p2, Point3 p3);

// The triangle A, B, C of the x-z plane extruded from y0 to y1: eight addTriangle chunks (the y0
// end, the y1 end, then sides AB, BC and CA, two each).
void addPrism(LayerBuffer& layer, double xA, double xB, double xC, double zA, double zB, double zC, double y0,
              double y1);

} // namespace tc
