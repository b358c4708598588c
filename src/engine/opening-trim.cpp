// Trim around the openings: casing boards around every door and window, then the decorative
// frame boards on the face of every door leaf. Both stand in the trim band, just outside the skin.
#include "framing-context.h"

namespace tc {

namespace {

constexpr double TRIM_D0 = -0.75_in, TRIM_D1 = 0;
constexpr double BOARD = 3.5_in; // 1x4 trim boards

void addTrimBoard(LayerBuffer& layer, const Shed& shed, Wall wall, double a0, double a1, double z0,
                  double z1) {
    addWallBox(layer, shed, wall, a0, a1, TRIM_D0, TRIM_D1, z0, z1);
}

// Casing around the opening's rectangle: the side casings run past the head and bottom boards so
// the corners are covered. Doors get a bottom board too, below their threshold.
void addCasing(LayerBuffer& layer, const Shed& shed, Wall wall, const WallOpening& o) {
    addTrimBoard(layer, shed, wall, o.s - BOARD, o.s, o.zBot - BOARD, o.zTop + BOARD);
    addTrimBoard(layer, shed, wall, o.e, o.e + BOARD, o.zBot - BOARD, o.zTop + BOARD);
    addTrimBoard(layer, shed, wall, o.s, o.e, o.zTop, o.zTop + BOARD);
    addTrimBoard(layer, shed, wall, o.s, o.e, o.zBot - BOARD, o.zBot);
}

// The panel trim of one door. Its leaves are divided with 1/4 in. gaps throughout, so on a pair the
// boards reach 1/8 in. past each leaf's inner edge and close the wider gap between the leaves.
void addPanelTrim(LayerBuffer& layer, const Shed& shed, Wall wall, const WallOpening& o,
                  const DoorSpec& door) {
    int n = door.isDouble() ? 2 : 1;
    double tw = (door.width / 12 - 0.25_in * (n + 1)) / n;
    double lb = o.zBot + 0.25_in, lt = o.zBot + door.height / 12 - 0.25_in, m = lb + (lt - lb) / 2;
    for (int k = 0; k < n; ++k) {
        double b0 = o.s + 0.25_in + k * (tw + 0.25_in), b1 = b0 + tw;
        addTrimBoard(layer, shed, wall, b0, b0 + BOARD, lb, lt);
        addTrimBoard(layer, shed, wall, b1 - BOARD, b1, lb, lt);
        addTrimBoard(layer, shed, wall, b0 + BOARD, b1 - BOARD, lt - BOARD, lt);
        addTrimBoard(layer, shed, wall, b0 + BOARD, b1 - BOARD, lb, lb + BOARD);
        addTrimBoard(layer, shed, wall, b0 + BOARD, b1 - BOARD, m - BOARD / 2, m + BOARD / 2);
    }
}

} // namespace

void buildOpeningTrim(const Shed& shed, Layers& layers) {
    // allOpenings lists every door before every window, the order the casings are built in.
    for (const auto& [wall, o] : shed.allOpenings) addCasing(layers[Layer::opening_trim], shed, wall, o);
    for (const auto& [wall, o] : shed.allOpenings)
        // A sliding leaf hangs out on its track, in front of where panel trim would go.
        if (o.isDoor && !shed.doors[o.spec].isSliding())
            addPanelTrim(layers[Layer::door_panel_trim], shed, wall, o, shed.doors[o.spec]);
}

} // namespace tc
