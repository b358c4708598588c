// The single-slope roof: one plane rising from the south wall to the north wall. The north wall is
// carried up to the high side, the west and east walls get sloped tops up to the rafters, and the
// roof gets rafters with hurricane ties, sheathing, shingles, fascia, drip edge and the high corner
// boards. The walls below the eave are the wall builder's.
#include "framing-context.h"

namespace tc {

namespace {

// The roof plane and its edge lines (feet), all derived from the rafter bottom line z(y).
struct Slope {
    double s;              // rise per foot of run, south to north
    double rd;             // rafter depth
    double eave, zHigh;    // rafter line at the south and north wall lines
    double zLo, zHi;       // rafter line at the south and north tails
    double kS, kN;         // rafter tops at the tails
    double xW, xE, yS, yN; // outer edges of the roof deck
    double bS, bN;         // deck bottom at the south and north edges

    // The rafter bottom line at y, continued straight over the overhangs.
    double z(double y) const { return eave + s * y; }
};

Slope slopeOf(const Shed& sh) {
    Slope r;
    r.s = sh.pitch / 12;
    r.rd = shedRafterDepthFor(sh.D) / 12;
    r.eave = sh.levels.eave;
    r.zHigh = r.z(sh.D);
    r.zLo = r.z(-sh.eaveOH);
    r.zHi = r.z(sh.D + sh.eaveOH);
    r.kS = r.zLo + r.rd;
    r.kN = r.zHi + r.rd;
    r.xW = -sh.rakeOH - 0.75_in;
    r.xE = sh.W + sh.rakeOH + 0.75_in;
    r.yS = -sh.eaveOH - 0.75_in;
    r.yN = sh.D + sh.eaveOH + 0.75_in;
    r.bS = r.kS - r.s * 0.75_in;
    r.bN = r.kN + r.s * 0.75_in;
    return r;
}

// The north wall above the eave: studs through the regular top plates up to a new double top plate
// at the high side, then its skins from the eave up (no openings: everything below the eave,
// north windows included, stays the wall builder's).
void buildHighWall(const Shed& sh, const Slope& r, Layers& layers) {
    const double W = sh.W, skin = sh.skin, wallT = sh.wallT, siding = sh.dims.siding;
    double x = wallT;
    for (int n = 0; n < MAX_RUN_PIECES && x < W - wallT - 1.5_in; ++n, x += sh.sp)
        addWallBox(layers[Layer::studs], sh, Wall::north, x, x + 1.5_in, skin, wallT, sh.levels.stud_top,
                   r.zHigh - 3_in);
    addWallBox(layers[Layer::plates], sh, Wall::north, wallT, W - wallT, skin, wallT, r.zHigh - 3_in,
               r.zHigh - 1.5_in);
    addWallBox(layers[Layer::plates], sh, Wall::north, wallT, W - wallT, skin, wallT, r.zHigh - 1.5_in,
               r.zHigh);
    if (!sh.t111) addWallBox(layers[Layer::sheathing], sh, Wall::north, 0, W, siding, skin, r.eave, r.zHigh);
    addWallBox(layers[Layer::siding], sh, Wall::north, 0, W, 0, siding, r.eave, r.zHigh);
}

// A west or east end wall above the eave: flat-topped studs reaching the rafter line at their
// centres, and skins whose tops follow the slope.
void buildEndWall(const Shed& sh, const Slope& r, Wall wall, Layers& layers) {
    const double D = sh.D, skin = sh.skin, wallT = sh.wallT, siding = sh.dims.siding;
    // A sloped skin over depth [d0, d1] measured inward from the wall's outer line.
    auto slopedSkin = [&](LayerBuffer& layer, double d0, double d1, double y0, double y1) {
        double x0 = wall == Wall::west ? d0 : sh.W - d1, x1 = wall == Wall::west ? d1 : sh.W - d0;
        addSlopedBoxY(layer, x0, x1, y0, y1, r.eave, r.z(y0), r.eave, r.z(y1));
    };
    double y = wallT;
    for (int n = 0; n < MAX_RUN_PIECES && y < D - wallT - 1.5_in; ++n, y += sh.sp) {
        // A stud that would barely clear the eave is a sliver and left out; the rest stop flat at the
        // rafter line's height over their centre.
        double top = r.z(y + 0.75_in);
        if (top > r.eave + 0.05)
            addWallBox(layers[Layer::studs], sh, wall, y, y + 1.5_in, skin, wallT, r.eave, top);
    }
    slopedSkin(layers[Layer::siding], 0, siding, siding, D - siding);
    if (!sh.t111) slopedSkin(layers[Layer::sheathing], siding, skin, skin, D - skin);
}

// Rafters running south to north, placed eastward from the west framing face, each followed by
// its hurricane ties: both ties' boxes first (south, then north), then the south and north flanges.
void buildRafters(const Shed& sh, const Slope& r, Layers& layers) {
    const TieFrame south{true, sh.skin, 1, r.eave};
    const TieFrame north{true, sh.D - sh.skin, -1, r.zHigh};
    LayerBuffer& ties = layers[Layer::hurricane_ties];
    double x = sh.skin;
    for (int n = 0; n < MAX_RUN_PIECES && x <= sh.W - sh.skin; ++n, x += sh.rsp) {
        addSlopedBoxY(layers[Layer::rafters], x, x + 1.5_in, -sh.eaveOH, sh.D + sh.eaveOH, r.zLo, r.kS, r.zHi,
                      r.kN);
        addHurricaneTieBoxes(ties, south, x);
        addHurricaneTieBoxes(ties, north, x);
        addHurricaneTieFlange(ties, south, x);
        addHurricaneTieFlange(ties, north, x);
    }
}

// The deck and the shingles share one footprint; the shingles add no overhang of their own.
void buildRoofSkins(const Shed& sh, const Slope& r, Layers& layers) {
    auto layerOnDeck = [&](LayerBuffer& layer, double lift, double thickness) {
        addSlopedBoxY(layer, r.xW, r.xE, r.yS, r.yN, r.bS + lift, r.bS + lift + thickness, r.bN + lift,
                      r.bN + lift + thickness);
    };
    layerOnDeck(layers[Layer::roof_sheathing], 0, ROOF_SHEATHING);
    layerOnDeck(layers[Layer::shingles], ROOF_SHEATHING, sh.dims.shingle);
}

// Corner boards from the eave to the high side at the two north corners, each corner as a board on
// the north face and one on the end-wall face.
void buildHighCornerBoards(const Shed& sh, const Slope& r, Layers& layers) {
    const double W = sh.W, D = sh.D, t = sh.dims.trim_t, w = sh.dims.trim_w;
    LayerBuffer& trim = layers[Layer::trim];
    addBox(trim, -t, D, r.eave, w, D + t, r.zHigh);
    addBox(trim, -t, D - w, r.eave, 0, D, r.zHigh);
    addBox(trim, W - w, D, r.eave, W + t, D + t, r.zHigh);
    addBox(trim, W, D - w, r.eave, W + t, D, r.zHigh);
}

// Fascia boards as deep as the rafters with their tops flush with the rafter tops: level boards on
// the south and north tails, sloped rake boards along the west and east edges.
void buildFascia(const Shed& sh, const Slope& r, Layers& layers) {
    LayerBuffer& fascia = layers[Layer::fascia];
    const double x0 = -sh.rakeOH, x1 = sh.W + sh.rakeOH, y0 = -sh.eaveOH, y1 = sh.D + sh.eaveOH;
    addBox(fascia, x0, r.yS, r.kS - r.rd, x1, y0, r.kS);
    addBox(fascia, x0, y1, r.kN - r.rd, x1, r.yN, r.kN);
    auto rakeBoard = [&](double xa, double xb) {
        addSlopedBoxY(fascia, xa, xb, y0, y1, r.kS - r.rd, r.kS, r.kN - r.rd, r.kN);
    };
    rakeBoard(r.xW, x0);
    rakeBoard(x1, r.xE);
}

// Drip edge on the deck top: at each eave a flange lying on the slope then a face hanging down the
// edge, then at each rake the same along the full slope.
void buildDripEdge(const Slope& r, Layers& layers) {
    LayerBuffer& drip = layers[Layer::drip_edge];
    const double tS = r.bS + ROOF_SHEATHING, tN = r.bN + ROOF_SHEATHING, rise = r.s * DRIP_LEG;
    auto sheetY = [&](double x0, double x1, double y0, double y1, double b0, double b1) {
        addSlopedBoxY(drip, x0, x1, y0, y1, b0, b0 + DRIP_SHEET, b1, b1 + DRIP_SHEET);
    };
    sheetY(r.xW + DRIP_LEG, r.xE - DRIP_LEG, r.yS, r.yS + DRIP_LEG, tS, tS + rise);
    addBox(drip, r.xW, r.yS - DRIP_SHEET, tS - DRIP_LEG, r.xE, r.yS, tS);
    sheetY(r.xW + DRIP_LEG, r.xE - DRIP_LEG, r.yN - DRIP_LEG, r.yN, tN - rise, tN);
    addBox(drip, r.xW, r.yN, tN - DRIP_LEG, r.xE, r.yN + DRIP_SHEET, tN);
    auto rake = [&](double flange0, double flange1, double face0, double face1) {
        sheetY(flange0, flange1, r.yS, r.yN, tS, tN);
        addSlopedBoxY(drip, face0, face1, r.yS, r.yN, tS - DRIP_LEG, tS, tN - DRIP_LEG, tN);
    };
    rake(r.xW, r.xW + DRIP_LEG, r.xW - DRIP_SHEET, r.xW);
    rake(r.xE - DRIP_LEG, r.xE, r.xE, r.xE + DRIP_SHEET);
}

} // namespace

void buildShedRoof(const Shed& sh, Layers& layers) {
    const Slope r = slopeOf(sh);
    buildHighWall(sh, r, layers);
    buildEndWall(sh, r, Wall::west, layers);
    buildEndWall(sh, r, Wall::east, layers);
    buildRafters(sh, r, layers);
    buildRoofSkins(sh, r, layers);
    if (sh.trim) buildHighCornerBoards(sh, r, layers);
    buildFascia(sh, r, layers);
    buildDripEdge(r, layers);
}

} // namespace tc
