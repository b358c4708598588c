// Geometry primitives. Each appends one fixed-size chunk of whole triangles (nine floats per
// triangle, feet) to a layer buffer, in the exact corner order the viewport and the tests expect.
#pragma once

#include <cstddef>
#include <vector>

namespace tc {

inline constexpr std::size_t BOX_FLOATS = 108;     // 12 triangles
inline constexpr std::size_t TRIANGLE_FLOATS = 18; // one triangle, both windings
inline constexpr std::size_t PRISM_FLOATS = 8 * TRIANGLE_FLOATS;

// The triangles of one layer. Chunks are written straight into one array, so merging is a move:
// no float is copied on its way out. Room is made in large steps (reserve, or doubling when a
// reservation runs out), never per chunk.
class LayerBuffer {
  public:
    // Room for `floats` more floats, returned for the caller to fill completely.
    float* append(std::size_t floats) {
        if (room_.size() - size_ < floats) grow(floats);
        float* out = room_.data() + size_;
        size_ += floats;
        return out;
    }
    // Makes room for `floats` more floats at once, so appending them moves nothing.
    void reserve(std::size_t floats);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The whole array, chunks in the order added; the buffer is left empty.
    std::vector<float> merge();

  private:
    void grow(std::size_t floats);

    // The first size_ floats are the chunks; the rest is room for more. The room is a vector's own
    // elements (zeroed when made) because the result must be a plain std::vector<float>, which
    // cannot take over uninitialised memory.
    std::vector<float> room_;
    std::size_t size_ = 0;
};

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
