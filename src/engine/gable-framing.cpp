// Gable and gambrel roof framing: rafter pairs meeting at the ridge with plywood gussets (a
// gambrel's site-built trusses also have a joint with gussets at each knee and a tie across the
// knees), the doubled and rake rafters with their lookouts, rafter ties, hurricane ties at the
// interior seats, and the two gable end walls with the rough framing of their doors and windows.
#include "gable-geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tc {

namespace {

constexpr double MEMBER_T = 1.5_in;        // thickness of every rafter, lookout and gable stud
constexpr double GUSSET_HALF = 18_in;      // gussets are always 36 in wide, whatever GUSSET_LENGTH says
constexpr double KNEE_GUSSET_HALF = 12_in; // a gambrel knee's plate reaches this far along each piece
constexpr double KNEE_TIE_D = 3.5_in;      // depth of the 2x4 tie across a gambrel truss's knees
constexpr double CLEARS_EAVE = 0.05;       // ft a gable member must rise above the eave to be worth placing
constexpr double ROUNDING = 1e-9;          // ft: heights this close are the same height

// Calls place(position, number) for position = first, first + step, ... (repeated addition,
// numbered from 1) while more(position) holds, trying at most MAX_RUN_PIECES positions.
template <class More, class Place> void alongRun(double first, double step, More more, Place place) {
    double p = first;
    for (int n = 1; n <= MAX_RUN_PIECES && more(p); ++n, p += step) place(p, n);
}

class GableFramer {
  public:
    GableFramer(const Shed& shed, Layers& layers) : s(shed), g(gableGeometryOf(shed)), layers(layers) {}

    void build() const {
        // The gable pairs carry their gusset on the inner face only.
        rafterPair(g.yF);
        gusset(g.yF + MEMBER_T, g.yF + MEMBER_T + s.gussetT);
        rafterPair(g.yL);
        gusset(g.yL - s.gussetT, g.yL);
        if (s.rakeOH > 0.01) rakeOverhang();
        interiorPairs();
        for (const GableEnd& end : g.ends) gableStuds(end);
        for (const GableEnd& end : g.ends)
            for (const WallOpening& o : end.openings) openingFraming(end, o);
    }

  private:
    const Shed& s;
    const GableGeometry g;
    Layers& layers;

    double rb(double x) const { return g.rafterBottomZ(x); }
    bool clearsEave(double z) const { return z > g.eave + CLEARS_EAVE; }

    // A rafter-deep piece over [xa, xb] whose bottom runs from za to zb (rafters and lookouts).
    void rafterDeep(Layer layer, double xa, double za, double xb, double zb, double y0, double y1) const {
        addSlopedBoxX(layers[layer], xa, xb, y0, y1, za, za + g.rd, zb, zb + g.rd);
    }

    // The rafters of a pair whose south face is at y0, meeting plumb at the ridge: one piece a
    // side, or for a gambrel two, the lower and the upper, meeting plumb at the knee.
    void rafterPair(double y0) const {
        double y1 = y0 + MEMBER_T, west = -s.eaveOH, east = s.W + s.eaveOH;
        g.alongRoof(west, rb(west), east, rb(east), g.ridge, [&](double xa, double za, double xb, double zb) {
            rafterDeep(Layer::rafters, xa, za, xb, zb, y0, y1);
        });
    }

    // A triangular ridge gusset over y [y0, y1], its corners on the rafters' top edges; with the
    // ridge off centre the two slopes give it unequal sides. A gambrel truss also gets one at each
    // knee, two corners on the top edges either side of the joint and one at its bottom corner.
    void gusset(double y0, double y1) const {
        LayerBuffer& layer = layers[Layer::gussets];
        double top = g.ridge + g.rd;
        if (!g.gambrel) {
            addPrism(layer, g.ridgeX - GUSSET_HALF, g.ridgeX + GUSSET_HALF, g.ridgeX,
                     top - g.sL * GUSSET_HALF, top - g.sR * GUSSET_HALF, top, y0, y1);
            return;
        }
        // The plates stay within their pieces: a break near the peak leaves a short upper run.
        double upperRun = g.ridgeX - g.xKnee;
        double peakHalf = std::min(GUSSET_HALF, upperRun);
        addPrism(layer, g.ridgeX - peakHalf, g.ridgeX + peakHalf, g.ridgeX, rb(g.ridgeX - peakHalf) + g.rd,
                 rb(g.ridgeX + peakHalf) + g.rd, top, y0, y1);
        double kneeHalf = std::min({KNEE_GUSSET_HALF, upperRun, g.xKnee});
        for (double xk : {g.xKnee, s.W - g.xKnee})
            addPrism(layer, xk - kneeHalf, xk + kneeHalf, xk, rb(xk - kneeHalf) + g.rd,
                     rb(xk + kneeHalf) + g.rd, g.knee, y0, y1);
    }

    // The tie of a gambrel truss: a 2x4 across the building just under the knees, against the
    // truss's north face, reaching out until its bottom meets the lower rafters.
    void kneeTie(double y0) const {
        double reach = g.sL > 0 ? KNEE_TIE_D / g.sL : 0;
        double x0 = std::max(g.xKnee - reach, 0.0), x1 = s.W - x0;
        addBox(layers[Layer::collar_ties], x0, y0 + MEMBER_T, g.knee - KNEE_TIE_D, x1, y0 + 2 * MEMBER_T,
               g.knee);
    }

    // Hurricane ties at both seats of a pair: the west wall first, then the east.
    void hurricaneTies(double y0) const {
        for (const TieFrame& frame :
             {TieFrame{false, s.skin, 1, g.eave}, TieFrame{false, s.W - s.skin, -1, g.eave}}) {
            addHurricaneTieBoxes(layers[Layer::hurricane_ties], frame, y0);
            addHurricaneTieFlange(layers[Layer::hurricane_ties], frame, y0);
        }
    }

    // Doubled gable rafters, rake (fly) rafters and the lookouts that carry the rake rafters.
    void rakeOverhang() const {
        for (double y0 : {g.yF - MEMBER_T, g.yL + MEMBER_T}) rafterPair(y0);
        for (double y0 : {-s.rakeOH, s.D + s.rakeOH - MEMBER_T}) rafterPair(y0);

        // Each lookout spans from the rake rafter's inner face to the doubled rafter's outer face,
        // straight between its two ends, also where it crosses the ridge. Both gables alike: a
        // north lookout starting at the gable pair would run through the doubled rafter.
        auto lookouts = [&](double x) {
            double xb = x + MEMBER_T;
            rafterDeep(Layer::rafter_ties, x, rb(x), xb, rb(xb), -s.rakeOH + MEMBER_T, g.yF - MEMBER_T);
            rafterDeep(Layer::rafter_ties, x, rb(x), xb, rb(xb), g.yL + 2 * MEMBER_T,
                       s.D + s.rakeOH - MEMBER_T);
        };
        std::optional<double> last;
        alongRun(
            0, LOOKOUT_STEP, [&](double x) { return x < s.W; },
            [&](double x, int) {
                lookouts(x);
                last = x;
            });
        // One more flush with the east wall line unless the last one already stands there.
        if (last && *last + MEMBER_T < s.W - 0.1) lookouts(s.W - MEMBER_T);
    }

    // Interior pairs every rafter spacing, with gussets on both faces and ties at both seats; every
    // second pair well away from the gable walls also gets a rafter tie against its north face.
    void interiorPairs() const {
        double clear = s.wallT + 2;
        alongRun(
            g.yF + s.rsp, s.rsp, [&](double y0) { return y0 <= g.yL - MEMBER_T; },
            [&](double y0, int n) {
                rafterPair(y0);
                gusset(y0 - s.gussetT, y0);
                gusset(y0 + MEMBER_T, y0 + MEMBER_T + s.gussetT);
                hurricaneTies(y0);
                if (g.gambrel) kneeTie(y0);
                if (n % 2 == 0 && y0 > clear && y0 < s.D - clear)
                    addBox(layers[Layer::rafter_ties], s.skin, y0 + MEMBER_T, g.eave, s.W - s.skin,
                           y0 + 2 * MEMBER_T, g.eave + 3.5_in);
            });
    }

    // A member of a gable wall over [xa, xb] from the eave up to the rafter bottom line.
    void underRafters(Layer layer, const GableEnd& end, double xa, double xb) const {
        addSlopedBoxX(layers[layer], xa, xb, end.zoneY0, end.zoneY1, g.eave, rb(xa), g.eave, rb(xb));
    }

    // Gable studs on the stud spacing from x = 0, clear of the gable's openings and left out where
    // the roof leaves no height for them.
    void gableStuds(const GableEnd& end) const {
        alongRun(
            s.sp, s.sp, [&](double x) { return x < s.W - s.sp; },
            [&](double x, int) {
                double xb = x + MEMBER_T;
                bool nearOpening =
                    std::any_of(end.openings.begin(), end.openings.end(), [&](const WallOpening& o) {
                        return xb > o.s - MEMBER_T && x < o.e + MEMBER_T;
                    });
                if (!nearOpening && clearsEave(std::min(rb(x), rb(xb))))
                    underRafters(Layer::gable_studs, end, x, xb);
            });
    }

    // Rough framing of one gable opening: kings just outside it up to the rafters, jacks just
    // inside it, the header, and for a raised opening a sill with cripples under it.
    void openingFraming(const GableEnd& end, const WallOpening& o) const {
        auto box = [&](Layer layer, double x0, double x1, double z0, double z1) {
            addBox(layers[layer], x0, end.zoneY0, z0, x1, end.zoneY1, z1);
        };
        if (clearsEave(rb(o.s - MEMBER_T))) underRafters(Layer::king_studs, end, o.s - MEMBER_T, o.s);
        if (clearsEave(rb(o.e + MEMBER_T))) underRafters(Layer::king_studs, end, o.e, o.e + MEMBER_T);
        // The header is cut off at the ridge; an opening reaching the ridge has no room for one.
        double headerTop = std::min(o.zTop + headerDepthFor(o.e - o.s) / 12, g.ridge);
        if (headerTop > o.zTop + ROUNDING) box(Layer::headers, o.s, o.e, o.zTop, headerTop);
        box(Layer::jack_studs, o.s, o.s + MEMBER_T, g.eave, o.zTop);
        box(Layer::jack_studs, o.e - MEMBER_T, o.e, g.eave, o.zTop);
        if (o.zBot <= g.eave + 0.1) return;

        box(Layer::sills, o.s, o.e, o.zBot - MEMBER_T, o.zBot);
        // Cripples stay on the stud layout measured from the wall's start, inside the jacks. The
        // small allowance on the first multiple absorbs rounding of (s + 1.5 in) / sp.
        double lo = o.s + MEMBER_T, hi = o.e - MEMBER_T;
        double first = std::ceil(lo / s.sp - 1e-9) * s.sp;
        alongRun(
            first, s.sp, [&](double t) { return t < hi; },
            [&](double t, int) {
                if (t > lo - 0.01 && t + MEMBER_T < hi + 0.01)
                    box(Layer::cripples, t, t + MEMBER_T, g.eave, o.zBot - MEMBER_T);
            });
    }
};

} // namespace

void buildGableFraming(const Shed& shed, Layers& layers) {
    GableFramer(shed, layers).build();
}

} // namespace tc
