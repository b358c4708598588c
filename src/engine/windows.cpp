// Window units: an outer frame through the wall, then either two overlapping sashes (double-hung)
// or one fixed sash, each with its muntin grid and one glass pane per cell.
#include "framing-context.h"

namespace tc {

namespace {

constexpr double MUNTIN = 0.75_in;       // muntin width and depth, glass thickness
constexpr double PANE_SHRINK = 0.375_in; // half a muntin: panes stop at the muntin's faces
constexpr double MEETING_LAP = 0.5_in;   // each sash reaches this far past the mid height

struct Band {
    double d0, d1;
    double centre() const { return (d0 + d1) / 2; }
};
constexpr Band OUTER_SASH{0.25_in, 1.5_in}, INNER_SASH{1.625_in, 2.875_in}, FIXED_SASH{0.9375_in, 2.1875_in};

// A rectangle of 1.5 in. members through the full depth of `band` around along-wall [a0, a1] and
// heights [zb, zt]: bottom and top run the full width, the sides fit between them.
void addFrame(LayerBuffer& layer, const Shed& shed, Wall wall, double a0, double a1, double zb, double zt,
              Band band) {
    addWallBox(layer, shed, wall, a0, a1, band.d0, band.d1, zb, zb + MEMBER);
    addWallBox(layer, shed, wall, a0, a1, band.d0, band.d1, zt - MEMBER, zt);
    addWallBox(layer, shed, wall, a0, a0 + MEMBER, band.d0, band.d1, zb + MEMBER, zt - MEMBER);
    addWallBox(layer, shed, wall, a1 - MEMBER, a1, band.d0, band.d1, zb + MEMBER, zt - MEMBER);
}

// One sash over along-wall [a0, a1] and heights [zb, zt] in `band`: its frame, muntins and glass.
void addSash(const Shed& shed, Layers& layers, Wall wall, WindowGrid grid, double a0, double a1, double zb,
             double zt, Band band) {
    LayerBuffer& frame = layers[Layer::window_frame];
    addFrame(frame, shed, wall, a0, a1, zb, zt, band);

    double ag0 = a0 + MEMBER, ag1 = a1 - MEMBER, zg0 = zb + MEMBER, zg1 = zt - MEMBER;
    double m0 = band.centre() - MUNTIN / 2, m1 = band.centre() + MUNTIN / 2;
    auto rowLine = [&](int r) { return zg0 + (zg1 - zg0) * r / grid.rows; };
    auto colLine = [&](int c) { return ag0 + (ag1 - ag0) * c / grid.cols; };

    for (int r = 1; r < grid.rows; ++r)
        addWallBox(frame, shed, wall, ag0, ag1, m0, m1, rowLine(r) - MUNTIN / 2, rowLine(r) + MUNTIN / 2);
    for (int c = 1; c < grid.cols; ++c)
        addWallBox(frame, shed, wall, colLine(c) - MUNTIN / 2, colLine(c) + MUNTIN / 2, m0, m1, zg0, zg1);

    // Panes fill their cells, stopping at the muntins on every side shared with another cell.
    LayerBuffer& glass = layers[Layer::window_glass];
    for (int r = 0; r < grid.rows; ++r) {
        double z0 = rowLine(r) + (r > 0 ? PANE_SHRINK : 0);
        double z1 = rowLine(r + 1) - (r < grid.rows - 1 ? PANE_SHRINK : 0);
        for (int c = 0; c < grid.cols; ++c) {
            double p0 = colLine(c) + (c > 0 ? PANE_SHRINK : 0);
            double p1 = colLine(c + 1) - (c < grid.cols - 1 ? PANE_SHRINK : 0);
            addWallBox(glass, shed, wall, p0, p1, m0, m1, z0, z1);
        }
    }
}

} // namespace

void buildWindows(const Shed& shed, Layers& layers) {
    for (const auto& [wall, o] : shed.allOpenings) {
        if (o.isDoor) continue;
        const WindowSpec& window = shed.windows[o.spec];
        double s = o.s, e = o.e, wb = o.zBot, wt = o.zTop;

        addFrame(layers[Layer::window_frame], shed, wall, s, e, wb, wt, Band{0, shed.wallT});

        double c0 = s + MEMBER, c1 = e - MEMBER, cb = wb + MEMBER, ct = wt - MEMBER;
        double zm = cb + (ct - cb) / 2;
        WindowGrid grid = windowGridOf(window);
        if (window.operable) {
            // The upper sash sits outside the lower one and they lap 1 in. at the meeting rails.
            addSash(shed, layers, wall, grid, c0, c1, zm - MEETING_LAP, ct, OUTER_SASH);
            addSash(shed, layers, wall, grid, c0, c1, cb, zm + MEETING_LAP, INNER_SASH);
        } else {
            addSash(shed, layers, wall, grid, c0, c1, cb, ct, FIXED_SASH);
        }
    }
}

} // namespace tc
