// Gable roof skins and trim: sheathing and shingles on both slopes, siding and sheathing on the two
// gable triangles with their openings left out, fascia at the eaves and rakes, drip edge around
// the whole roof edge and soffits under the overhangs.
#include "gable-geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tc {

namespace {

constexpr double SHINGLE_REACH = 1_in; // shingles beyond the rafter tails and rakes
constexpr double SOFFIT_T = 0.75_in;
constexpr double FASCIA_DROP = 0.25_in; // eave fascia tops sit this far below the rafter tops
constexpr double NARROW = 0.001;        // ft: gable columns this narrow are slivers, skipped
constexpr double LEVEL_TOL = 0.01;      // ft: heights this close count as level

class GableSkinner {
  public:
    GableSkinner(const Shed& shed, Layers& layers) : s(shed), g(gableGeometryOf(shed)), layers(layers) {
        const LumberDims& d = s.dims;
        Ft = g.rafterBottomZ(-s.eaveOH) + g.rd;
        Et = g.rafterBottomZ(s.W + s.eaveOH) + g.rd;
        It = g.ridge + g.rd;
        xW = -s.eaveOH - d.fascia_t;
        xE = s.W + s.eaveOH + d.fascia_t;
        yS = -s.rakeOH - d.fascia_t;
        yN = s.D + s.rakeOH + d.fascia_t;
        tW = Ft - g.sL * d.fascia_t + ROOF_SHEATHING;
        tE = Et - g.sR * d.fascia_t + ROOF_SHEATHING;
        tR = It + ROOF_SHEATHING;
    }

    void build() const {
        roofSheathingAndShingles();
        for (const GableEnd& end : g.ends) {
            gableSiding(end);
            if (s.dims.sheathing != 0) gableSheathing(end);
        }
        fascia();
        dripEdge();
        soffits();
    }

  private:
    const Shed& s;
    const GableGeometry g;
    Layers& layers;
    bool hasRake = s.rakeOH > 0.01; // the same test that decides whether rake rafters are framed
    // Rafter tops at the west tail, east tail and ridge; the roof edge lines the sheathing reaches;
    // the sheathing top at the west edge, east edge and ridge.
    double Ft, Et, It, xW, xE, yS, yN, tW, tE, tR;

    // A piece of constant thickness t over [xa, xb] × [y0, y1] whose bottom runs from za to zb.
    void slab(Layer layer, double xa, double xb, double y0, double y1, double za, double zb, double t) const {
        addSlopedBoxX(layers[layer], xa, xb, y0, y1, za, za + t, zb, zb + t);
    }

    // Such pieces on every slope, meeting at the ridge (and a gambrel's knees): the bottom runs
    // from za at xa up to zr at the ridge and down to zb at xb, parallel to the rafters.
    void bothSlopes(Layer layer, double xa, double xb, double y0, double y1, double za, double zr, double zb,
                    double t) const {
        g.alongRoof(xa, za, xb, zb, zr, [&](double x0, double z0, double x1, double z1) {
            slab(layer, x0, x1, y0, y1, z0, z1, t);
        });
    }

    void roofSheathingAndShingles() const {
        bothSlopes(Layer::roof_sheathing, xW, xE, yS, yN, tW - ROOF_SHEATHING, It, tE - ROOF_SHEATHING,
                   ROOF_SHEATHING);
        bothSlopes(Layer::shingles, -s.eaveOH - SHINGLE_REACH, s.W + s.eaveOH + SHINGLE_REACH,
                   -s.rakeOH - SHINGLE_REACH, s.D + s.rakeOH + SHINGLE_REACH,
                   Ft + ROOF_SHEATHING - g.sL * SHINGLE_REACH, tR, Et + ROOF_SHEATHING - g.sR * SHINGLE_REACH,
                   s.dims.shingle);
    }

    // The y range of a band lying d0..d1 inward from a gable's outer line.
    std::pair<double, double> band(const GableEnd& end, double d0, double d1) const {
        if (end.wall == Wall::south) return {d0, d1};
        return {s.D - d1, s.D - d0};
    }

    void gableSiding(const GableEnd& end) const {
        auto [y0, y1] = band(end, 0, s.dims.siding);
        if (hasRake) {
            gableSkin(Layer::gable_siding, y0, y1, end.openings);
            return;
        }
        // Without a rake overhang the siding also covers the ends of the gable rafters, up to the
        // rafter-top line. A gable opening still needs its hole, so the triangle below the rafters
        // then comes from the skin with openings and the siding over the rafter ends is a strip.
        double zr = g.eave;
        if (!end.openings.empty() || g.gambrel) {
            gableSkin(Layer::gable_siding, y0, y1, end.openings);
            zr = g.ridge;
        }
        LayerBuffer& layer = layers[Layer::gable_siding];
        if (g.gambrel) {
            bothSlopes(Layer::gable_siding, 0, s.W, y0, y1, g.eave, g.ridge, g.eave, g.rd);
            return;
        }
        addSlopedBoxX(layer, 0, g.ridgeX, y0, y1, g.eave, g.eave + g.rd, zr, It);
        addSlopedBoxX(layer, g.ridgeX, s.W, y0, y1, zr, It, g.eave, g.eave + g.rd);
    }

    void gableSheathing(const GableEnd& end) const {
        const LumberDims& d = s.dims;
        auto [y0, y1] = hasRake ? band(end, d.siding, s.skin) : band(end, s.skin, d.siding + d.rafter_w);
        gableSkin(Layer::sheathing, y0, y1, end.openings);
    }

    // A piece of a gable skin over [xa, xb] from a flat bottom at zb up to the gable line, split
    // at the ridge (and the knees) where it spans them.
    void gablePiece(LayerBuffer& layer, double xa, double xb, double y0, double y1, double zb) const {
        g.alongRoof(xa, g.rafterBottomZ(xa), xb, g.rafterBottomZ(xb), g.ridge,
                    [&](double x0, double z0, double x1, double z1) {
                        addSlopedBoxX(layer, x0, x1, y0, y1, zb, z0, zb, z1);
                    });
    }

    // One gable's skin in the band [y0, y1] with its openings left out: columns between the
    // openings' edges, each filled below and above the openings that cross it.
    void gableSkin(Layer layerName, double y0, double y1, const std::vector<WallOpening>& openings) const {
        LayerBuffer& layer = layers[layerName];
        if (openings.empty() && !g.gambrel) {
            addPrism(layer, 0, s.W, g.ridgeX, g.eave, g.eave, g.ridge, y0, y1);
            return;
        }
        std::vector<double> breaks{0, s.W};
        for (const WallOpening& o : openings)
            for (double x : {o.s, o.e})
                if (std::isfinite(x)) breaks.push_back(x);
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());

        for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
            double xa = breaks[i], xb = breaks[i + 1];
            if (xb - xa <= NARROW) continue;
            std::vector<const WallOpening*> crossing;
            for (const WallOpening& o : openings)
                if (o.s < xb - NARROW && o.e > xa + NARROW) crossing.push_back(&o);
            std::stable_sort(crossing.begin(), crossing.end(),
                             [](const WallOpening* a, const WallOpening* b) { return a->zBot < b->zBot; });
            double cursor = g.eave;
            for (const WallOpening* o : crossing) {
                if (o->zBot > cursor + LEVEL_TOL) addBox(layer, xa, y0, cursor, xb, y1, o->zBot);
                cursor = std::max(cursor, o->zTop);
            }
            if (crossing.empty() || cursor < g.ridge - LEVEL_TOL) gablePiece(layer, xa, xb, y0, y1, cursor);
        }
    }

    // Eave boards hang 0.25 in below the rafter tops; rake boards follow the rafter-top line.
    void fascia() const {
        double fh = s.dims.fascia_h, top = FASCIA_DROP;
        LayerBuffer& layer = layers[Layer::fascia];
        addBox(layer, xW, yS, Ft - fh - top, -s.eaveOH, yN, Ft - top);
        addBox(layer, s.W + s.eaveOH, yS, Et - fh - top, xE, yN, Et - top);
        for (auto [y0, y1] : {std::pair{yS, -s.rakeOH}, std::pair{s.D + s.rakeOH, yN}})
            bothSlopes(Layer::fascia, -s.eaveOH, s.W + s.eaveOH, y0, y1, Ft - fh, It - fh, Et - fh, fh);
    }

    // Twelve pieces: the west and east eave flange and face, then for the south rake and the north
    // rake the flanges and the faces, west slope before east. The eave flanges stop a flange width
    // short of each end so they meet the rake flanges without overlap.
    void dripEdge() const {
        LayerBuffer& layer = layers[Layer::drip_edge];
        slab(Layer::drip_edge, xW, xW + DRIP_LEG, yS + DRIP_LEG, yN - DRIP_LEG, tW, tW + g.sL * DRIP_LEG,
             DRIP_SHEET);
        addBox(layer, xW - DRIP_SHEET, yS, tW - DRIP_LEG, xW, yN, tW);
        slab(Layer::drip_edge, xE - DRIP_LEG, xE, yS + DRIP_LEG, yN - DRIP_LEG, tE + g.sR * DRIP_LEG, tE,
             DRIP_SHEET);
        addBox(layer, xE, yS, tE - DRIP_LEG, xE + DRIP_SHEET, yN, tE);
        auto rake = [&](double flange0, double flange1, double face0, double face1) {
            bothSlopes(Layer::drip_edge, xW, xE, flange0, flange1, tW, tR, tE, DRIP_SHEET);
            bothSlopes(Layer::drip_edge, xW, xE, face0, face1, tW - DRIP_LEG, tR - DRIP_LEG, tE - DRIP_LEG,
                       DRIP_LEG);
        };
        rake(yS, yS + DRIP_LEG, yS - DRIP_SHEET, yS);
        rake(yN - DRIP_LEG, yN, yN, yN + DRIP_SHEET);
    }

    // Soffits hang directly under the rafter bottom line, only under overhangs worth closing.
    void soffits() const {
        double west = -s.eaveOH, east = s.W + s.eaveOH;
        double zWest = g.rafterBottomZ(west) - SOFFIT_T, zEast = g.rafterBottomZ(east) - SOFFIT_T;
        double zEave = g.eave - SOFFIT_T;
        if (s.eaveOH > 0.05) {
            slab(Layer::soffit, west, 0, 0, s.D, zWest, zEave, SOFFIT_T);
            slab(Layer::soffit, s.W, east, 0, s.D, zEave, zEast, SOFFIT_T);
        }
        if (s.rakeOH > 0.05)
            for (auto [y0, y1] : {std::pair{-s.rakeOH, 0.0}, std::pair{s.D, s.D + s.rakeOH}})
                bothSlopes(Layer::soffit, west, east, y0, y1, zWest, g.ridge - SOFFIT_T, zEast, SOFFIT_T);
    }
};

} // namespace

void buildGableSkins(const Shed& shed, Layers& layers) {
    GableSkinner(shed, layers).build();
}

} // namespace tc
